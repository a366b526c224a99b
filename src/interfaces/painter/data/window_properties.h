// The property dialogs of windows, dialog boxes and message boxes.
#pragma once

#include "interfaces/lat2_window_records.h"
#include "interfaces/painter/data/properties.h"

namespace qv::pnt {

inline constexpr std::string_view desktop_parent = "DESKTOP";
/// Whichever window is current when the application shows the box.
inline constexpr std::string_view current_window_parent = "$WINDOW";
inline constexpr Field<Text<30>, 398> parent_name;
inline constexpr Field<WidgetHandle, 516> parent_list;

/// Shown as "None" when the window has none.
inline constexpr Field<Text<30>, 432> second_name;
inline constexpr std::string_view no_second_name = "None";
inline constexpr Field<Text<30>, 1998> icon_name;
inline constexpr Field<WidgetHandle, 20093> icon_list;
/// The message-box dialog has no icon list, and leaves its own window there instead: the box that it tries out is
/// shown over it.
inline constexpr Field<WidgetHandle, 20093> message_box_dialog;

inline constexpr Field<Flag, 3956> has_title_bar;
inline constexpr Field<Flag, 3958> has_system_menu;
inline constexpr Field<Flag, 3960> has_minimise_button;
inline constexpr Field<Flag, 3962> has_maximise_button;
inline constexpr Field<Flag, 3964> has_horizontal_scroll_bar;
inline constexpr Field<Flag, 3966> has_vertical_scroll_bar;
inline constexpr Field<Flag, 3968> has_menu_bar;
inline constexpr Field<Flag, 3970> has_second_size;
inline constexpr Field<Flag, 3974> has_thin_border;
inline constexpr Field<Flag, 3976> has_size_border;
inline constexpr Field<Flag, 3980> clipped_by_parent;
inline constexpr Field<Flag, 3982> in_task_list;
inline constexpr Field<Flag, 3984> window_scrolls;
inline constexpr Field<Flag, 3986> has_double_byte_status;
inline constexpr Field<Flag, 3988> moves_with_parent;
inline constexpr Field<Flag, 3994> window_option;  ///< Stored for the run-time.
inline constexpr Field<Digits<4>, 4000> window_width;
/// The message-box dialog holds its title here.
inline constexpr Field<Digits<4>, 4004> window_height;

enum class DialogModality : std::uint16_t { modeless = 0, application = 1, system = 2 };
inline constexpr Field<BigEndian<DialogModality>, 4654> dialog_modality;
inline constexpr Field<Flag, 4656> dialog_has_title_bar;
inline constexpr Field<Flag, 4658> dialog_has_system_menu;
inline constexpr Field<Flag, 4660> placed_from_parent;

// Each of the three words is a part of the box's style, in its place. The message is `control_text`.
inline constexpr Field<Text<255>, 4004> message_title;
inline constexpr Field<Word, 4534> message_icon;
inline constexpr Field<Word, 4536> message_buttons;
inline constexpr Field<Word, 4646> message_default_button;
inline constexpr std::uint16_t default_button_step = 0x100;
inline constexpr Field<Flag, 4648> message_option;  ///< Stored for the run-time.
/// A request: show the box as it would be.
inline constexpr Field<Flag, 4652> message_test_wanted;

}  // namespace qv::pnt
