// `qvindicp`, the progress display. While the program has no windows it shows nothing, and nobody asks to stop.
#pragma once

#include "interfaces/progress_block.h"
#include "platform/desktop_loader.h"

namespace qv {

void qvindicp(DesktopLoader& desktop, ProgressBlock& block);

}  // namespace qv
