// Selecting several objects, and what is done to the tab order and to the stacking of what is selected.
#pragma once

#include "formeditor/selection/selector.h"

namespace qv::formeditor {

class SelectionFunctions {
public:
    SelectionFunctions(Surface& surface, Selector& selector) : surface_(surface), selector_(selector) {}

    FemStatus by_rectangle(const Call& call);
    FemStatus toggle_control(const Call& call);
    FemStatus contains(const Call& call);
    FemStatus remove();
    /// The smallest group box or user control at the point, which the person reaches by clicking inside it.
    FemStatus group_box_at_point(const Call& call);

    FemStatus send_to_back();
    FemStatus bring_to_front();

    FemStatus deselect();
    FemStatus deselect_all(const Call& call);

private:
    Outcome<GuiRect> draw_rectangle(GuiHandle window, const FemParmBlock& block);
    std::vector<Placement> selected();

    Surface& surface_;
    Selector& selector_;
};

}  // namespace qv::formeditor
