// How the records of the screenset store refer to each other, and how callers refer to them.
#pragma once

#include "interfaces/fields.h"

namespace qv {

/// The 1-based offset of a record in its heap, or the slot number of a control; 0 means none. A save changes every
/// handle except those of names.
using StoreHandle = std::uint32_t;

/// A `StoreHandle` as blocks and records keep it.
using RecordHandle = BigEndian<StoreHandle>;

}  // namespace qv
