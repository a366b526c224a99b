// What the run-time reports about the system it runs on. Programs choose features by these answers, and a screenset
// records them when it is saved. File names follow Linux whatever is reported here.
#pragma once

#include "interfaces/fields.h"

namespace qv {

enum class OsType : std::uint8_t {
    os2 = 0,
    dos = 1,
    windows = 5,
    unix_system = 0x80,
    unix_variant = 0x81,
    os2_32_bit = 0x82,
    windows_32_bit = 0x83,
};

/// The part of the answer that a screenset's header keeps.
struct OsDescription {
    OsType type = OsType::windows_32_bit;
    BigEndian<std::uint32_t> version = 4;
    std::uint8_t double_byte_support = 0;
    std::uint8_t character_coding = 0;
    BigEndian<std::uint16_t> country;
    BigEndian<std::uint16_t> code_page;
};
static_assert(sizeof(OsDescription) == 11);

/// The defaults are the product's answers, which turn on every feature that it has. Tests change them to reach the
/// other branches.
struct SystemInfo {
    OsDescription os;
    bool graphical_session = true;
    bool dynamic_memory = true;  ///< Recent files and dynamic menus depend on it.

    bool is_windows() const { return os.type == OsType::windows || os.type == OsType::windows_32_bit; }
    bool is_os2() const { return os.type == OsType::os2 || os.type == OsType::os2_32_bit; }
    bool is_unix() const { return os.type == OsType::unix_system || os.type == OsType::unix_variant; }
};

}  // namespace qv
