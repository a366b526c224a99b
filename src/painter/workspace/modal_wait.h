// Runs the painter's screens while one of their dialogs is open.
#pragma once

#include "painter/workspace/surface_handler.h"

namespace qv::painter {

class ModalWait {
public:
    ModalWait(GuiClient& gui, Screens& screens, PntToolBlock& tool, SurfaceHandler& surface, const Perform& perform)
        : gui_(gui), screens_(screens), tool_(tool), surface_(surface), perform_(perform) {}

    /// Returns when the dialog has something for its owner: no command, or one of the few that concern it.
    /// `Screens::run_next` names the procedure that opens the dialog.
    Command run();

private:
    GuiClient& gui_;
    Screens& screens_;
    PntToolBlock& tool_;
    SurfaceHandler& surface_;
    const Perform& perform_;
};

}  // namespace qv::painter
