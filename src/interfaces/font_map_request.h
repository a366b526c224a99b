// The first block of `qvfntmap`, which may replace a font by one that this machine has.
#pragma once

#include "interfaces/fields.h"

namespace qv {

enum class FontMapFunction : std::uint16_t { map_style = 2, switch_on = 3, switch_off = 4, map_name = 5 };

enum class FontMapStatus : std::uint16_t { mapped = 0, not_mapped = 1 };

struct FontMapRequest {
    Native<FontMapStatus> status;
    Native<FontMapFunction> function;
    Reserved<12> reserved;
    Text<16> name;
};
static_assert(sizeof(FontMapRequest) == 32);

inline constexpr std::string_view font_map_program = "qvfntmap";

}  // namespace qv
