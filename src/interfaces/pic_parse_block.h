// The block of `picparse`, which checks a COBOL PICTURE string and describes the item that it defines.
#pragma once

#include "interfaces/fields.h"

namespace qv {

enum class PicError : std::uint8_t {
    none = 0,
    justified_not_allowed = 11,
    blank_when_zero_not_allowed = 12,
    too_many_digits = 13,
    illegal_picture = 30,
    too_complex = 32,  ///< The normalised picture does not fit the descriptor.
    factor_too_large = 127,
    factor_zero = 142,
    factor_not_closed = 148,
    item_too_large = 166,
};

enum class PicItemType : std::uint8_t {
    numeric = 0,
    alphanumeric = 8,
    alphanumeric_justified = 9,
    alphabetic = 10,
    alphabetic_justified = 11,
    numeric_edited = 12,
    alphabetic_edited = 13,
    alphanumeric_edited = 14,
    national = 16,  ///< Symbol N.
    national_justified = 17,
    national_edited = 18,
    graphic = 19,  ///< Symbol G.
    graphic_edited = 20,
};

enum class PicSignOption : std::uint8_t {
    separate = 0x20,  ///< The operational sign takes a character position of its own.
    leading = 0x40,
};

struct PicParseBlock {
    std::uint8_t blank_when_zero = 0;  ///< Only 1 means yes.
    char decimal_point = '.';          ///< Anything but a comma means a period.
    std::uint8_t justified = 0;        ///< Only 1 means yes.
    char currency_sign = '$';
    Flags<PicSignOption> sign_options;  ///< With any other bit set, none counts.
    Text<32> string;

    PicError error_code = PicError::none;
    std::uint8_t error_position = 0;  ///< 1-based; usually the character after the fault.

    // Written only when the picture is accepted.
    BigEndian<std::uint16_t> item_size;
    PicItemType item_type = PicItemType::numeric;
    BigEndian<std::uint16_t> descriptor_length;
    /// Two bytes for a plain item; for an edited item a flags byte and the normalised picture.
    std::array<std::uint8_t, 32> descriptor{};
};
static_assert(sizeof(PicParseBlock) == 76 && offsetof(PicParseBlock, item_size) == 39);

}  // namespace qv
