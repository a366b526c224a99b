// The replacement of one owner's dialog, from its first line to the table that is stored.
#pragma once

#include "database/dialog/dialog_owner.h"
#include "database/dialog/statement_line.h"
#include "database/dialog/table_builder.h"
#include "database/dialog/table_reader.h"

namespace qv::dialog {

/// Turns the line into a comment that holds its text.
void comment_out_line(DbPdaRecord& line);

/// All the lines that are left, ready to be stored again. Statements that use `released_name`, and those of an event
/// that no longer exists, are commented out.
Result<std::vector<DbPdaRecord>, DbError> read_for_rebuild(TableReader& reader, StoreHandle released_name = 0);

class TableBuild {
public:
    TableBuild(const DialogOwner& owner, NameDirectory& names, TableBuilder builder)
        : owner_(owner), names_(names), builder_(std::move(builder)) {}

    /// An event line with a name that no event has begins a procedure. `state` is that of `DialogTable`.
    Verdict add_line(DbPdaRecord& line, std::uint8_t state);
    /// Loses nothing: a line that is refused goes in as a comment, and with an event so do its statements.
    void add_or_comment_out(std::span<const DbPdaRecord> lines, std::uint8_t state);

    const DialogOwner& owner() const { return owner_; }
    /// Where a statement that is only checked would stand if it were added now.
    StatementPlace next_place() const;
    DialogTable table(std::uint8_t state) const;

private:
    DbError add_event_line(DbPdaRecord& line, std::uint8_t state);
    Verdict add_statement_line(DbPdaRecord& line);

    DialogOwner owner_;
    NameDirectory& names_;
    TableBuilder builder_;
    /// Each table starts without one, whatever the table parsed before it named.
    StoreHandle remembered_window_ = 0;
};

}  // namespace qv::dialog
