// The records with which the screenset run-time calls a bar control.
#pragma once

#include "interfaces/class_library.h"
#include "interfaces/fields.h"

namespace qv {

/// The second block of a bar's main entry. The first is the run-time's own, and no bar reads it.
struct BarCallRecord {
    Reserved<4> reserved_first;
    Native<ObjectRef> object;
    Text<30> function_name;            ///< It comes back in upper case.
    Native<std::uint32_t> menu_index;  ///< For the status bar: a section, or a font's size.
    Native<std::uint32_t> result;      ///< For the status bar: a font's style.
    Reserved<16> reserved_before_text;
    Text<256> text;
    Text<256> second_text;
};
static_assert(sizeof(BarCallRecord) == 574 && offsetof(BarCallRecord, text) == 62);

/// What `addocxtool` adds to the bar of control classes: a menu item and its tool.
struct BarItemDefinition {
    static constexpr std::uint32_t refused = 99;  ///< In the call record's result: the class is on the bar already.

    Text<2> reserved_first;
    Text<32> callback_name;
    Text<6> accelerators;  ///< Two numbers of three digits; a second of 0 means none.
    Text<256> label;
    Text<256> status_text;  ///< The class's identifier, by which a second offer is known.
    Text<256> reserved_second;
    Text<5> reserved_third;
    Text<256> tip_text;
    Text<2> reserved_fourth;
    Text<256> reserved_last;

    static BarItemDefinition blank() {
        BarItemDefinition item;
        item.reserved_first = "00";
        item.accelerators = "000000";
        item.reserved_third = "00000";
        item.reserved_fourth = "00";
        return item;
    }
};
static_assert(sizeof(BarItemDefinition) == 1327 && offsetof(BarItemDefinition, tip_text) == 813);

/// Of the create and resize entries. The run-time's record may be longer.
struct BarCreateRecord {
    Native<std::uint32_t> control_id;
    Native<GuiHandle> window;
    Reserved<16> rectangle;
    Native<ObjectRef> created_object;
};
static_assert(sizeof(BarCreateRecord) == 28);

/// A bar's main entry has its name. Its create entry has a "C" before that, and its resize entry an "R".
namespace bar_name {
inline constexpr std::string_view tool_bar = "QVTBAR";
inline constexpr std::string_view action_bar = "QVABAR";
inline constexpr std::string_view palette = "QVPBAR";
inline constexpr std::string_view status_bar = "QVSBAR";
}  // namespace bar_name

/// The event values of a bar's first item. Each further item has `step` more.
namespace bar_event {
inline constexpr std::uint16_t tool_bar = 10000;
inline constexpr std::uint16_t palette = 10200;
inline constexpr std::uint16_t action_bar = 10500;
inline constexpr std::uint16_t step = 10;
}  // namespace bar_event

}  // namespace qv
