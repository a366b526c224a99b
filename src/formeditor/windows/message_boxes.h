// Message boxes. They have a record and two texts, are never on the surface, and are found by name.
#pragma once

#include "formeditor/selection/selector.h"

namespace qv::formeditor {

class MessageBoxes {
public:
    MessageBoxes(Surface& surface, Selector& selector) : surface_(surface), selector_(selector) {}

    FemStatus create(const Call& call);
    FemStatus get(const Call& call);
    /// To the one in `record`, which may thus be renamed.
    FemStatus apply(const Call& call);
    FemStatus remove(const Call& call);

private:
    Outcome<StoredObject> named_in(const Call& call) const;
    FemStatus store_texts_and_owner(StoreHandle record, const Call& call);

    Surface& surface_;
    Selector& selector_;
};

}  // namespace qv::formeditor
