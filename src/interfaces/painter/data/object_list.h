// The list of the screenset's windows, which stays open beside the surface, and the chooser of the first window.
#pragma once

#include "interfaces/gui_handle.h"
#include "interfaces/painter/data/selection.h"
#include "interfaces/painter/reasons.h"

namespace qv::pnt {

enum class ListView : std::uint16_t { flat = 0, tree = 1, top_level = 2 };

/// Of the window on the selected line: which of Show and Hide make sense.
enum class ListedState : std::uint16_t { shown = 0, hidden = 1, message_box = 2, nothing_selected = 3 };

inline constexpr Field<BigEndian<ObjectListReason>, 20097> object_list_reason;
/// Kept with the layout of the desktop.
inline constexpr Field<BigEndian<ListView>, object_list_mode.offset> list_view;
inline constexpr Field<BigEndian<std::uint16_t>, 582> listed_line;  ///< Counts from 1; 0 for none.
inline constexpr Field<BigEndian<std::uint16_t>, 588> listed_window_count;
inline constexpr Field<BigEndian<GuiHandle>, 27900> window_list;
inline constexpr Field<BigEndian<ListedState>, 27904> listed_state;

inline constexpr Field<BigEndian<GuiHandle>, 27910> first_window_list;
inline constexpr Field<BigEndian<std::uint16_t>, 27914> first_window_line;  ///< Counts from 1; 0 for none.

}  // namespace qv::pnt
