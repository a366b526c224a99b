// The block of `PROGOCX`, which hosts ActiveX controls in the painted windows.
#pragma once

#include "interfaces/class_library.h"
#include "interfaces/fields.h"
#include "interfaces/gui_handle.h"

namespace qv {

enum class OcxFunction : std::uint16_t {
    do_verb = 101,
    save_data = 102,
    open_container = 1104,
    create_from_buffer = 1105,
    place_control = 1106,
    grid_columns = 1107,
    grid_defaults = 1108,
    recreate = 1109,
    hide_properties = 1110,
    load_saved = 1111,
    insert_dialog = 1112,
    add_by_identifier = 1114,
    verb_menu = 1115,
    show_properties = 1116,
};

namespace ocx_status {
inline constexpr std::uint16_t done = 0;
inline constexpr std::uint16_t unknown_function = 1;
inline constexpr std::uint16_t no_data = 20;
inline constexpr std::uint16_t cancelled = 21;
}  // namespace ocx_status

/// The first verb of a control's menu has this command; the others follow it.
inline constexpr std::uint32_t first_verb_command = 1000;

/// Its fields +4, +8 and +20 lie where those of the bridge's request block do, so one area serves both.
struct ProgocxParmBlock {
    Native<OcxFunction> function;
    Native<std::uint16_t> status;
    Native<GuiHandle> menu;
    Native<std::uint32_t> data_size;
    Native<GuiHandle> control;  ///< For a container to be opened, the container.
    Native<std::uint32_t> command;
    Native<Address> data;
    Reserved<12> before_text;
    Text<123> text;  ///< The form editor ends a class name with a zero byte, the painter with blanks.
    Reserved<353> after_text;
};
static_assert(sizeof(ProgocxParmBlock) == 512 && offsetof(ProgocxParmBlock, text) == 36);

/// The class of the data grid, which a wizard can fill with columns.
inline constexpr std::string_view data_grid_class = "GridControl.DataGrid.5";

/// The text of most functions: a class, and where its control lies in pixels of its container.
struct OcxPlacementText {
    Text<80> class_text;
    Reserved<30> reserved;
    Native<std::int16_t> x;
    Native<std::int16_t> y;
    Native<std::int16_t> width;  ///< 0: neither moved nor sized.
    Native<std::int16_t> height;
    std::uint8_t viewer_function = 0;
    Reserved<4> working;
};
static_assert(sizeof(OcxPlacementText) == 123 && offsetof(OcxPlacementText, x) == 110);

/// The text of a grid's column. Its heading may run past the text, to the end of the block.
struct GridColumnHead {
    std::uint8_t index = 0;  ///< From 0. Above 0, a column is added first.
    Native<std::int32_t> width;
    std::uint8_t data_type = 0;
    Native<std::int32_t> data_length;
    std::uint8_t heading_length = 0;
};
static_assert(sizeof(GridColumnHead) == 11);

/// The block of the property viewer `qvprpvw`.
enum class ViewerFunction : std::uint32_t { show = 1, hide = 2, disable = 3, set_owner = 4, locate_modules = 5 };

struct PrpvwParmBlock {
    Native<ViewerFunction> function;
    Native<GuiHandle> window;  ///< Of the control to show, or the owner.
    Native<ObjectRef> control;
};
static_assert(sizeof(PrpvwParmBlock) == 12);

}  // namespace qv
