// A recognised operand, and the rules on which kinds of operand can be assigned to or compared with each other.
#pragma once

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
    /// The name of the window that the operand stands for, among whose menus a following item is looked up.
    StoreHandle window = 0;
    /// What the caller's operand is to read once the line is stored, where that differs from what was given.
    std::optional<std::string> stored_text;
};

/// Why the function's first two operands do not go together.
DbError cross_operand_fault(FunctionCode function, OperandKind first, OperandKind second);

}  // namespace qv::dialog
