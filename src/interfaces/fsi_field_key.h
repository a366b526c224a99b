// What the store knows of a master field or group of the data block, besides its name and place.
#pragma once

#include "interfaces/fields.h"

namespace qv {

enum class FieldRecordType : std::uint8_t {
    none = 0,
    field = 1,
    group = 2,
    data_only = 3,
    other_group = 4,  ///< Never created, but it counts as a group where one is in the way.
};

struct FieldDefinition {
    std::uint8_t type_code = 0;
    BigEndian<std::uint16_t> size;
    std::uint8_t decimals = 0;
};

struct GroupDefinition {
    BigEndian<std::uint16_t> repeats;  ///< Never 0.
    std::uint8_t level = 0;            ///< From 1. The store keeps it and does not return it.
    Reserved<1> unused;
};

struct FsiFieldKey {
    FieldRecordType type = FieldRecordType::none;  ///< Out only: the function says what is added.
    std::array<std::uint8_t, 4> definition{};

    static FsiFieldKey of(FieldDefinition field) { return {FieldRecordType::field, std::bit_cast<Raw>(field)}; }
    static FsiFieldKey of(GroupDefinition group) { return {FieldRecordType::group, std::bit_cast<Raw>(group)}; }
    FieldDefinition field() const { return std::bit_cast<FieldDefinition>(definition); }
    GroupDefinition group() const { return std::bit_cast<GroupDefinition>(definition); }

private:
    using Raw = std::array<std::uint8_t, 4>;
};
static_assert(sizeof(FsiFieldKey) == 5);

}  // namespace qv
