// The blocks that the painter owns and lends to its screenset and to its siblings.
#pragma once

#include "interfaces/painter/data_block.h"
#include "interfaces/painter/tool_block.h"
#include "runtime/system_info.h"

namespace qv::painter {

/// As they are before the configuration is read.
PntDataBlock initial_data_block(const SystemInfo& system);
PntToolBlock initial_tool_block(const SystemInfo& system);

/// The product's version, as screensets record it.
inline constexpr std::string_view painter_version = "3.0.01";
inline constexpr std::string_view product_name = "Quovant";

}  // namespace qv::painter
