// The short header that the store keeps for a screenset without looking into it.
#pragma once

#include "interfaces/fields.h"

namespace qv {

struct ScreensetHeader {
    static constexpr std::uint8_t usual_tag = 7;

    std::uint8_t tag = 0;
    Reserved<1> after_tag;
    BigEndian<std::uint16_t> x_units;
    BigEndian<std::uint16_t> y_units;
    BigEndian<std::uint16_t> second_x_units;
    BigEndian<std::uint16_t> second_y_units;
    Reserved<4> after_units;
    std::array<std::uint8_t, 2> image_values{};  ///< Each becomes a word of the run-time image's header.
    Reserved<1> before_decimal_point;
    char decimal_point = 0;
    char separator = 0;
    char currency_sign = 0;
    char after_currency_sign = 0;
};
static_assert(sizeof(ScreensetHeader) == 21 && offsetof(ScreensetHeader, decimal_point) == 17);

}  // namespace qv
