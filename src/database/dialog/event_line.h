// Event lines: from a name to the code that a table stores, and back.
#pragma once

#include "database/dialog/dialog_table.h"
#include "interfaces/db_control_block.h"

namespace qv::dialog {

/// Normalises the line's name and sets its code. `DbError::unknown_event` is a sound name that no event has, which
/// may name a procedure. With `fold_keys`, a letter key stands for its capital.
DbError check_event_line(DbPdaRecord& line, bool fold_keys);

/// Names the line's event code. An event that the language does not have becomes a comment. A procedure's name is in
/// the table that holds it.
DbError name_event(DbPdaRecord& line, const DialogTable* table);

}  // namespace qv::dialog
