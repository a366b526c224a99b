// How a feature has a command carried out that belongs to a feature above it.
#pragma once

#include <functional>

#include "interfaces/painter/commands.h"

namespace qv::painter {

using Perform = std::function<void(Command)>;

}  // namespace qv::painter
