// Editing leaves deleted records and outgrown blocks in the heaps. A save copies what is still reachable into fresh
// ones, which gives everything but the names a new handle.
#pragma once

#include "store/format/contents.h"

namespace qv::store {

/// The dependencies are copied as they are. Refuses with `bad_length` what no file could hold.
Contents compacted(const Contents& source);

/// Drops the deleted dependencies, if there are any.
void compact_dependencies(Contents& contents);

}  // namespace qv::store
