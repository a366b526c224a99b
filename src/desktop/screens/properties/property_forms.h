// The property dialog of each kind of object. What an option does is said where the painter knows it; the others,
// which only the run-time reads, are numbered on a page of their own.
#pragma once

#include "desktop/screens/binder/form.h"

namespace qv::desktop {

Form window_form();
Form dialog_box_form();
Form message_box_form();

Form push_button_form();
Form radio_button_form();
Form check_box_form();
Form text_form();
Form group_box_form();
Form bitmap_form();
Form scroll_bar_form();
Form user_control_form();
Form ole_form();

Form entry_field_form();
Form multi_line_field_form();
Form selection_box_form();
Form list_box_form();

Form notebook_form();
Form page_form();

}  // namespace qv::desktop
