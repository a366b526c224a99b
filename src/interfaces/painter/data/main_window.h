// The main window: its title, the handles of its parts, and the items that the painter adds to its File menu.
#pragma once

#include "interfaces/gui_handle.h"
#include "interfaces/painter/data_block.h"

namespace qv::pnt {

inline constexpr Field<Text<80>, 8> title;

// Filled in by the screenset when it starts. The painter needs the first two; the others may stay 0.
inline constexpr Field<BigEndian<GuiHandle>, 508> main_window;
/// What the bars and the status line leave free. The form editor makes the workspace in it, at its top left corner.
inline constexpr Field<BigEndian<GuiHandle>, 524> workspace_area;
inline constexpr Field<BigEndian<GuiHandle>, 568> tool_bar_window;
inline constexpr Field<BigEndian<GuiHandle>, 4> alignment_bar_window;
/// Given to the data tool beside the main window.
inline constexpr Field<BigEndian<GuiHandle>, 0> data_tool_window;
inline constexpr Field<BigEndian<GuiHandle>, 564> palette_window;
inline constexpr Field<BigEndian<GuiHandle>, 22109> status_bar_window;
inline constexpr Field<BigEndian<GuiHandle>, 21647> special_menu;
inline constexpr Field<std::array<BigEndian<GuiHandle>, 18>, 20566> palette_buttons;
inline constexpr Field<std::array<BigEndian<GuiHandle>, 15>, 20642> tool_bar_buttons;
inline constexpr Field<Native<std::uint32_t>, 27637> tool_bar_object;

/// The workspace is larger than its area, and the main window's scroll bars move it.
inline constexpr Field<Flag, 20366> scrolled_workspace;
inline constexpr Field<Digits<1>, 26672> main_window_minimised;

inline constexpr Field<Text<255>, 27273> menu_item_text;
inline constexpr Field<BigEndian<std::uint32_t>, 27528> menu_item;  ///< Never 0 for an item that exists.

}  // namespace qv::pnt
