// The few values that a set-up program would have recorded, and the product's version.
#pragma once

#include "runtime/environment.h"

namespace qv::platform {

/// Keys and names ignore case.
std::optional<std::string> registry_value(const Environment& environment, std::string_view key, std::string_view name);

std::string_view product_version();

}  // namespace qv::platform
