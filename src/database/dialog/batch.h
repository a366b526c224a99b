// One owner's dialog held as lines, so that single events can be read, replaced and removed before it is rebuilt.
#pragma once

#include "database/dialog/dialog_owner.h"
#include "database/dialog/statement_line.h"

namespace qv::dialog {

/// An event's lines reach to the next event: a comment does not end it.
class Batch {
public:
    Batch(const DialogOwner& owner, NameDirectory& names, std::vector<DbPdaRecord> lines)
        : owner_(owner), names_(names), lines_(std::move(lines)) {}

    /// An event replaces an earlier one of its name. A line that may be sound by the time of the rebuild is kept even
    /// when it is refused now.
    Verdict add_line(DbPdaRecord& line, std::uint8_t state);
    void remove_event(std::string_view name);
    /// Given an event line, reads that event's first statement; given a statement, the one after the last read.
    DbError read_event(DbPdaRecord& line);

    std::span<const DbPdaRecord> lines() const { return lines_; }

private:
    std::vector<DbPdaRecord>::iterator find_event_line(std::string_view name);

    DialogOwner owner_;
    NameDirectory& names_;
    std::vector<DbPdaRecord> lines_;
    std::size_t next_to_read_ = 0;
    std::size_t line_size_ = 0;
    /// Named by the statements added to the batch so far; the rebuild works it out again over all its lines.
    StoreHandle remembered_window_ = 0;
};

}  // namespace qv::dialog
