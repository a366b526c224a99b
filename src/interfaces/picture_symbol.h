// The symbols of an edited picture as the screenset run-time takes it: a byte for each run of one symbol, with the
// symbol's code in the high four bits and the run's length less one in the low four.
#pragma once

#include <cstdint>

namespace qv {

/// Where two symbols share a code, the item's type tells them apart.
enum class PictureSymbol : std::uint8_t {
    blank = 0,
    minus = 1,
    alphabetic = 1,
    plus = 2,
    zero = 3,
    nine = 4,
    currency = 5,
    suppress = 6,
    insertion = 7,
    character = 8,
    credit = 8,
    slash = 9,
    assumed_point = 10,
    debit = 11,
    scaling = 12,
    asterisk = 13,
    decimal_point = 14,
    operational_sign = 15,
};

}  // namespace qv
