// The property dialogs of controls. A numbered option is stored for the run-time and means nothing to the painter.
#pragma once

#include "interfaces/painter/data/properties.h"

namespace qv::pnt {

// Buttons.
inline constexpr Field<Flag, 4664> first_button_option;
inline constexpr Field<Flag, 4666> second_button_option;
inline constexpr Field<Flag, 4668> sized_to_content;
inline constexpr Field<Flag, 20480> shows_bitmaps;
inline constexpr Field<Text<30>, 20390> first_bitmap;
inline constexpr Field<Text<30>, 20420> second_bitmap;
inline constexpr Field<Text<30>, 20450> third_bitmap;
inline constexpr Field<std::array<WidgetHandle, 3>, 20378> button_bitmap_lists;
/// Counts from 0.
inline constexpr Field<Word, dialog_ok.offset> browsed_button_bitmap;

// Entry fields, multi-line fields and selection boxes.
inline constexpr Field<Flag, 4670> auto_tab;
inline constexpr Field<Flag, 4672> has_border;
inline constexpr Field<Flag, 20074> read_only;
inline constexpr Field<Word, 4676> alignment;
inline constexpr Field<Flag, 4686> display_field;
inline constexpr Field<Flag, 4724> width_follows_picture;
inline constexpr Field<char, 4726> sample_character;
inline constexpr Field<Word, 4674> display_mode;
inline constexpr Field<Flag, 4678> first_display_option;
inline constexpr Field<Flag, 4682> second_display_option;
inline constexpr Field<Flag, 4680> third_display_option;
inline constexpr Field<Flag, 4684> fourth_display_option;
inline constexpr Field<Flag, 4688> fifth_display_option;
inline constexpr Field<Word, 4692> input_option;

/// Whether the field takes shift-out and shift-in characters. Any but `off` is stored as yes.
enum class ShiftChoice : std::uint16_t { off = 0, wanted = 1, stored = 2 };
inline constexpr Field<BigEndian<ShiftChoice>, 4690> shift_choice;
inline constexpr Field<Native<std::uint32_t>, 27034> double_byte_mode;

inline constexpr Field<Flag, 20076> word_wrap;
inline constexpr Field<Flag, 20078> scrolls_sideways;
inline constexpr Field<Digits<5>, 20080> greatest_length;
/// A request: the length is to be that of the master field.
inline constexpr Field<Flag, 20085> length_of_field_wanted;

inline constexpr Field<Word, 20070> selection_box_type;
inline constexpr Field<Flag, 20072> selection_box_option;

// List boxes. Selection boxes have items too.
inline constexpr Field<WidgetHandle, 20356> item_editor;
inline constexpr std::size_t longest_items = 65534;
inline constexpr Field<BigEndian<ListAction>, 4803> list_action;
inline constexpr Field<Word, 4805> list_selection;
inline constexpr Field<Flag, 4807> list_scrolls_down;
inline constexpr Field<Flag, 4809> list_scrolls_sideways;
inline constexpr Field<Flag, 4811> list_option;
inline constexpr Field<Flag, 4813> list_of_any_height;
inline constexpr Field<Flag, 4815> list_shows_group;
inline constexpr Field<Text<30>, 4817> group_name;
inline constexpr Field<WidgetHandle, 516> group_list;

// The column editor. Its list ends with a line that stands for a new column.
inline constexpr Field<WidgetHandle, 5853> column_list;
inline constexpr Field<WidgetHandle, 5893> group_field_list;
inline constexpr Field<Word, 5897> column_count;
inline constexpr Field<Word, 4849> column_position;  ///< Counts from 1.
inline constexpr Field<Text<30>, 4851> column_field;
inline constexpr Field<Flag, 4883> column_is_inserted;  ///< Otherwise it replaces the one at the position.
inline constexpr Field<Digits<2>, 4891> column_gap;

// Scroll bars.
inline constexpr Field<Digits<5>, 4773> scroll_minimum;
inline constexpr Field<Digits<5>, 4778> scroll_maximum;
inline constexpr Field<Digits<5>, 4783> scroll_page_step;
inline constexpr Field<Digits<5>, 4788> scroll_line_step;
inline constexpr Field<Digits<5>, 4793> scroll_position;
inline constexpr Field<Digits<5>, 4798> slider_size;

// OLE objects.
inline constexpr Field<Word, 21653> ole_mode;
inline constexpr Field<Flag, 21655> ole_option;
inline constexpr Field<Flag, 21657> ole_has_file;
inline constexpr Field<Text<128>, 21661> ole_file;

}  // namespace qv::pnt
