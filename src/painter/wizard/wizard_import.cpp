/*
 * Runs the importer on the wizard's text file, then brings the painter's own state in line with
 * what the importer reports in its block.
 */
#include "painter/wizard/wizard_import.h"

#include "interfaces/painter/exchange_blocks.h"

namespace qv::painter {

bool WizardImport::import(const std::string& source) {
    database_.dialogs.rebuild_table();
    ImportBlock block{.object_import = 1, .window_list = windows_.id(), .new_names = 1, .wizard_option = 0};
    ToolObjectBlock object = siblings_.tools.current_object();
    ToolFileName name = source;
    const bool called =
        siblings_.programs.require(ToolLibrary::importers) &&
        siblings_.tools.call("qvimport", {bytes_of(document_.tool), bytes_of(block), bytes_of(object), bytes_of(name)});
    // Comes before the outcome is looked at, so that a failed import forgets the id as well.
    document_.header.forget_id();
    if (!called || block.failure != 0) {
        messages_.warn(Message::wizard_not_imported, {source});
        return false;
    }
    // An import can succeed without a change; the file is then not marked.
    if (block.changed == 1) {
        document_.file.mark_changed();
        view_.open();
    }
    brought_windows_ = block.listed != 0;
    return true;
}

}  // namespace qv::painter
