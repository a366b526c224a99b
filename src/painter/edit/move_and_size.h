// Moves and sizes what is current. The form editor follows the pointer or the keys, and stores the result.
#pragma once

#include "interfaces/lat2_window_records.h"
#include "painter/clients/pointer.h"
#include "painter/exchange/transfers.h"
#include "painter/selection/status_line.h"
#include "painter/state/notices.h"

namespace qv::painter {

class MoveAndSize {
public:
    MoveAndSize(FormEditorClient& editor, Transfers& transfers, Pointer& pointer, CurrentObject& current,
                FileState& file, UndoState& undo, StatusLine& status_line, const Notices& notices)
        : editor_(editor),
          transfers_(transfers),
          pointer_(pointer),
          current_(current),
          file_(file),
          undo_(undo),
          status_line_(status_line),
          notices_(notices) {}

    void move();
    /// Leaves the object where it is and drags a copy, which becomes current.
    void drag_copy();
    /// Without edges, the right and bottom ones follow.
    void size(TrackFlags edges = {});

private:
    void track(FemFunction function, Label help);
    /// How far the person dragged the outline; nothing when they gave up.
    std::optional<GuiPoint> track_copy();
    /// Whether the form editor can duplicate the control itself: it has nothing stored beside its record.
    bool is_plain_control();
    void duplicate_control(GuiPoint place);

    FormEditorClient& editor_;
    Transfers& transfers_;
    Pointer& pointer_;
    CurrentObject& current_;
    FileState& file_;
    UndoState& undo_;
    StatusLine& status_line_;
    const Notices& notices_;
};

}  // namespace qv::painter
