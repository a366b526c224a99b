// Warnings about settings that not every system's run-time has.
#pragma once

#include "painter/clients/screens.h"

namespace qv::painter {

/// Messages of the set "GENERIC".
enum class Unportable : std::uint16_t {
    nothing = 0,
    menu_bar_in_clipped_window = 2,
    second_button_option = 4,
    title_bar_without_border = 6,
    fixed_list = 8,
    notebook = 9,
    aligned_field = 10,
    scrolling_window = 11,
    extended_selection = 12,
    task_list = 16,
    double_byte_status = 17,
    list_without_sideways_scrolling = 19,
    list_option = 20,
    list_of_any_height = 21,
    ole_object = 26,
};

class Portability {
public:
    Portability(Screens& screens, MessageCatalogue& catalogue) : screens_(screens), catalogue_(catalogue) {}

    /// Warns if the person has asked for that. False when they then think better of it.
    bool allows(Unportable feature);

private:
    Screens& screens_;
    MessageCatalogue& catalogue_;
};

}  // namespace qv::painter
