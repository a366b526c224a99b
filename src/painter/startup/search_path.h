// The directories in `COBDIR`, along which screensets are looked for.
#pragma once

#include "runtime/runtime.h"

namespace qv::painter {

/// False, changing nothing, when the list would become too long for those who read it.
[[nodiscard]] bool add_to_search_path(Runtime& runtime, std::string directory);

}  // namespace qv::painter
