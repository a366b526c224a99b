// The entries of the programs that write a screenset out for others, or read one in.
#pragma once

#include "database/database.h"
#include "tools/exchange/exchange_programs.h"

namespace qv {

void add_exchange_entries(Runtime& runtime, Loadable<Database>& database, Loadable<Exchange>& exchange);

}  // namespace qv
