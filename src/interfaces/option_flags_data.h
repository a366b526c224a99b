// The data block that `qvenvvar`, the dialog of a screenset's run-time options, shares with its screen.
#pragma once

#include "interfaces/fields.h"

namespace qv {

inline constexpr std::string_view option_flags_screenset = "qvenvvar";
inline constexpr std::uint32_t option_flags_data_block_version = 13;

enum class OptionFlagsEvent : std::uint16_t { none = 0, ok = 2, cancel = 3, help = 4 };

/// Each is 0 or 1. The first is the highest bit of the header's byte.
using OptionGroup = std::array<std::uint8_t, 8>;

struct OptionFlagsData {
    OptionGroup first_group{};
    OptionGroup second_group{};
    std::uint8_t number_on = 0;
    OptionGroup third_group{};   ///< A flag here counts only with the one in its place in the first group.
    OptionGroup fourth_group{};  ///< Likewise with the second.
    Text<2> number = "00";
    BigEndian<OptionFlagsEvent> event;
    Reserved<4> after_event;
};
static_assert(sizeof(OptionFlagsData) == 41);

}  // namespace qv
