// What the person has picked: the current object, the selected windows and controls, what an undo would take back,
// and the status line that describes it all.
#pragma once

#include "painter/selection/control_selection.h"
#include "painter/selection/status_line.h"
#include "painter/selection/undo_state.h"
#include "painter/state/current_object.h"

namespace qv::painter {

struct Selection {
    CurrentObject& current;
    WindowSelection& windows;
    ControlSelection& controls;
    UndoState& undo;
    StatusLine& status_line;
};

}  // namespace qv::painter
