// Moves and sizes what is current. The form editor follows the pointer or the keys, and stores the result.
#pragma once

#include "interfaces/lat2_window_records.h"
#include "painter/selection/status_line.h"
#include "painter/state/notices.h"

namespace qv::painter {

class MoveAndSize {
public:
    MoveAndSize(FormEditorClient& editor, CurrentObject& current, FileState& file, UndoState& undo,
                StatusLine& status_line, Messages& messages, const Notices& notices)
        : editor_(editor),
          current_(current),
          file_(file),
          undo_(undo),
          status_line_(status_line),
          messages_(messages),
          notices_(notices) {}

    void move();
    /// Leaves the object where it is and drags a copy.
    void drag_copy();
    /// Without edges, the right and bottom ones follow.
    void size(TrackFlags edges = {});

private:
    void track(FemFunction function, Label help);

    FormEditorClient& editor_;
    CurrentObject& current_;
    FileState& file_;
    UndoState& undo_;
    StatusLine& status_line_;
    Messages& messages_;
    const Notices& notices_;
};

}  // namespace qv::painter
