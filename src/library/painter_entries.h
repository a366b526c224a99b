// The entries of the painter and of its configuration service. docs/library.md gives their blocks.
#pragma once

#include "painter/painter.h"

namespace qv {

void add_painter_entries(ProgramTable& programs, Loadable<VxConfig>& config, Loadable<Painter>& painter);

}  // namespace qv
