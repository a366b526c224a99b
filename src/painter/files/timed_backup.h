// Now and then, writes unsaved work to a file beside the screenset's own.
#pragma once

#include "painter/files/saver.h"

namespace qv::painter {

class TimedBackup {
public:
    TimedBackup(const Runtime& runtime, const Options& options, const FileState& file, Saver& saver,
                StatusLine& status_line)
        : runtime_(runtime), options_(options), file_(file), saver_(saver), status_line_(status_line) {}

    void start_clock() { last_backup_ = time_of_day(); }
    void run_if_due();

private:
    /// As the number HHMM. The interval is compared with differences of these, so a new hour counts for 40 more.
    std::uint32_t time_of_day() const;

    const Runtime& runtime_;
    const Options& options_;
    const FileState& file_;
    Saver& saver_;
    StatusLine& status_line_;
    std::uint32_t last_backup_ = 0;
};

}  // namespace qv::painter
