// A statement whose operands have been recognised, but which belongs to no table yet.
#pragma once

#include <variant>

#include "database/dialog/dialog_table.h"
#include "database/dialog/token.h"

namespace qv::dialog {

/// A token with its meaning in place of its value, which the table that takes it will choose. A text is a literal
/// or a procedure name, as the code says.
struct Term {
    TokenCode code;
    std::variant<std::uint32_t, ReferenceEntry, std::string> meaning{};
};

struct Statement {
    /// The run-time's room for the statements of one event, by the measure of `line_size`.
    static constexpr std::size_t event_room = 2048;

    FunctionCode function = FunctionCode::none;
    std::vector<Term> terms;

    /// The bytes of its tokens, except that a number's code counts only in a subscript.
    std::size_t line_size() const {
        std::size_t size = 1;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            const TokenCode code = terms[i].code;
            const bool is_number = code == TokenCode::short_number || code == TokenCode::long_number;
            const bool is_subscript = i >= 2 && terms[i - 2].code == TokenCode::subscripted;
            size += value_size(code) + (is_number && !is_subscript ? 0 : 1);
        }
        return size;
    }
};

}  // namespace qv::dialog
