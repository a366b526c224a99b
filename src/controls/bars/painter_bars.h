// The tables of the painter's three tool bars.
#pragma once

#include "controls/bars/bar_definition.h"

namespace qv::controls {

BarDefinition main_tool_bar();
/// The tools that line objects up.
BarDefinition action_bar();
BarDefinition object_palette();

}  // namespace qv::controls
