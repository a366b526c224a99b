// Moves and sizes windows and dialog boxes, and records what the person did to them by their own frames.
#pragma once

#include "formeditor/selection/selector.h"

namespace qv::formeditor {

class WindowGeometry {
public:
    WindowGeometry(Surface& surface, Selector& selector) : surface_(surface), selector_(selector) {}

    /// Of the current window.
    FemStatus move();
    FemStatus size(const Call& call);

    FemStatus record_position(const Call& call);
    FemStatus record_size(const Call& call);

private:
    Outcome<StoredObject> current_window();
    /// What the scroll bars of a window take from its client area.
    GuiSize scroll_bars_of(const StoredObject& window);
    /// `position` is in the window's real parent.
    void take_position(StoredObject& window, GuiPoint position) const;
    FemStatus store(const StoredObject& window);

    Surface& surface_;
    Selector& selector_;
};

}  // namespace qv::formeditor
