// The texts of the dialogs that arrange objects and order controls, from resources/messages/forms.msg.
#pragma once

#include "desktop/screens/binder/words.h"

namespace qv::desktop {

enum class EditingText : std::uint16_t {
    lay_out = 600,
    in_columns = 601,
    in_rows = 602,
    objects_per_line = 603,
    objects_per_line_tip = 604,
    rows_and_columns_note = 605,
    rows_and_columns = 606,
    steps_in_pixels = 607,
    across = 608,
    down = 609,
    grid_steps_note = 610,
    kept_with_the_screenset = 611,
    grid_option = 612,
    grid_option_tip = 613,
    grid_options_note = 614,
    grid = 615,
    tab_order = 616,
    move_up = 617,
    move_down = 618,
    ungroup = 619,
    control_order_note = 620,
    control_order = 621,
};

}  // namespace qv::desktop
