// The names under which the screenset database is reached. docs/library.md gives their blocks.
#pragma once

#include "database/database.h"

namespace qv {

void add_database_entries(Runtime& runtime, Loadable<Database>& database);

}  // namespace qv
