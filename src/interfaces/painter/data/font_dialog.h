// The font dialog: a face, a size and a style, which a named font tag can stand for.
#pragma once

#include "interfaces/painter/data/properties.h"

namespace qv::pnt {

enum class FontReason : std::uint16_t {
    open = 0,
    face_chosen = 1,
    size_or_style_changed = 2,
    apply = 3,
    define_tag = 4,
    reset = 5,
    close = 6,
    tag_picked = 7,
    tag_typed = 8,
    delete_tag = 9,
};

inline constexpr Field<BigEndian<FontReason>, 20097> font_reason;
inline constexpr Field<Text<255>, 21127> font_face;
inline constexpr Field<Text<4>, 21382> font_size;  ///< In points.
inline constexpr Field<Flag, 21392> font_bold;
inline constexpr Field<Flag, 21394> font_italic;
inline constexpr Field<Flag, 21396> font_underline;
inline constexpr Field<Flag, 21398> font_outline;
inline constexpr Field<Flag, 21400> font_strike_out;
inline constexpr Field<Flag, 21402> font_scalable;  ///< The sizes offered are the usual ones.
inline constexpr Field<WidgetHandle, 21406> font_face_list;
inline constexpr Field<WidgetHandle, 21414> font_size_list;
inline constexpr Field<Text<16>, 21422> font_tag;  ///< Of the dialog. Blank for a font that no tag names.
inline constexpr Field<WidgetHandle, 21460> font_tag_list;
/// Of a property dialog: the tags that its object can take, with the choice of none. The tag is `font_tag_name`.
inline constexpr Field<WidgetHandle, 21454> object_font_tag_list;
inline constexpr Field<Flag, 21468> font_tag_defined;  ///< Not one of the three built in.
inline constexpr Field<Text<16>, 27920> picked_font_tag;

}  // namespace qv::pnt
