// How presses select, and the lists of objects that follow the selection.
#pragma once

#include "interfaces/gui_handle.h"
#include "interfaces/painter/data_block.h"

namespace qv::pnt {

/// A press adds an object to the selection, or takes it out. The screenset offers it as a switch.
inline constexpr Field<Flag, 20870> group_mode;
/// A press on a member of a tab-order group selects the whole group. Likewise.
inline constexpr Field<Flag, 19211> select_whole_groups;

enum class SelectionState : std::uint32_t { single = 0, window_changed = 1, activex = 98, several = 99 };
/// It shares its place with `palette_class`.
inline constexpr Field<Native<SelectionState>, 27699> selection_state;

inline constexpr Field<Flag, 19203> control_order_open;
inline constexpr Field<BigEndian<GuiHandle>, 25946> control_order_window;
inline constexpr Field<Flag, 20066> control_order_entry_selected;
inline constexpr Field<BigEndian<GuiHandle>, 520> control_order_list;
/// Entries count from 1. The picked one; after a move, the one in front of which the moved entry went.
inline constexpr Field<BigEndian<std::uint16_t>, 582> control_order_target;
inline constexpr Field<BigEndian<std::uint16_t>, 584> control_order_moved;

inline constexpr Field<Flag, 21849> object_list_shown;
inline constexpr Field<BigEndian<std::uint16_t>, 21851> object_list_mode;
inline constexpr Field<Native<GuiHandle>, 556> object_list_window;
inline constexpr Field<Native<GuiHandle>, 560> object_list_frame;

}  // namespace qv::pnt
