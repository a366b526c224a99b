#include "painter/exchange/data_copybook.h"

#include "interfaces/lat2_window_records.h"
#include "interfaces/painter/exchange_blocks.h"

namespace qv::painter {

void DataCopybook::generate() {
    if (const auto path = output_.choose("cpb")) write(*path);
}

bool DataCopybook::write(const std::string& path) {
    messaging_.notices.send(Notice::flush_edits);
    const auto header = document_.header.read();
    if (!header || !programs_.require(ToolLibrary::exporters)) return false;

    CopybookOptionFlags options = copybook_options(*header);
    Lat2InitRecord interface;
    ToolResult result = ToolResult::done;
    ToolFileName name = path;
    if (!programs_.call_and_cancel("qvcobgen", {bytes_of(document_.tool), bytes_of(options), bytes_of(interface),
                                                bytes_of(result), bytes_of(name)})) {
        return false;
    }
    if (result != ToolResult::done && result != ToolResult::given_up) {
        messaging_.messages.show_copybook_failure(result, path);
        return false;
    }
    document_.file.stamps.at_generation = document_.header.read().value_or(*header).data_block_stamp;
    if (result == ToolResult::done) output_.announce(path);
    return true;
}

CopybookOptionFlags DataCopybook::copybook_options(const DbHeadRecord& header) const {
    CopybookOptionFlags options = document_.options.copybook;
    options.prefix_fields_by_id = header.copybook.prefix_field_names;
    if (header.copybook_options_set != 1) return options;
    options.level_88_flags = header.copybook.level_88_flags;
    options.ansi_constants = header.copybook.ansi_constants;
    options.indexed_by_clauses = header.copybook.indexed_by;
    return options;
}

}  // namespace qv::painter
