// Lines up, spaces and sizes the selected objects of a window, sets the grid, and takes the last such change back.
#pragma once

#include "painter/core/header.h"
#include "painter/selection/control_selection.h"
#include "painter/selection/status_line.h"

namespace qv::painter {

class Alignment {
public:
    Alignment(Screens& screens, FormEditorClient& editor, Header& header, CurrentObject& current, FileState& file,
              UndoState& undo, ControlSelection& controls, StatusLine& status_line, Messages& messages)
        : screens_(screens),
          editor_(editor),
          header_(header),
          current_(current),
          file_(file),
          undo_(undo),
          controls_(controls),
          status_line_(status_line),
          messages_(messages) {}

    /// What to do is in the reason word.
    void align();
    /// The last arrangement, or the last move or sizing of a selection.
    void undo();
    void bring_to_front();
    void send_to_back();

private:
    void arrange(ArrangeDirection direction, ArrangeSpacing spacing, ArrangeAlignment alignment);
    void same_size(SameSize size);
    void centre(CentreAxis axis);
    /// An arrangement that would put an object outside its window is taken back at once. The status line shows where
    /// the selection stands afterwards.
    void arrange_selection();
    bool take_back();
    void grid();
    /// The grid dialog shows the options that the header keeps, and its OK keeps them there.
    void show_grid_options();
    void keep_grid_options();
    void restack(FemFunction function);

    Screens& screens_;
    FormEditorClient& editor_;
    Header& header_;
    CurrentObject& current_;
    FileState& file_;
    UndoState& undo_;
    ControlSelection& controls_;
    StatusLine& status_line_;
    Messages& messages_;
};

}  // namespace qv::painter
