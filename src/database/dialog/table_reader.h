// Reads a stored dialog back as lines, in the form in which they can be checked and stored again.
#pragma once

#include "database/dialog/dialog_table.h"
#include "database/dialog/name_directory.h"
#include "database/dialog/token.h"

namespace qv::dialog {

/// Damage never stops the walk: what cannot be read comes back as a comment that says so.
class TableReader {
public:
    TableReader(DialogTable table, NameDirectory& names) : table_(std::move(table)), names_(names) {}
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    /// `DbError::end_of_dialog` after the last line.
    DbError next(DbPdaRecord& line);

    /// Whether the statement read last uses this name, also as a subscript.
    bool refers_to(StoreHandle name) const { return std::ranges::count(names_used_, name) != 0; }
    /// Whether the event of the statement read last came back as a comment. Stored again as it is, the statement
    /// would join the event before.
    bool event_is_lost() const { return event_is_lost_; }

    const DialogTable& table() const { return table_; }

private:
    bool comment_is_due() const;
    DbError read_event(DbPdaRecord& line);
    void read_statement(DbPdaRecord& line);
    std::optional<PdaOperand> read_operand();
    std::optional<PdaOperand> read_subscripted();
    std::optional<std::string> word_of(Token token);
    std::optional<std::string> name_of(std::size_t reference_number);

    DialogTable table_;
    NameDirectory& names_;

    std::size_t lines_read_ = 0;
    std::size_t comments_read_ = 0;
    std::size_t events_read_ = 0;
    ConstBytes tokens_;  ///< What is left of the current event.
    bool event_is_lost_ = false;

    std::vector<StoreHandle> names_used_;
    bool name_vanished_ = false;
};

}  // namespace qv::dialog
