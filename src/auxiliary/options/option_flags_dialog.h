// The program `qvenvvar`: a modal dialog for the 32 flags and the number that a screenset's header hands to the
// run-time. It keeps nothing between calls.
#pragma once

#include "database/database.h"

namespace qv {

void edit_option_flags(Runtime& runtime, Loadable<Database>& database);

}  // namespace qv
