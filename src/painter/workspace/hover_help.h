// Says in the status line what the button under the pointer does.
#pragma once

#include "painter/selection/status_line.h"

namespace qv::painter {

void hover_over_tool_bar(Screens& screens, StatusLine& status_line);
void hover_over_palette(Screens& screens, StatusLine& status_line);

}  // namespace qv::painter
