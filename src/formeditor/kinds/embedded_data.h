// The saved state of an embedded object, cut into pieces that each fit a blob and listed behind the object's dialog.
#pragma once

#include "formeditor/core/control_table.h"

namespace qv::formeditor {

/// Into new blobs, which the control names only when all are written and their list fits its data.
FemStatus store_embedded_data(StoreClient& store, Control& control, ConstBytes bytes);
Outcome<ByteBuffer> embedded_data(StoreClient& store, const Control& control);

}  // namespace qv::formeditor
