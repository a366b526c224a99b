// Goes from window to window on the workspace, and takes one off it.
#pragma once

#include "painter/clients/clients.h"
#include "painter/core/selection.h"
#include "painter/workspace/surface_handler.h"

namespace qv::painter {

class WindowCommands {
public:
    WindowCommands(Clients& clients, Selection& selection, SurfaceHandler& surface)
        : clients_(clients), selection_(selection), surface_(surface) {}

    /// It stays in the screenset. A notebook page goes only with its notebook.
    void hide_current();
    /// The one after the current window that is on the workspace; without one, the first that is.
    void next();

private:
    Clients& clients_;
    Selection& selection_;
    SurfaceHandler& surface_;
};

}  // namespace qv::painter
