/*
 * Rebuilds a dialog line by line. A stored table is first read into a list of lines, with those
 * that can no longer stand turned into comments; each line is then checked and handed to the
 * builder as an event, a statement or a comment. The window remembered from one statement serves
 * the next, so lines must be added in their order in the dialog.
 */
#include "database/dialog/table_build.h"

#include "database/dialog/event_line.h"

namespace qv::dialog {
namespace {

std::string word_of(const PdaOperand& operand) {
    if (!operand.is_literal()) return std::string(operand.text.view().substr(0, operand.text.view().find(' ')));
    // A blank quote means that none was chosen yet, so the one that `PdaOperand::literal` picks
    // for this text is used.
    const char quote = operand.quote == ' ' ? PdaOperand::literal(operand.view()).quote : operand.quote;
    return quote + std::string(operand.view()) + quote;
}

// Clears leftovers behind the operands that the function takes; their lengths alone would make
// `check_statement_line` refuse the line. An unknown function has no operand count to go by, so
// its line stays whole.
void drop_surplus_operands(DbPdaRecord& line) {
    const Function* function = lookup_function(line);
    if (!function) return;
    for (std::size_t i = function->operands.size(); i < line.operands.size(); ++i) line.operands[i].length = 0;
}

}  // namespace

void comment_out_line(DbPdaRecord& line) {
    if (line.is_comment()) return;
    std::string text = line.is_event() ? line.event_name.str() : line.function_name.str();
    for (const PdaOperand& operand : line.operands) {
        if (line.is_statement() && (operand.length != 0 || operand.is_literal())) text += ' ' + word_of(operand);
    }
    line.set_comment(text + "  ");
}

Result<std::vector<DbPdaRecord>, DbError> read_for_rebuild(TableReader& reader, StoreHandle released_name) {
    std::vector<DbPdaRecord> lines;
    for (DbPdaRecord line;; lines.push_back(line)) {
        const DbError error = reader.next(line);
        if (error == DbError::end_of_dialog) return lines;
        if (error != DbError::none) return error;
        // The reader must be asked before its next call to `next`, which forgets the names of this
        // line.
        if (line.is_statement() && (reader.event_is_lost() || reader.refers_to(released_name))) comment_out_line(line);
    }
}

Verdict TableBuild::add_line(DbPdaRecord& line, std::uint8_t state) {
    if (line.is_statement()) return add_statement_line(line);
    if (line.is_event()) return {add_event_line(line, state)};
    builder_.add_comment(line.operands[0].view());
    return {};
}

void TableBuild::add_or_comment_out(std::span<const DbPdaRecord> lines, std::uint8_t state) {
    bool event_refused = false;
    for (DbPdaRecord line : lines) {
        if (line.is_statement()) drop_surplus_operands(line);
        // Statements after a refused event are not even tried: the builder would add them to the
        // event before it. This lasts until an event is accepted.
        const bool added = !(event_refused && line.is_statement()) && add_line(line, state);
        // Must come before the line is turned into a comment, after which it no longer counts as
        // an event.
        if (line.is_event()) event_refused = !added;
        if (added) continue;

        comment_out_line(line);
        add_line(line, state);
    }
}

StatementPlace TableBuild::next_place() const {
    return {names_.window_name(owner_), builder_.line_size(), remembered_window_};
}

DialogTable TableBuild::table(std::uint8_t state) const {
    DialogTable table = builder_.table();
    table.state = state;
    return table;
}

DbError TableBuild::add_event_line(DbPdaRecord& line, std::uint8_t state) {
    const DbError error = check_event_line(line, state == 0);
    if (error == DbError::none) return builder_.add_event(line.event_code, line.event_flag);
    if (error != DbError::unknown_event) return error;

    line.event_code.event_class = DialogEventClass::new_procedure;
    return builder_.add_procedure(line.event_name.view(), line.event_flag);
}

Verdict TableBuild::add_statement_line(DbPdaRecord& line) {
    // A statement ahead of the first event gets this error if its function is known; otherwise the
    // check below reports the unknown function.
    if (!builder_.has_open_event() && lookup_function(line)) return {DbError::statement_outside_event, 0};

    CheckedStatement checked = check_statement_line(line, names_, next_place());
    if (checked.verdict) checked.verdict.error = builder_.add_statement(checked.statement);
    // Tested again because the builder can refuse a sound statement, as when the table is full.
    // The remembered window and the stored operands then stay as they were.
    if (checked.verdict) {
        remembered_window_ = checked.remembered_window;
        take_stored_operands(line, checked);
    }
    return checked.verdict;
}

}  // namespace qv::dialog
