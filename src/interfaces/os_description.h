// The description of an operating system that the run-time gives and a screenset's header keeps.
#pragma once

#include "interfaces/fields.h"

namespace qv {

enum class OsType : std::uint8_t {
    os2 = 0,
    dos = 1,
    windows = 5,
    windows_variant = 0x0A,
    unix_system = 0x80,
    unix_variant = 0x81,
    os2_32_bit = 0x82,
    windows_32_bit = 0x83,
};

struct OsDescription {
    OsType type = OsType::windows_32_bit;
    BigEndian<std::uint32_t> version = 4;
    std::uint8_t double_byte_support = 0;
    std::uint8_t character_coding = 0;
    BigEndian<std::uint16_t> country;
    BigEndian<std::uint16_t> code_page;
};
static_assert(sizeof(OsDescription) == 11);

}  // namespace qv
