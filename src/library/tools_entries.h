// The names under which the sibling programs that need no window are reached.
#pragma once

#include "tools/macro/class_generator.h"
#include "tools/macro/macro_processor.h"
#include "tools/menus/action_bar_service.h"

namespace qv {

void add_tools_entries(ProgramTable& programs, Loadable<MacroProcessor>& macros, Loadable<ClassGenerator>& classes,
                       Loadable<ActionBarService>& action_bars);

}  // namespace qv
