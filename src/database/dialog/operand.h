// A recognised operand, and the rules on which kinds of operand can be assigned to or compared with each other.
#pragma once

#include <optional>

#include "database/dialog/statement.h"
#include "interfaces/db_control_block.h"

namespace qv::dialog {

enum class OperandKind {
    other,
    text,  ///< A literal or an alphabetic field.
    alphanumeric,
    group,
    number,  ///< Also a numeric field.
    national,
    double_byte,
    special_register,  ///< Any but the date and the time.
    object,            ///< A window, a message box, a page or a control.
};

struct Operand {
    OperandKind kind = OperandKind::other;
    std::vector<Term> terms;
    /// The name of the window in whose menu a later menu-item operand of the same table is sought, once this operand
    /// has been read. Empty: the operand leaves the window remembered before it; 0: it forgets that window.
    std::optional<StoreHandle> remembered_window;
    /// What the caller's operand is to read once the line is stored, where that differs from what was given.
    std::optional<std::string> stored_text;
};

/// Why the function's first two operands do not go together.
DbError cross_operand_fault(FunctionCode function, OperandKind first, OperandKind second);

}  // namespace qv::dialog
