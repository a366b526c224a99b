// Puts checked lines together into a dialog table. A line that it refuses leaves no trace.
#pragma once

#include "database/dialog/statement.h"
#include "interfaces/db_control_block.h"

namespace qv::dialog {

class TableBuilder {
public:
    /// `carried` is that of the table which the new one replaces.
    explicit TableBuilder(std::uint8_t carried = 0) : table_{.carried = carried} {}
    /// Goes on from a stored table, adding to its last event. Nothing when that event's tokens are not the last.
    static std::optional<TableBuilder> continuing(DialogTable table);

    void add_comment(std::string_view text);
    DbError add_event(DialogEventCode code, PdaEventFlag flag);
    DbError add_procedure(std::string_view name, PdaEventFlag flag);
    DbError add_statement(const Statement& statement);

    bool has_open_event() const { return !table_.events.empty(); }
    /// What the statements of the open event take of `Statement::event_room`.
    std::size_t line_size() const { return line_size_; }
    const DialogTable& table() const { return table_; }

private:
    void add_term(const Term& term);
    std::uint32_t value_of(const Term& term);
    std::uint16_t find_reference(const ReferenceEntry& reference);
    std::uint16_t find_procedure(std::string_view name);
    void count_line();

    DialogTable table_;
    std::size_t line_size_ = 0;
};

}  // namespace qv::dialog
