// The items that a list box or selection box starts with, kept as its first data blob.
#pragma once

#include "formeditor/core/surface.h"

namespace qv::formeditor {

/// Room for the blob's handle and, as yet, no items.
VariableData new_list_data();

/// Both go by the `FemItemBuffer` in the fourth record.
FemStatus store_items(Surface& surface, Control& control, const Call& call);
FemStatus answer_items(Surface& surface, const Control& control, const Call& call);

}  // namespace qv::formeditor
