#include "library/exchange_entries.h"

#include "interfaces/painter/tool_block.h"
#include "tools/copybook/qvcobgen.h"

namespace qv {

void add_exchange_entries(Runtime& runtime, Loadable<Database>& database) {
    runtime.programs.add("qvcobgen", entry([&](PntToolBlock&, const CopybookOptionFlags& options, Bytes /*interface*/,
                                               ToolResult& result, const ToolFileName& file_name) {
                             result = qvcobgen(runtime, database, options, file_name.view());
                         }));
}

}  // namespace qv
