// Which feature carries out which command.
#pragma once

#include "interfaces/painter/commands.h"

namespace qv::painter {

struct Features;

/// A code that is no command does nothing.
void dispatch(Features& painter, Command command);

}  // namespace qv::painter
