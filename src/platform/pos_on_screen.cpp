/*
 * Clamps a window's position to the work area and moves the window only if that changes it.
 */
#include "platform/pos_on_screen.h"

#include <algorithm>

namespace qv {

GuiPoint position_on_screen(const GuiRect& window, const GuiRect& work_area) {
    // The left or top edge is applied last and so wins: at x 50, 1200 wide, in an area from 0 to
    // 1000, min(50, -200) is -200 and max(-200, 0) is 0.
    return {std::max(std::min(window.x, work_area.right() - window.width), work_area.x),
            std::max(std::min(window.y, work_area.bottom() - window.height), work_area.y)};
}

void pos_on_screen(WindowSystem& windows, GuiHandle window) {
    const auto rect = windows.screen_rect(window);
    const auto work_area = windows.work_area();
    if (!rect || !work_area) return;
    const GuiPoint position = position_on_screen(*rect, *work_area);
    if (position != rect->position()) windows.move_on_screen(window, position);
}

}  // namespace qv
