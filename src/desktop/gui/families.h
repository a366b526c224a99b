// The families of GUI functions. Each has a source file of its own, which enters its functions in the table.
#pragma once

#include "desktop/gui/core/function_table.h"

namespace qv::desktop {

// Declaring a family here enters nothing by itself: its function has to be called with the table
// before the table knows the family's functions. A new family needs a declaration here, a
// definition in its own source file and that call.
void add_system_functions(FunctionTable& table);
void add_window_functions(FunctionTable& table);
void add_menu_functions(FunctionTable& table);

void add_event_functions(FunctionTable& table);
void add_pointer_functions(FunctionTable& table);
void add_tracking_functions(FunctionTable& table);

// Enters the measuring, fitting, drawing and erasing of texts, each under its Lat2Function value.
void add_text_functions(FunctionTable& table);
void add_font_functions(FunctionTable& table);
void add_colour_functions(FunctionTable& table);
void add_bitmap_functions(FunctionTable& table);

void add_control_functions(FunctionTable& table);
void add_button_functions(FunctionTable& table);
void add_scroll_bar_functions(FunctionTable& table);
void add_field_functions(FunctionTable& table);
void add_list_functions(FunctionTable& table);
void add_selection_box_functions(FunctionTable& table);
void add_item_functions(FunctionTable& table);
void add_group_box_functions(FunctionTable& table);
void add_label_functions(FunctionTable& table);
void add_progress_functions(FunctionTable& table);
void add_notebook_functions(FunctionTable& table);

}  // namespace qv::desktop
