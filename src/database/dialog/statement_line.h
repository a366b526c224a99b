// Checks a statement line against its function's operands and the names of the screenset.
#pragma once

#include "database/dialog/name_directory.h"
#include "database/dialog/statement.h"

namespace qv::dialog {

/// What a line's check came to.
struct Verdict {
    DbError error = DbError::none;
    /// The operand in error, or the number of operands when all are sound. Only a statement has one.
    std::optional<std::uint8_t> operand;

    explicit operator bool() const { return error == DbError::none; }
};

struct CheckedStatement {
    Verdict verdict;
    Statement statement;
    /// The function is known and has its operands, even if one of them was refused.
    bool well_formed = false;
    /// For the statement after it in the same table, when this one is sound.
    StoreHandle remembered_window = 0;
    /// What each operand of the caller's line is to read once the statement is stored, where that differs.
    std::array<std::optional<std::string>, 3> stored_operands;
};

/// Where the statement is to stand.
struct StatementPlace {
    StoreHandle own_window = 0;  ///< The name of the window that holds the dialog's owner.
    std::size_t line_size = 0;   ///< Of the statements before it in its event.
    /// The name of the window that the sound statements before it in the table named last, whose menu holds the items
    /// that a statement names without naming their window.
    StoreHandle remembered_window = 0;
};

/// Turns the line's function name to upper case, and gives its operands their true lengths.
CheckedStatement check_statement_line(DbPdaRecord& line, NameDirectory& names, StatementPlace place);

/// Gives the caller's line its operands as they are kept in the table.
void take_stored_operands(DbPdaRecord& line, const CheckedStatement& checked);

/// Upper-cases the line's function name; null when the language has no such function.
const Function* lookup_function(DbPdaRecord& line);

}  // namespace qv::dialog
