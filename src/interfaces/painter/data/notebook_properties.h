// The property dialogs of notebooks and their pages.
#pragma once

#include "interfaces/painter/data/properties.h"

namespace qv::pnt {

// Each word holds some bits of the notebook's style, in their places. All but the tabs' side are only stored.
inline constexpr Field<Word, 21482> notebook_tab_side;
inline constexpr Field<Word, 21472> first_notebook_mode;
inline constexpr Field<Word, 21478> second_notebook_mode;
inline constexpr Field<Word, 21480> third_notebook_mode;
inline constexpr Field<Word, 21476> fourth_notebook_mode;
inline constexpr Field<Flag, 21474> first_notebook_option;
inline constexpr Field<Flag, 21484> second_notebook_option;
inline constexpr Field<Flag, 21486> third_notebook_option;

/// Of a tab control's tabs; for a notebook of the older form, of the part that is chosen.
inline constexpr Field<Digits<4>, 21604> tab_width;
inline constexpr Field<Digits<4>, 21608> tab_height;

enum class DimensionPart : std::uint16_t { major_tab = 0, minor_tab = 1, page_button = 2 };
inline constexpr Field<WidgetHandle, 21596> sample_area;
inline constexpr Field<BigEndian<DimensionPart>, 21600> dimension_part;
inline constexpr Field<Word, 5899> greatest_tab_width;
inline constexpr Field<Word, 5901> greatest_tab_height;
inline constexpr Field<Word, 5903> dimension_line_step;
inline constexpr Field<Word, 5905> dimension_page_step;

// One page. The text of its tab is `control_text`, and its bitmap `object_text`.
enum class PageType : std::uint16_t { without_tab = 0, major_tab = 1, minor_tab = 2 };
inline constexpr Field<Text<30>, 21562> page_name;
inline constexpr Field<BigEndian<PageType>, 21488> page_type;
inline constexpr Field<Flag, 21490> tab_shows_bitmap;
inline constexpr Field<WidgetHandle, 21492> tab_bitmap_list;
inline constexpr Field<Text<80>, 4004> page_status_text;
inline constexpr Field<Text<64>, control_text.offset> tab_text;

// The list of pages.
inline constexpr Field<WidgetHandle, 5907> page_list;
inline constexpr Field<Word, 21496> page_position;  ///< Counts from 1; 0 is none.
inline constexpr Field<Word, 21594> page_count;
/// What "BUILD-PAGES" adds to it.
inline constexpr Field<Word, 7969> page_line_count;
inline constexpr Field<std::array<Text<44>, 64>, 7975> page_lines;

}  // namespace qv::pnt
