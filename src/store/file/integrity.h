// Whatever comes from a file is checked here once, so that the rest of the store can follow its links. The checks
// also find out which records are live. They refuse what is damaged, with any status.
#pragma once

#include "store/format/contents.h"

namespace qv::store {

/// What every store version has in common: the chain of objects, and that their blocks lie apart in the object heap.
void check_object_heap(Contents& contents);

/// All the rest, in the current layout, after `check_object_heap`.
void check_records(Contents& contents);

}  // namespace qv::store
