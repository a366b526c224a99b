// Turns presses, drags and double clicks on painted windows into selecting, moving, sizing and editing.
#pragma once

#include "painter/clients/clients.h"
#include "painter/core/selection.h"
#include "painter/create/activex_verbs.h"
#include "painter/edit/move_and_size.h"
#include "painter/state/perform.h"
#include "painter/workspace/press_tracker.h"

namespace qv::painter {

class MouseHandler {
public:
    MouseHandler(Clients& clients, Selection& selection, PressTracker& tracker, MoveAndSize& move_and_size,
                 ActivexVerbs& activex, const Perform& perform)
        : clients_(clients),
          selection_(selection),
          tracker_(tracker),
          move_and_size_(move_and_size),
          activex_(activex),
          perform_(perform) {}

    void handle(const SurfaceEvent& event);

private:
    void press(const SurfaceEvent& event);
    /// Nothing on a window's background.
    std::optional<Target> target_of(const SurfaceEvent& event);
    /// Whether the current object is now the one to drag.
    bool pick(const Target& target, const Gesture& gesture, const SurfaceEvent& event);
    void pick_window(GuiHandle window);
    bool selects_several(const SurfaceEvent& event);

    Clients& clients_;
    Selection& selection_;
    PressTracker& tracker_;
    MoveAndSize& move_and_size_;
    ActivexVerbs& activex_;
    const Perform& perform_;
};

}  // namespace qv::painter
