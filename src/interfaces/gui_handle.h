// How windows and controls of the GUI interface are named.
#pragma once

#include <cstdint>

namespace qv {

/// Never 0 or all ones for a real one, and never reused.
enum class GuiHandle : std::uint32_t { none = 0 };

}  // namespace qv
