// Acts on what happens to painted windows, other than through the mouse.
#pragma once

#include "painter/clients/clients.h"
#include "painter/core/messaging.h"
#include "painter/core/selection.h"
#include "painter/state/perform.h"
#include "painter/workspace/surface_event.h"

namespace qv::painter {

class SurfaceHandler {
public:
    SurfaceHandler(Clients& clients, Selection& selection, FileState& file, Messaging& messaging)
        : clients_(clients), selection_(selection), file_(file), messaging_(messaging) {}

    void window_changed(const SurfaceEvent& event);
    void key_pressed(const SurfaceEvent& event);
    void control_notified(const SurfaceEvent& event);

    /// An embedded object has changed its size or its data.
    void ole_notified(const PntEventBlock& event);
    /// Makes current the control that follows the current one.
    void take_editor_object();
    /// Takes the window off the workspace; it stays in the screenset.
    void hide(GuiHandle window);

private:
    Clients& clients_;
    Selection& selection_;
    FileState& file_;
    Messaging& messaging_;
};

}  // namespace qv::painter
