// The program `qvcobgen`: writes the copybook of the data block of the screenset that the database holds.
#pragma once

#include "database/database.h"
#include "interfaces/painter/exchange_blocks.h"

namespace qv {

ToolResult qvcobgen(Runtime& runtime, Loadable<Database>& database, const CopybookOptionFlags& options,
                    std::string_view file_name);

}  // namespace qv
