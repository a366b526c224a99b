// Copies the current control, and lets the person drag the outline of a copy to its place.
#pragma once

#include "formeditor/selection/selector.h"

namespace qv::formeditor {

class ControlCopier {
public:
    ControlCopier(Surface& surface, ControlBuilder& builder, Selector& selector)
        : surface_(surface), builder_(builder), selector_(selector) {}

    /// The copy has no dialog, no columns and no pages, and becomes current.
    FemStatus copy(const Call& call);
    FemStatus track(const Call& call);

private:
    Outcome<PointerPlace> destination(const FemParmBlock& block) const;
    FemStatus copy_blobs(VariableData& data);

    Surface& surface_;
    ControlBuilder& builder_;
    Selector& selector_;
};

}  // namespace qv::formeditor
