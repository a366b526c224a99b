// An entry of the screenset's font table. The name of the typeface travels beside it.
#pragma once

#include "interfaces/fields.h"

namespace qv {

/// Lower indexes stand for the default font and the two built-in ones.
inline constexpr std::uint8_t first_font_style = 3;

struct DbFontRecord {
    std::uint8_t index = 0;
    std::uint8_t face_length = 0;
    BigEndian<std::uint16_t> point_size;
    BigEndian<std::uint32_t> attributes;
    BigEndian<std::uint32_t> use_count;
    Text<16> style_name;  ///< Blank for an unnamed style, which is known by its face, size and attributes.
    std::uint8_t platform = 0;
    BigEndian<std::uint32_t> platform_value;
};
static_assert(sizeof(DbFontRecord) == 33 && offsetof(DbFontRecord, platform) == 28);

}  // namespace qv
