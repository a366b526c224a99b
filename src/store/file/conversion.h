// Brings the records of an older store version up to the current layout.
#pragma once

#include "store/format/contents.h"

namespace qv::store {

bool is_accepted(StoreVersion version);

struct Conversion {
    bool rebuilt_controls = false;
    bool found_early_ole_object = false;  ///< Its data cannot be used any more.
};

/// The object heap must have been checked. Also forgets the real windows, which ended with the run that saved them.
Conversion convert(Contents& contents);

}  // namespace qv::store
