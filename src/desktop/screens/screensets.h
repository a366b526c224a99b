// The product's own screensets.
#pragma once

#include "desktop/screens/runtime/screenset_runtime.h"

namespace qv::desktop {

void define_screensets(ScreensetRuntime& runtime);

}  // namespace qv::desktop
