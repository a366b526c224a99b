// The string manager. Programs in the library call these functions (and `trim_right`) directly; `txt-mgr` offers the
// same to callers that come with blocks. Texts are single bytes, so every character has length 1.
#pragma once

#include "interfaces/txt_mgr_record.h"
#include "runtime/program_table.h"

namespace qv {

/// Whether a text can name an object or a field, and so a data item in a copybook. Trailing blanks do not count.
NameVerdict check_name(std::string_view name);

/// How much of `text` goes on a line with room for `room` bytes: up to and including the last blank that fits, or
/// all that fits when a blank or the end follows. 0 when not even the first word fits.
std::size_t break_position(std::string_view text, std::size_t room);

/// Adds `txt-mgr` and the routines whose addresses it hands out.
void add_text_service_entries(ProgramTable& programs);

}  // namespace qv
