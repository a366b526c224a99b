// Moves, sizes, centres and arranges the selected objects together. The last such change can be undone.
#pragma once

#include "formeditor/selection/selector.h"

namespace qv::formeditor {

class SelectionLayout {
public:
    SelectionLayout(Surface& surface, Selector& selector) : surface_(surface), selector_(selector) {}

    FemStatus set_size_permissions(const Call& call);

    FemStatus move(const Call& call);
    /// Positions and sizes keep their proportions to the whole.
    FemStatus size(const Call& call);
    FemStatus centre(const Call& call);
    /// One current object is only put on the grid.
    FemStatus arrange(const Call& call);
    FemStatus undo(const Call& call);

private:
    std::vector<Placement> selected();
    void remember(const std::vector<Placement>& placements);
    FemStatus shift(const std::vector<Placement>& placements, GuiPoint to, const Call& call);
    FemStatus snap_current_object();
    FemStatus finish(FemStatus status, const Call& call);
    bool may_size(const Placement& placement) const;
    GuiSize window_size() const;

    Surface& surface_;
    Selector& selector_;
    SizePermissions permissions_;
};

}  // namespace qv::formeditor
