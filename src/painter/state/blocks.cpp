/*
 * Builds the data block and the tool block in their starting state from what the system reports.
 * The data block begins as zeros, then text-like fields are set to their own empty value, and only
 * after that come the defaults and the system's abilities. A new field whose empty value is not
 * zero belongs in one of the `clear` calls.
 */
#include "painter/state/blocks.h"

#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/product.h"
#include "interfaces/painter/data/requests.h"
#include "interfaces/painter/data/screenset.h"
#include "interfaces/painter/data/selection.h"
#include "interfaces/painter/data/status_line.h"
#include "interfaces/painter/data/user_controls.h"
#include "interfaces/painter/data/user_tools.h"

namespace qv::painter {
namespace {

// Unix counts as graphical even without a graphical session; elsewhere the session decides.
bool is_graphical(const SystemInfo& system) {
    return system.graphical_session || system.is_unix();
}

/// The block starts as zeros, which for a text or a row of digits is not what empty looks like.
template <typename... Fields>
void clear(PntDataBlock& data, Fields... fields) {
    ((data[fields] = typename Fields::Type{}), ...);
}

}  // namespace

PntDataBlock initial_data_block(const SystemInfo& system) {
    using namespace pnt;
    PntDataBlock data;
    clear(data, title, menu_item_text, main_window_minimised, error_text, user_tools, run_text);
    clear(data, status_text, status_help, status_help_copy, kind_label, position_text, size_text, font_tag_name,
          font_description, kind_choices);
    clear(data, shown_name, changed_marker, screenset_id, shift_option, emulation, ole_prefix, icon_file,
          font_resource_file, error_file);
    clear(data, registered_user, registered_company, version_line, chosen_activex_class, activex_class);

    data[pnt::product_name] = painter::product_name;
    data[pnt::painter_version] = painter::painter_version;
    data[grid_x] = data[grid_y] = 1;
    data[arrange_direction] = 1;
    data[object_list_mode] = 1;
    data[control_order_entry_selected] = true;
    data[current_kind] = ObjectKind::nothing;

    data[without_bars] = !is_graphical(system);
    data[dynamic_menus] = system.dynamic_memory;
    data[double_byte_support] = system.os.double_byte_support != 0;
    // On other systems `os_code` and `desktop_mode` keep their zeros. `Desktop` relies on the mode
    // when it restores the main window's height.
    if (system.is_windows() || system.os.type == OsType::unix_system) {
        data[os_code] = number_of(system.is_windows() ? OsType::windows : OsType::unix_system);
        data[desktop_mode] = true;
    }
    return data;
}

// Takes the system's type as it is reported, whereas `os_code` above is set for Windows and Unix
// only.
PntToolBlock initial_tool_block(const SystemInfo& system) {
    return {.os_type = number_of(system.os.type), .graphical = is_graphical(system)};
}

}  // namespace qv::painter
