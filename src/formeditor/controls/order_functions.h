// The functions for the tab order of the current window and for its groups.
#pragma once

#include "formeditor/selection/selector.h"

namespace qv::formeditor {

class OrderFunctions {
public:
    OrderFunctions(Surface& surface, Selector& selector) : surface_(surface), selector_(selector) {}

    FemStatus next_control(const Call& call);
    FemStatus is_grouped(const Call& call);
    FemStatus reorder_control(const Call& call);
    FemStatus reorder_group(const Call& call);

    /// Of the controls inside a rectangle that the person draws.
    FemStatus define_group(const Call& call);
    FemStatus select_group(const Call& call);
    /// Every selected control becomes a group of its own.
    FemStatus dissolve_group();

private:
    FemStatus open() { return surface_.controls.open(surface_.current.record); }

    Surface& surface_;
    Selector& selector_;
};

}  // namespace qv::formeditor
