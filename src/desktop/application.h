// The process's one Qt application.
#pragma once

#include <string>

namespace qv::desktop {

/// Starts Qt unless it runs already; it is never stopped. Qt cannot survive a display that does not answer, so the
/// process then writes `no_display` as its only line and exits with a failure.
void start_application(const std::string& no_display);

}  // namespace qv::desktop
