// The definition of a master field or a group, as `db-pmfa` takes and gives it.
#pragma once

#include "interfaces/fields.h"

namespace qv {

/// The store numbers some of these differently.
enum class FieldType : std::uint8_t {
    none = 0,
    alphanumeric = 1,
    alphabetic = 2,
    numeric = 3,
    binary = 4,
    signed_numeric = 5,
    native_binary = 6,
    national = 10,
    double_byte = 11,
    object_reference = 15,
    group = 254,
    data_only = 255,  ///< No field, but a few bytes that keep their place among the fields.
};

/// Whether the size counts digits, to which the decimal places are added.
constexpr bool is_decimal(FieldType type) {
    return type == FieldType::numeric || type == FieldType::signed_numeric;
}

constexpr bool is_binary(FieldType type) {
    return type == FieldType::binary || type == FieldType::native_binary;
}

constexpr bool holds_characters(FieldType type) {
    return type == FieldType::alphanumeric || type == FieldType::alphabetic || type == FieldType::national ||
           type == FieldType::double_byte;
}

/// One bit for each `ValidationKind`.
enum class ValidationBit : std::uint8_t { marker = 1, values = 2, pattern = 4, selector = 8, named_rule = 16 };

inline constexpr std::size_t longest_data_only_record = 128;

struct DbPmfaRecord {
    FieldType type = FieldType::none;
    BigEndian<std::uint16_t> size;  ///< Bytes; for a decimal field its integer digits; for a group its repeat count.
    std::uint8_t decimals = 0;
    std::uint8_t has_validation = 0;        ///< Out.
    Flags<ValidationBit> validation_kinds;  ///< Out, and meaningful only with `has_validation`.
    Reserved<10> reserved;
};
static_assert(sizeof(DbPmfaRecord) == 16);

}  // namespace qv
