// Follows the pointer after a press, until it is clear whether that was a click or begins a drag, and which.
#pragma once

#include "painter/settings/mouse_buttons.h"
#include "painter/workspace/surface_event.h"
#include "platform/winx_client.h"

namespace qv::painter {

struct Gesture {
    enum class Kind { click, move, size, area, handle };

    Kind kind = Kind::click;
    ButtonRole role = ButtonRole::none;
    GuiPoint start;
    TrackFlags edges;                              ///< Of the handle.
    DragCorner corner = DragCorner::bottom_right;  ///< Of the area: the one that follows the pointer.
    GuiHandle page{};                              ///< The page whose tab was clicked.
};

class PressTracker {
public:
    PressTracker(GuiClient& gui, WinxClient& winx, const MouseButtons& buttons)
        : gui_(gui), winx_(winx), buttons_(buttons) {}

    Gesture track(const SurfaceEvent& press);

private:
    GuiClient& gui_;
    WinxClient& winx_;
    const MouseButtons& buttons_;
};

}  // namespace qv::painter
