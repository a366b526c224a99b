/*
 * Routes one name to the copybook generator and two to a shared exchange object. Both exchange
 * names carry that object's canceller, so cancelling either one acts on the state behind both.
 */
#include "library/exchange_entries.h"

#include "interfaces/painter/tool_block.h"
#include "tools/copybook/qvcobgen.h"

namespace qv {

void add_exchange_entries(Runtime& runtime, Loadable<Database>& database, Loadable<Exchange>& exchange) {
    // Capturing by reference is sound after this function returns only because its parameters are
    // themselves references to longer-lived objects.
    runtime.programs.add("qvcobgen", entry([&](PntToolBlock&, const CopybookOptionFlags& options, Bytes /*interface*/,
                                               ToolResult& result, const ToolFileName& file_name) {
                             result = qvcobgen(runtime, database, options, file_name.view());
                         }));
    runtime.programs.add("qvexport",
                         entry([&](PntToolBlock&, ExportBlock& block, const ToolObjectBlock& object,
                                   const ToolFileName& file_name) { exchange->export_text(block, object, file_name); }),
                         exchange.canceller());
    // Only the import reads the tool block: a batch value of 1 is passed as true, any other as
    // false.
    runtime.programs.add(
        "qvimport",
        entry([&](PntToolBlock& tool, ImportBlock& block, const ToolObjectBlock& object,
                  const ToolFileName& file_name) { exchange->import_text(block, object, file_name, tool.batch == 1); }),
        exchange.canceller());
}

}  // namespace qv
