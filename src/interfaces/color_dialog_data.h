// The colour dialog `qvcolor`: what the painter tells it, and the data block that it shares with its screen.
#pragma once

#include "interfaces/fields.h"
#include "interfaces/gui_handle.h"
#include "interfaces/painter/object_kind.h"

namespace qv {

/// The second block of `qvcolor`, after the tool block: the painter's current object.
struct ColorTargetRecord {
    std::uint8_t result = 0;   ///< Out: 1 when the dialog wants to apply, and is to be called again at once.
    Native<HeapId> list_heap;  ///< Of the `SelectionEntry`s of a multiple selection; none for a single object.
    Reserved<2> after_list_heap;
    Native<std::uint16_t> list_count;
    Native<std::uint32_t> key;  ///< A window's record, or a control's slot in the store's current object.
    Native<std::uint32_t> second_key;
    Native<GuiHandle> window;  ///< The object's own.
    ObjectKind kind = ObjectKind::nothing;
};
static_assert(sizeof(ColorTargetRecord) == 20);

/// As the screenset's colour table and the GUI interface know them. A choice counts them from 1.
inline constexpr std::string_view standard_colors[] = {
    "BLACK", "GRAY",       "RED",       "BROWN",  "GREEN",       "CYAN",       "BLUE",       "MAGENTA",
    "WHITE", "LIGHT GRAY", "LIGHT RED", "YELLOW", "LIGHT GREEN", "LIGHT CYAN", "LIGHT BLUE", "LIGHT MAGENTA",
};
/// The choice after the last colour: none of the object's own.
inline constexpr std::uint16_t default_color_choice = 17;

/// Each choice is also the number of its display name in this set.
inline constexpr std::string_view color_names_set = "qvcolor-names";

inline constexpr std::string_view color_screenset = "qvcolor";
inline constexpr std::uint32_t color_data_block_version = 19;

namespace color_procedure {
inline constexpr std::string_view refresh_both = "refresh-fg-and-bg";
inline constexpr std::string_view refresh_foreground = "refresh-fg-choice";
inline constexpr std::string_view refresh_background = "refresh-bg-choice";
inline constexpr std::string_view repeat_event = "REPEAT-THE-EVENT";
inline constexpr std::string_view grab_focus = "GRAB-THE-FOCUS";
}  // namespace color_procedure

enum class ColorEvent : std::uint16_t {
    none = 0,
    picked = 2,
    for_other_program = 10,  ///< The event block names it.
    apply = 11,
    for_painter = 12,
    help = 13,
    close = 99,
};

enum class DigitFlag : char { off = '0', on = '1' };

struct ColorDialogData {
    BigEndian<ColorEvent> event;
    DigitFlag foreground_on = DigitFlag::off;  ///< Which side a pick is for.
    DigitFlag background_on = DigitFlag::off;
    DigitFlag apply_foreground = DigitFlag::off;
    DigitFlag apply_background = DigitFlag::off;
    Reserved<64> screens_own;
    BigEndian<GuiHandle> background_sample;
    BigEndian<GuiHandle> foreground_sample;
    Text<30> foreground_text;
    Text<30> background_text;
    Reserved<4> after_texts;
    BigEndian<std::uint16_t> choice;  ///< Just picked.
    BigEndian<std::uint16_t> foreground;
    BigEndian<std::uint16_t> background;
    Text<30> foreground_name;  ///< The colour in which the sample is shown.
    Text<30> background_name;
    Flag no_window;
    Reserved<4> after_no_window;
};
static_assert(sizeof(ColorDialogData) == 214 && offsetof(ColorDialogData, choice) == 142);

}  // namespace qv
