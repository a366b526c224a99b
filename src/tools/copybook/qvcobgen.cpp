/*
 * Reads the fields and the header of the database, builds the whole copybook text in memory and
 * then replaces the named file; a failed read or an unusable path ends the run before the file is
 * touched.
 */
#include "tools/copybook/qvcobgen.h"

#include "database/client/field_client.h"
#include "database/client/header_client.h"
#include "platform/write_failure.h"
#include "runtime/whole_files.h"
#include "tools/copybook/data_copybook.h"

namespace qv {

ToolResult qvcobgen(Runtime& runtime, Loadable<Database>& database, const CopybookOptionFlags& options,
                    std::string_view file_name) {
    const auto fields = FieldClient(database).all();
    const auto header = HeaderClient(database).read();
    if (!fields || !header) return ToolResult::data_block_not_read;

    const auto path = runtime.file_names.for_writing(file_name);
    // The path error becomes the tool result.
    if (!path) return platform::tool_result_of(path.error());
    const std::string text = tools::data_copybook(*fields, *header, options);
    return platform::tool_result_of(replace_file(runtime.files, *path, as_bytes(text)).status);
}

}  // namespace qv
