// An entry of the screenset's colour table. The colour's name, by which it is known, travels beside it.
#pragma once

#include "interfaces/fields.h"

namespace qv {

struct DbColorRecord {
    BigEndian<std::uint32_t> use_count;
    BigEndian<std::uint32_t> value;
    BigEndian<std::uint16_t> attributes;
    std::uint8_t name_length = 0;
    Reserved<1> before_index;
    BigEndian<std::uint32_t> index;  ///< 1 to 255.
    Reserved<8> unused;
};
static_assert(sizeof(DbColorRecord) == 24 && offsetof(DbColorRecord, index) == 12);

}  // namespace qv
