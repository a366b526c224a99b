// Lines up, spaces and sizes the selected objects of a window, sets the grid, and takes the last such change back.
#pragma once

#include "painter/clients/clients.h"
#include "painter/core/document.h"
#include "painter/core/header.h"
#include "painter/core/selection.h"
#include "painter/selection/control_selection.h"
#include "painter/selection/status_line.h"

namespace qv::painter {

class Alignment {
public:
    Alignment(Clients& clients, Document& document, Selection& selection, Messages& messages)
        : clients_(clients), document_(document), selection_(selection), messages_(messages) {}

    /// What to do is in the reason word.
    void align();
    /// The last arrangement, or the last move or sizing of a selection.
    void undo();
    void bring_to_front();
    void send_to_back();

private:
    void line_up(ArrangeDirection direction, ArrangeSpacing spacing, ArrangeAlignment alignment);
    void centre(CentreAxis axis);
    /// An arrangement that would put an object outside its window is taken back at once. The status line shows where
    /// the selection stands afterwards.
    void arrange(const Arrangement& how);
    bool take_back();
    void grid();
    /// The grid dialog shows the options that the header keeps, and its OK keeps them there.
    void show_grid_options();
    void keep_grid_options();
    void restack(bool to_front);

    Clients& clients_;
    Document& document_;
    Selection& selection_;
    Messages& messages_;
};

}  // namespace qv::painter
