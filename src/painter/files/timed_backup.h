// Now and then, writes unsaved work to a file beside the screenset's own.
#pragma once

#include "painter/core/document.h"
#include "painter/files/saver.h"
#include "painter/messages/messages.h"

namespace qv::painter {

class TimedBackup {
public:
    TimedBackup(Runtime& runtime, Document& document, Saver& saver, StatusLine& status_line, Messages& messages,
                Notices& notices);

    void start_clock() { last_backup_ = time_of_day(); }
    void run_if_due();
    /// How long the painter may wait for the person before it looks again whether a backup is due; none when no
    /// backup is to come.
    std::optional<std::chrono::milliseconds> next_look() const;
    /// Whatever the time, when there is unsaved work: the painter is asked to end. What an editor beside the painter
    /// holds and has not handed over yet is work too.
    void write_now();
    /// The work has been saved, or the painter ends without wanting it: the backup that was written goes.
    void discard();

private:
    void write();
    /// The name of the screenset's backup: its own, with another extension, or one for an untitled screenset.
    std::string backup_name() const;
    /// A backup of the screenset that was just opened, left by a painter that ended without saving, is offered to
    /// the person before this painter's first backup would replace it.
    void offer_earlier_backup();
    /// A free name beside the backup, under which the screenset chooser shows it.
    std::optional<std::string> name_to_keep(const std::string& backup) const;
    /// Whether `path` leads to the file that the screenset has as its own.
    bool is_screensets_own(const std::string& path) const;

    /// As the number HHMM. The interval is compared with differences of these, so a new hour counts for 40 more.
    std::uint32_t time_of_day() const;

    Runtime& runtime_;
    Document& document_;
    Saver& saver_;
    StatusLine& status_line_;
    Messages& messages_;
    Notices& notices_;
    std::uint32_t last_backup_ = 0;
    /// The file that this painter wrote last, which nothing has made needless yet.
    std::string written_;
    /// As it was written: another painter may have written its own backup under that name since.
    std::optional<FileInfo> written_version_;
    /// An earlier painter's backup that the person wanted kept but that could not be moved aside: no backup of this
    /// painter replaces it.
    std::string kept_back_;
    /// One that the person lets the next backup replace, and is not asked about again.
    std::string let_go_;
};

}  // namespace qv::painter
