// Enters the form editor in the table of programs by name.
#pragma once

#include "formeditor/form_editor.h"
#include "formeditor/menu_bars.h"

namespace qv {

void add_formeditor_entries(ProgramTable& programs, Loadable<FormEditor>& editor, Loadable<MenuBars>& menu_bars);

}  // namespace qv
