// Runs the painter's screens while one of their dialogs is open.
#pragma once

#include "painter/clients/clients.h"
#include "painter/workspace/surface_handler.h"

namespace qv::painter {

class ModalWait {
public:
    ModalWait(Clients& clients, PntToolBlock& tool, SurfaceHandler& surface, const Perform& perform)
        : clients_(clients), tool_(tool), surface_(surface), perform_(perform) {}

    /// Returns when the dialog has something for its owner: no command, or one of the few that concern it.
    /// `Screens::run_next` names the procedure that opens the dialog.
    Command run();

private:
    Clients& clients_;
    PntToolBlock& tool_;
    SurfaceHandler& surface_;
    const Perform& perform_;
};

}  // namespace qv::painter
