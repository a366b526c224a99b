// Saving for the run-time, and Exit, also the one that a missing program forces. None of them drops unsaved work
// without asking.
#pragma once

#include "painter/core/document.h"
#include "painter/core/messaging.h"
#include "painter/files/unsaved_work.h"

namespace qv::painter {

class FileCommands {
public:
    FileCommands(UnsavedWork& unsaved, SiblingPrograms& siblings, Messages& messages, const Perform& perform,
                 const Options& options, const FileState& file, Saver& saver)
        : unsaved_(unsaved),
          siblings_(siblings),
          messages_(messages),
          perform_(perform),
          options_(options),
          file_(file),
          saver_(saver) {}

    void save_as_run_time();
    void exit();

    bool exit_confirmed() const { return exit_confirmed_; }
    /// After a needed program was missing, the run ends once the person has had the chance to save.
    bool run_ends();
    bool ended_for_missing_program() const { return ended_for_missing_program_; }
    /// The run ends with changes that nobody could decide on: they go to a backup, not away.
    bool unsaved_work_kept() const { return unsaved_work_kept_; }

private:
    UnsavedWork& unsaved_;
    SiblingPrograms& siblings_;
    Messages& messages_;
    const Perform& perform_;
    const Options& options_;
    const FileState& file_;
    Saver& saver_;
    bool exit_confirmed_ = false;
    bool ended_for_missing_program_ = false;
    bool unsaved_work_kept_ = false;
};

}  // namespace qv::painter
