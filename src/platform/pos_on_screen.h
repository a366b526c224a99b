// `PosOnScreen`, which brings a window back into the desktop's work area without changing its size.
#pragma once

#include "interfaces/window_system.h"

namespace qv {

/// A window that is too large for the work area meets its left or top edge.
GuiPoint position_on_screen(const GuiRect& window, const GuiRect& work_area);

void pos_on_screen(WindowSystem& windows, GuiHandle window);

}  // namespace qv
