// What is current, as the status line shows it and as the menus need to know it.
#pragma once

#include "interfaces/gui_handle.h"
#include "interfaces/painter/data_block.h"
#include "interfaces/painter/object_kind.h"

namespace qv::pnt {

/// The low bytes of two big-endian words.
inline constexpr Field<ObjectKind, 467> current_window_kind;
inline constexpr Field<ObjectKind, 469> current_kind;
inline constexpr Field<Flag, 472> kind_changed;
inline constexpr Field<Flag, 20064> window_has_menu_bar;
inline constexpr Field<Flag, 21659> window_is_ole_container;
inline constexpr Field<std::uint8_t, 27043> current_is_user_control;
/// So that a screen reader hears the current object where it stands: its real window, none for a drawn text, a message
/// box or a group; and its name, blank when it has none.
inline constexpr Field<BigEndian<GuiHandle>, 20490> current_object;
inline constexpr Field<Text<30>, 20494> current_object_name;

inline constexpr Field<Text<80>, 88> status_text;  ///< "None selected" while nothing is current; else blank.
/// The line's main text: the current object's name, the screenset's name, or what the painter is doing.
inline constexpr Field<Text<128>, 21853> status_help;
inline constexpr Field<Text<128>, 21981> status_help_copy;
inline constexpr Field<Flag, 22135> hover_help_shown;
inline constexpr Field<Text<22>, 22113> kind_label;
inline constexpr Field<Text<13>, 21815> position_text;  ///< "x,y", in units
inline constexpr Field<Text<13>, 21828> size_text;      ///< "width,height"
inline constexpr Field<Text<16>, 21438> font_tag_name;
/// The current object's font as the line shows it: its face, its size and what that size is in.
inline constexpr Field<Text<255>, 20872> font_description;
inline constexpr Field<Flag, 25577> font_tag_changed;

/// The kinds that the current object can be changed to, a line for each.
inline constexpr Field<Text<150>, 25309> kind_choices;
inline constexpr Field<BigEndian<std::uint16_t>, 25459> kind_choices_length;
/// With `Command::change_kind`, `kind_label` is the line that was chosen. For a user control this is its class.
inline constexpr Field<BigEndian<std::uint16_t>, 25307> chosen_kind_position;

}  // namespace qv::pnt
