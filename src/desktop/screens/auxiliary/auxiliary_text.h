// The texts of the colour and run-time option dialogs, from resources/messages/forms.msg.
#pragma once

#include "desktop/screens/binder/words.h"

namespace qv::desktop {

enum class AuxiliaryText : std::uint16_t {
    colours = 700,
    text = 701,
    change_text = 702,
    background = 703,
    change_background = 704,
    no_own_colour_tip = 705,
    apply_tip = 706,
    run_time_options = 707,
    flags = 708,
    high_flags_note = 709,
    option_number_label = 710,
    option_number = 711,
    apply = 712,
};

/// With its mnemonic, as Qt wants it.
inline QString auxiliary_text(Gui& gui, AuxiliaryText text) {
    return with_mnemonic(Words(text).in(gui));
}

}  // namespace qv::desktop
