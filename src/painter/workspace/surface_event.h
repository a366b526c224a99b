// An event of a painted window, traced back to the window and the object that the person meant.
#pragma once

#include "interfaces/painter/event_block.h"
#include "painter/selection/control_selection.h"

namespace qv::painter {

struct SurfaceEvent {
    /// Nothing for an event of any other window, or of one that is gone.
    static std::optional<SurfaceEvent> of(const PntEventBlock& block, GuiClient& gui);

    bool copies() const { return keys.has(KeyState::control); }
    bool extends() const { return keys.has(KeyState::shift); }
    GuiPoint point() const { return {record.mouse().x, record.mouse().y}; }

    Lat2EventRecord record;
    KeyStates keys;
    GuiHandle window{};
    bool in_dialog_box = false;
    GuiHandle control{};  ///< None when the event concerns a window.
    GuiObjectType control_type = GuiObjectType::window;
    /// A selected text or a user control: a window to the GUI interface, but part of `window` to the person.
    std::optional<Target> inner_window;
};

}  // namespace qv::painter
