/*
 * Checks a statement line in stages: the function is looked up, each operand gets its length and
 * is recognised in turn, and the whole is measured against the room of its event. The result is
 * either the first error with the operand it concerns, or terms ready for a table builder. No
 * table is changed here, so the caller's operands take their stored form in a separate call, once
 * the statement has been accepted.
 */
#include "database/dialog/statement_line.h"

#include "database/dialog/operand_parser.h"

namespace qv::dialog {
namespace {

constexpr std::size_t longest_plain_operand = 62;

/// Names are read back with the length of their field, and a caller may leave the length out altogether.
DbError normalise_length(PdaOperand& operand) {
    // An empty literal is a sound operand, so its zero length must not count as missing.
    if (operand.is_literal()) return DbError::none;
    if ((operand.length == 0 || operand.length == longest_name) && !operand.text.blank()) {
        operand.length = static_cast<std::uint8_t>(operand.text.view().size());
        if (operand.length > longest_plain_operand) return DbError::operand_too_long;
    }
    return operand.length == 0 ? DbError::operand_missing : DbError::none;
}

CheckedStatement refused(DbError error, std::size_t operand, bool well_formed = false) {
    return {.verdict = {error, static_cast<std::uint8_t>(operand)}, .well_formed = well_formed};
}

}  // namespace

const Function* lookup_function(DbPdaRecord& line) {
    line.function_name = to_upper(line.function_name.view());
    return find_function(line.function_name.view());
}

CheckedStatement check_statement_line(DbPdaRecord& line, NameDirectory& names, StatementPlace place) {
    const Function* function = lookup_function(line);
    if (!function) return refused(DbError::unknown_function, 0);
    const std::size_t count = function->operands.size();
    // The function's own byte already counts: an event that is full takes no further statement.
    if (place.line_size + 1 > Statement::event_room) return refused(DbError::event_too_long, 0);

    Statement statement{function->code};
    std::array<std::optional<std::string>, 3> stored_operands;
    Operand previous;
    // An operand that names a window changes this for the operands after it, even within the same
    // statement.
    StoreHandle remembered = place.remembered_window;
    for (std::size_t number = 1; number <= count; ++number) {
        PdaOperand& text = line.operands[number - 1];
        if (const DbError error = normalise_length(text); error != DbError::none) {
            // A missing operand is reported as the number that the function needs: with three
            // operands and the second missing, the verdict says 3.
            return refused(error, error == DbError::operand_missing ? count : number);
        }

        OperandParser parser(names, function->operands[number - 1], {place.own_window, remembered});
        const auto operand = parser.recognise(text);
        DbError error = operand.error();
        // Two operands can each be sound and still not go together, so the pair is judged once the
        // second is known.
        if (operand && number == 2) error = cross_operand_fault(function->code, previous.kind, operand->kind);
        if (error != DbError::none) return refused(error, number, true);

        statement.terms.insert(statement.terms.end(), operand->terms.begin(), operand->terms.end());
        stored_operands[number - 1] = operand->stored_text;
        previous = *operand;
        remembered = operand->remembered_window.value_or(remembered);
    }

    // With 2040 bytes before it in the event, a statement of 8 still fits and one of 9 does not.
    if (place.line_size + statement.line_size() > Statement::event_room) return refused(DbError::event_too_long, count);
    // Checked last, so that a fault in a required operand is reported first. A one-operand
    // function with a length in the second operand is refused at operand 2.
    if (count < line.operands.size() && line.operands[count].length != 0) {
        return refused(DbError::too_many_operands, count + 1, true);
    }
    return {{DbError::none, static_cast<std::uint8_t>(count)},
            std::move(statement),
            true,
            remembered,
            std::move(stored_operands)};
}

void take_stored_operands(DbPdaRecord& line, const CheckedStatement& checked) {
    for (std::size_t index = 0; index < line.operands.size(); ++index) {
        if (!checked.stored_operands[index]) continue;
        PdaOperand& operand = line.operands[index];
        // Only a menu item has a stored form: its name after an at sign, which the length counts.
        operand.text = *checked.stored_operands[index];
        // `QUIT` of length 4 becomes `@QUIT` of length 5, and the cap keeps the length within the
        // field.
        operand.length = static_cast<std::uint8_t>(std::min<std::size_t>(operand.length + 1u, operand.text.width));
    }
}

}  // namespace qv::dialog
