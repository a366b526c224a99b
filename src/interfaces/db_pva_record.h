// One kind of check on a master field's value, as `db-pva` takes and gives it. The database understands the table of
// values; the other kinds it keeps as bytes for the run-time.
#pragma once

#include "interfaces/fields.h"

namespace qv {

enum class ValidationKind : std::uint8_t {
    none = 0,
    marker = 1,      ///< No data.
    values = 2,      ///< A table of values and ranges.
    pattern = 3,     ///< 38 bytes.
    selector = 4,    ///< 1 byte.
    all = 5,         ///< Only for removing.
    nothing = 6,     ///< Only for reading: asks whether the field has any validation.
    named_rule = 7,  ///< 260 bytes.
};

struct ValidationHead {
    BigEndian<std::uint16_t> length;  ///< In the run-time image: of this head and its data.
    ValidationKind kind = ValidationKind::none;
    Reserved<3> before_count;
    BigEndian<std::uint16_t> value_count;
    Reserved<1> after_count;
};
static_assert(sizeof(ValidationHead) == 9);

/// Characters for a field that holds characters; for any other, a big-endian signed 64-bit number comes first.
using ValidationValue = std::array<std::uint8_t, 20>;

struct ValueTableEntry {
    enum class Kind : std::uint8_t { none = 0, range = 1, single = 2 };

    Kind kind = Kind::none;
    ValidationValue first{};
    ValidationValue last{};
};
static_assert(sizeof(ValueTableEntry) == 41);

inline constexpr std::size_t most_validation_values = 30;

struct DbPvaRecord {
    ValidationHead head;
    std::array<ValueTableEntry, most_validation_values> values{};

    /// The other kinds keep their data where the table would be.
    Bytes data() { return bytes_of(values); }
    ConstBytes data() const { return bytes_of(values); }
};
static_assert(sizeof(DbPvaRecord) == 1239);

}  // namespace qv
