// A control's tie to a master field: by name in the caller's block, by name record in the control's.
#pragma once

#include "formeditor/core/call.h"

namespace qv::formeditor {

/// A name that the store does not know binds nothing.
void store_binding(StoreClient& store, const FieldBinding& binding, ControlRecord& control);
FieldBinding binding_of(StoreClient& store, const ControlRecord& control);

}  // namespace qv::formeditor
