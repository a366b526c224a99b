// The functions that every kind of control answers: create, get, apply, select, move, size and delete.
#pragma once

#include "formeditor/controls/control_builder.h"
#include "formeditor/selection/selector.h"

namespace qv::formeditor {

/// `get` and `select` take the control from the block; the others work on the current one.
class ControlFunctions {
public:
    ControlFunctions(Surface& surface, ControlBuilder& builder, Selector& selector)
        : surface_(surface), builder_(builder), selector_(selector) {}

    /// The new control is not yet current.
    FemStatus create(Kind& kind, const Call& call);
    FemStatus get(ControlKind kind, const Call& call);
    FemStatus select(ControlKind kind, const Call& call);
    FemStatus select_by_record(const Call& call);
    FemStatus apply(ControlKind kind, const Call& call);
    FemStatus move();
    FemStatus size(const Call& call);
    FemStatus remove();

    FemStatus get_data(const Call& call);
    FemStatus get_height_correction(const Call& call);

private:
    Outcome<Control> named_in(const FemParmBlock& block, ControlKind kind);
    FemStatus store_box(Control& control, GuiRect box);

    Surface& surface_;
    ControlBuilder& builder_;
    Selector& selector_;
};

}  // namespace qv::formeditor
