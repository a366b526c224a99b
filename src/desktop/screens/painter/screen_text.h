// The texts of the painter's main window, from resources/messages/screens.msg.
#pragma once

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/gui.h"
#include "desktop/screens/painter/item.h"

namespace qv::desktop {

inline constexpr std::string_view screens_message_set = "screens";

// The values are message numbers in the set "screens". `item_text` looks up the numbers of items
// in that same set, so a new value must not be one that an `Item` already has.
enum class ScreenText : std::uint16_t {
    product = 1,
    start_heading = 2,
    start_advice = 3,
    draw_window = 4,
    open_screenset = 5,
    hidden_heading = 6,
    hidden_advice = 7,
    show_object_list = 8,
    position = 10,
    size = 11,
    not_saved = 12,
    kind_tip = 13,
    position_tip = 14,
    size_tip = 15,
    font_tip = 16,
    not_saved_tip = 17,
    size_without_units = 18,
    about_title = 20,
    purpose = 21,
    registered_to = 22,
    unshown_heading = 23,
    unshown_advice = 24,
    go_on = 30,
    recent_file_help = 31,
    exit_help = 32,
    user_tool_help = 33,
    tool_bar = 40,
    alignment_bar = 41,
    palette = 42,
    control_classes = 43,
};

// A message that cannot be found gives an empty text and not an error.
inline QString screen_text(Gui& gui, ScreenText text, std::initializer_list<std::string_view> inserts = {}) {
    return from_message(gui.runtime.messages.text(screens_message_set, number_of(text), inserts).value_or(""));
}

struct ItemText {
    QString label;  ///< With its mnemonic, as Qt wants it.
    QString help;
};

// One message holds both texts, parted by its first line break: "Open\nReads a file" gives the
// label "Open" and the help "Reads a file". Later line breaks stay in the help, and without one
// the help is empty.
inline ItemText item_text(Gui& gui, Item item) {
    const QString both = screen_text(gui, ScreenText{number_of(item)});
    return {with_mnemonic(both.section('\n', 0, 0)), both.section('\n', 1)};
}

}  // namespace qv::desktop
