// New, Open and Exit. None of them drops unsaved work without asking.
#pragma once

#include "painter/core/document.h"
#include "painter/core/messaging.h"
#include "painter/files/files.h"
#include "painter/files/opener.h"
#include "painter/files/saver.h"
#include "painter/state/perform.h"

namespace qv::painter {

class FileCommands {
public:
    FileCommands(SiblingPrograms& siblings, Screens& screens, Messaging& messaging, Document& document,
                 const RecentFiles& recent, Files& files);

    void new_screenset();
    void open();
    /// `position` counts from 1.
    void open_recent(std::size_t position);
    void save_as_run_time();
    void exit();

    bool exit_confirmed() const { return exit_confirmed_; }
    /// After a needed program was missing, the run ends once the person has had the chance to save.
    bool run_ends();
    bool ended_for_missing_program() const { return ended_for_missing_program_; }
    /// The run ends with changes that nobody could decide on: they go to a backup, not away.
    bool unsaved_work_kept() const { return unsaved_work_kept_; }

private:
    enum class Saving { under_its_name, with_chooser };

    bool keep_or_drop_before_ending();
    bool may_drop_screenset(Saving saving);

    SiblingPrograms& siblings_;
    Screens& screens_;
    Messaging& messaging_;
    Document& document_;
    const RecentFiles& recent_;
    Files& files_;
    bool exit_confirmed_ = false;
    bool ended_for_missing_program_ = false;
    bool unsaved_work_kept_ = false;
};

}  // namespace qv::painter
