// The block of `ccpainter`, which shows a live sample of a common control inside a user control's window.
#pragma once

#include "interfaces/fields.h"
#include "interfaces/gui_handle.h"

namespace qv {

/// A user control's class, as its record keeps it in place of a style.
enum class ControlClass : std::uint32_t {
    group_box = 0,
    user_control = 1,  ///< Has no sample.
    text_entry = 2,
    rich_edit = 3,
    up_down = 4,
    date_picker = 5,
    time_picker = 6,
    status_bar = 7,
    tool_bar = 8,
    tree_view = 9,
    list_view = 10,
    slider = 11,
    progress_bar = 12,
};

enum class CcpFunction : std::uint8_t { create = 1, remove = 2, resize = 3 };

struct CcpParmBlock {
    Native<GuiHandle> window;
    Native<ControlClass> type;
    CcpFunction function = CcpFunction::create;
    Native<std::int32_t> x;  ///< A status bar and a tool bar answer with the rectangle that they took.
    Native<std::int32_t> y;
    Native<std::int32_t> width;
    Native<std::int32_t> height;
    std::uint8_t result = 0;  ///< 0, or a message of the painter's set.
};
static_assert(sizeof(CcpParmBlock) == 26);

}  // namespace qv
