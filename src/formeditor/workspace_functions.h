// Starts the form editor in the painter's window, and keeps the workspace's size and the screenset's grid.
#pragma once

#include "formeditor/kinds/notebooks.h"
#include "formeditor/selection/selector.h"

namespace qv::formeditor {

class WorkspaceFunctions {
public:
    WorkspaceFunctions(Surface& surface, Notebooks& notebooks, Selector& selector)
        : surface_(surface), notebooks_(notebooks), selector_(selector) {}

    /// A second call gives the same answers and makes nothing.
    FemStatus initialise(const Call& call);
    FemStatus resize(const Call& call);
    FemStatus set_grid(const Call& call);
    FemStatus get_grid(const Call& call);

private:
    FemStatus start(const Call& call);
    void take_grid(GuiSize positions, GuiSize sizes);

    Surface& surface_;
    Notebooks& notebooks_;
    Selector& selector_;
    NotebookTest notebook_test_ = NotebookTest::failed;
};

}  // namespace qv::formeditor
