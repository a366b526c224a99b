// All that a caller can read from the store, as text that leaves out the handles which a save changes.
#pragma once

#include "store/store_client.h"

namespace qv::test {

/// Selects each object in turn, so controls that were not stored back are lost.
std::string dump(StoreClient& store);

}  // namespace qv::test
