// The process's one Qt application.
#pragma once

#include "runtime/runtime.h"

namespace qv::desktop {

/// Starts Qt unless it runs already; it is never stopped. Qt cannot survive a display that does not answer, so the
/// process then says so in one line and exits with a failure.
void start_application(Runtime& runtime);

}  // namespace qv::desktop
