// The product's own screensets.
#pragma once

#include "desktop/classes/qt_class_library.h"
#include "desktop/screens/runtime/screenset_runtime.h"

namespace qv::desktop {

void define_screensets(ScreensetRuntime& runtime, QtClassLibrary& classes);

}  // namespace qv::desktop
