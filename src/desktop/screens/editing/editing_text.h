// The texts of the dialogs that arrange objects and order controls, from resources/messages/forms.msg.
#pragma once

#include "desktop/screens/binder/words.h"

namespace qv::desktop {

enum class EditingText : std::uint16_t {
    lay_out = 600,
    in_columns = 601,
    in_rows = 602,
    objects_per_line = 603,
    how_many_objects_go_in_a = 604,
    the_objects_keep_their_order_and = 605,
    rows_and_columns = 606,
    steps_in_pixels = 607,
    across = 608,
    down = 609,
    objects_are_placed_and_sized_in = 610,
    kept_with_the_screenset = 611,
    grid_option = 612,
    stored_in_the_screenset_s_header = 613,
    the_screenset_keeps_these_four_options = 614,
    grid = 615,
    tab_order = 616,
    move_up = 617,
    move_down = 618,
    ungroup = 619,
    tab_goes_through_the_controls_from = 620,
    control_order = 621,
};

}  // namespace qv::desktop
