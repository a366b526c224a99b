// A numeric picture as the screenset run-time takes it, in the descriptor that the painter's picture check writes
// and the test run reads. An edited picture is a flags byte and a byte for each run of one symbol, with the symbol's
// code in the high four bits and the run's length less one in the low four.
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

inline constexpr unsigned run_symbol_shift = 4;
inline constexpr std::uint8_t run_length_bits = 0x0F;

constexpr PictureSymbol symbol_of_run(std::uint8_t run) {
    return PictureSymbol{static_cast<std::uint8_t>(run >> run_symbol_shift)};
}

constexpr int length_of_run(std::uint8_t run) {
    return (run & run_length_bits) + 1;
}

namespace picture_descriptor {

/// An edited item's flags byte: its kind in the high three bits, its number of runs less one in the low five.
inline constexpr std::uint8_t kind_bits = 0xE0;
inline constexpr std::uint8_t run_count_bits = 0x1F;
inline constexpr std::uint8_t numeric_edited = 0x60;
inline constexpr std::uint8_t numeric_blank_when_zero = 0x20;
inline constexpr std::uint8_t alphabetic_edited = 0xA0;
inline constexpr std::uint8_t alphanumeric_edited = 0xE0;

/// A plain numeric item: two bytes. The first holds its positions less one above `first_positions` (more digits
/// carry the point's overflow into it); the second the place of the point above `point_bias` in its low five bits,
/// with the sign's form above them, or `unsigned_item` for an item without a sign.
inline constexpr std::uint8_t first_positions = 0xA0;
inline constexpr std::uint8_t most_digits = 18;
inline constexpr std::uint8_t point_bias = 17;
inline constexpr std::uint8_t point_bits = 0x1F;
inline constexpr std::uint8_t unsigned_item = 0x80;

}  // namespace picture_descriptor

}  // namespace qv
