// The entries of the programs that write a screenset out for others, or read one in.
#pragma once

#include "database/database.h"

namespace qv {

void add_exchange_entries(Runtime& runtime, Loadable<Database>& database);

}  // namespace qv
