// The options that the screenset shows or changes. They are set before it starts.
#pragma once

#include "interfaces/painter/data_block.h"

namespace qv::pnt {

// The screenset shows and hides its own bars by these. In desktop mode it also hides the workspace area and shrinks
// the main window to the bars.
inline constexpr Field<Flag, 19213> palette_hidden;
inline constexpr Field<Flag, 19215> tool_bar_shown;
inline constexpr Field<Flag, 25527> alignment_bar_shown;
inline constexpr Field<Flag, 19219> desktop_mode;

inline constexpr Field<Flag, 20372> auto_properties;  ///< New objects keep their defaults: no dialog opens.
inline constexpr Field<Flag, 19217> portability_warnings;
inline constexpr Field<Flag, 4771> always_update_picture;
inline constexpr Field<Flag, 20364> internal_use;
inline constexpr Field<Flag, 20376> manager_option;

inline constexpr Field<Digits<2>, 478> grid_x;
inline constexpr Field<Digits<2>, 480> grid_y;
inline constexpr Field<Digits<2>, 482> cell_width;
inline constexpr Field<Digits<2>, 484> cell_height;
inline constexpr Field<BigEndian<std::uint16_t>, 486> arrange_direction;  ///< 1 in columns, 2 in rows.
inline constexpr Field<Digits<2>, 502> arrange_per_line;                  ///< 0 for no limit.
/// Four options of the grid dialog that the screenset's header keeps. Nothing in the painter reads them.
inline constexpr Field<std::array<Flag, 4>, 488> grid_options;

/// Whether sizing a selection also sizes each kind: entry field, multi-line field, push button, radio button, check
/// box, list box, selection box, scroll bar, group box, notebook, user control.
inline constexpr Field<std::array<Flag, 11>, 21793> scaling;

}  // namespace qv::pnt
