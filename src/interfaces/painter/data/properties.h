// What the property dialogs of several kinds share. Only one of them is open at a time, so the fields of different
// kinds, here and in the other headers of properties, may lie over each other.
#pragma once

#include "interfaces/gui_handle.h"
#include "interfaces/painter/data/requests.h"
#include "interfaces/painter/property_requests.h"

namespace qv::pnt {

using Word = BigEndian<std::uint16_t>;
/// Of a list or a field of the dialog, which the screenset fills in when it builds it.
using WidgetHandle = BigEndian<GuiHandle>;

inline constexpr Field<BigEndian<PropertyReason>, reason_word.offset> property_reason;
inline constexpr Field<BigEndian<HelpRequest>, help_request.offset> help_on;

inline constexpr Field<Text<30>, 168> object_name;
inline constexpr Field<Text<80>, 238> object_title;
/// A button's label, a display field's text, or the name of a bitmap.
inline constexpr Field<Text<80>, 318> object_text;
/// Of a text or a group box; a user control's program; a tab's text; a message.
inline constexpr Field<Text<255>, 4259> control_text;
inline constexpr Field<Flag, 4662> enabled;

/// A master field's name, and for one in a table its subscript: "AMOUNT(3)".
inline constexpr Field<Text<38>, 4731> field_reference;
/// A request: the picture is to follow the field.
inline constexpr Field<Flag, 4769> field_reference_typed;
inline constexpr Field<Flag, 7971> fields_on_offer;
inline constexpr Field<WidgetHandle, 5859> field_list;
inline constexpr Field<Text<30>, 5863> picked_field;

inline constexpr Field<Text<30>, 4694> picture;
inline constexpr Field<Flag, 4727> blank_when_zero;
inline constexpr Field<Flag, 4729> justified;

inline constexpr Field<WidgetHandle, 20087> bitmap_list;

}  // namespace qv::pnt
