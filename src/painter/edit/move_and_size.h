// Moves and sizes what is current. The form editor follows the pointer or the keys, and stores the result.
#pragma once

#include "interfaces/lat2_window_records.h"
#include "painter/clients/clients.h"
#include "painter/clients/pointer.h"
#include "painter/core/selection.h"
#include "painter/exchange/transfers.h"
#include "painter/selection/status_line.h"
#include "painter/state/notices.h"

namespace qv::painter {

class MoveAndSize {
public:
    MoveAndSize(Clients& clients, Transfers& transfers, Selection& selection, FileState& file, const Notices& notices)
        : clients_(clients), transfers_(transfers), selection_(selection), file_(file), notices_(notices) {}

    void move();
    /// Leaves the object where it is and drags a copy, which becomes current.
    void drag_copy();
    /// Without edges, the right and bottom ones follow.
    void size(TrackFlags edges = {});

private:
    /// Moves, or with `sizing` sizes, the current object.
    void track(std::optional<TrackFlags> sizing, Label help);
    /// How far the person dragged the outline; nothing when they gave up.
    std::optional<GuiPoint> track_copy();
    /// Whether the form editor can duplicate the control itself: it has nothing stored beside its record.
    bool is_plain_control();
    void duplicate_control(GuiPoint place);

    Clients& clients_;
    Transfers& transfers_;
    Selection& selection_;
    FileState& file_;
    const Notices& notices_;
};

}  // namespace qv::painter
