// The texts that the desktop's own embedded controls show, from resources/messages/activex.msg.
#pragma once

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/gui.h"

namespace qv::desktop {

inline constexpr std::string_view embedded_message_set = "activex";

enum class EmbeddedText : std::uint16_t {
    calendar = 100,
    data_grid = 101,
    today = 102,      ///< A verb, with "&" before its mnemonic, as the painter's menus take it.
    add_a_row = 103,  ///< A verb, as `today`.
    control_of_unknown_class = 104,
    cannot_be_shown = 105,  ///< %1: the control's class.
    control_class = 106,
    property_heading = 107,
    value_heading = 108,
};

/// As the set gives it: for a class's name or a verb, which go to the painter as they are.
inline std::string embedded_message(Gui& gui, EmbeddedText text) {
    return gui.runtime.messages.text(embedded_message_set, number_of(text)).value_or("");
}

/// With "~" made the mnemonic, and a %1 kept for QString::arg.
inline QString embedded_text(Gui& gui, EmbeddedText text) {
    return with_mnemonic(
        from_message(gui.runtime.messages.text(embedded_message_set, number_of(text), {"%1"}).value_or("")));
}

}  // namespace qv::desktop
