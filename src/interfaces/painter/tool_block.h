// What the painter tells every sibling editor and tool about itself. It is their first block.
#pragma once

#include "interfaces/fields.h"
#include "interfaces/gui_handle.h"

namespace qv {

/// How the editors are named in the tool block and in the event block.
namespace editor_name {
inline constexpr std::string_view painter = "QVPAINT";
inline constexpr std::string_view data_definition = "QVDATDEF";
inline constexpr std::string_view dialog = "QVDIALOG";
inline constexpr std::string_view manager = "QVMANAGE";
inline constexpr std::string_view colours = "QVCOLOR";
inline constexpr std::string_view data_tool = "QVDAT";
}  // namespace editor_name

enum class SavedWindowState : std::uint8_t { normal = 0, minimised = 1, maximised = 2 };

struct SavedRectangle {
    Native<std::int32_t> x;
    Native<std::int32_t> y;
    Native<std::uint16_t> width;
    Native<std::uint16_t> height;
};

/// Where a window stood when the painter last ended.
struct SavedWindow {
    SavedRectangle rectangle;
    SavedWindowState state = SavedWindowState::normal;
};

/// What an open dialog editor is asked to do when it is next called.
enum class ToolCommand : std::uint16_t {
    none = 0,
    object_deleted = 2,
    flush = 3,
    reload = 4,
    show_current_object = 5,
    /// The controls of the window given went; the window and its own dialog stay.
    controls_deleted = 6,
};

/// Members of one byte hold 1 for yes.
struct PntToolBlock {
    Reserved<1> reserved_first;
    std::uint8_t screenset_changed = 0;
    Text<8> editor_name;
    Text<8> return_editor;
    Reserved<8> reserved_after_names;
    Native<GuiHandle> data_definition_window;  ///< Written by that editor, as is the next.
    Native<GuiHandle> dialog_definition_window;
    Native<GuiHandle> main_window;
    Native<std::uint32_t> instance;
    std::uint8_t internal_use = 0;
    std::uint8_t data_prompted_mode = 0;
    std::uint8_t dialog_prompted_mode = 0;
    std::array<std::uint8_t, 2> loading_to_print{};
    std::uint8_t tool_bar = 0;
    std::uint8_t handing_over = 0;  ///< One editor asks for another. The editor that is called must clear it.
    std::uint8_t batch = 0;
    Native<std::uint16_t> os_type;
    Native<std::uint16_t> graphical;
    Native<std::uint16_t> definitions_changed;  ///< Set by the data definition editor.
    SavedWindow data_definition_layout;
    SavedWindow dialog_definition_layout;
    SavedRectangle menu_definition_layout;
    Native<ToolCommand> tool_command;
    Native<std::uint16_t> dialog_event_prompting;
    std::uint8_t portability_warnings = 0;
    Reserved<3> reserved_last;
    std::uint8_t processing_list = 0;
};
static_assert(sizeof(PntToolBlock) == 103 && offsetof(PntToolBlock, batch) == 49 &&
              offsetof(PntToolBlock, tool_command) == 94);

}  // namespace qv
