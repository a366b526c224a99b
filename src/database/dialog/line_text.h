// Dialog as a person writes it. An event starts in the first column, its statements are indented, and a comment
// begins with an asterisk. A literal stands in either kind of quotes; its own quote character is written twice.
#pragma once

#include <optional>
#include <string>

#include "interfaces/db_pda_record.h"
#include "interfaces/result.h"

namespace qv::dialog {

enum class LineTextFault { none, word_too_long, literal_not_closed, too_many_words };

/// Splits a line, which must not be blank, into the words that the database checks.
Result<DbPdaRecord, LineTextFault> split_line(std::string_view text);

/// The text that `split_line` turns into this line again.
std::string text_of_line(const DbPdaRecord& line);

}  // namespace qv::dialog
