// All the checks on one master field, and the blob in which they are stored.
#pragma once

#include "interfaces/db_failure.h"
#include "interfaces/db_pmfa_record.h"
#include "interfaces/db_pva_record.h"

namespace qv::database {

struct ValidationKindInfo {
    ValidationKind kind;
    ValidationBit bit;
    std::size_t data_length;  ///< Behind its head. For the table of values, that of one entry.
};

/// In the order of the blob's flags and of its data.
inline constexpr std::array<ValidationKindInfo, 5> validation_kinds{{
    {ValidationKind::marker, ValidationBit::marker, 0},
    {ValidationKind::pattern, ValidationBit::pattern, 38},
    {ValidationKind::selector, ValidationBit::selector, 1},
    {ValidationKind::values, ValidationBit::values, sizeof(ValueTableEntry)},
    {ValidationKind::named_rule, ValidationBit::named_rule, 260},
}};

/// Null for `all`, `nothing` and numbers that are no kind.
const ValidationKindInfo* find_validation_kind(ValidationKind kind);

class Validation {
public:
    /// The length of a blob that has every kind and a full table.
    static constexpr std::size_t longest_blob = 1590;

    static DbResult<Validation> parse(ConstBytes blob);
    /// What the blob's flags claim, whether or not the rest is sound.
    static Flags<ValidationBit> kinds_in(ConstBytes blob);
    ByteBuffer pack() const;

    /// The kind's head and data; empty when the kind is absent.
    ConstBytes get(const ValidationKindInfo& kind) const { return checks_[position_of(kind)]; }
    /// Takes as much of the record as the kind has. A table must not claim more entries than the record holds.
    void set(const ValidationKindInfo& kind, const DbPvaRecord& record);
    void clear(const ValidationKindInfo& kind) { checks_[position_of(kind)].clear(); }

private:
    static std::size_t position_of(const ValidationKindInfo& kind) {
        return static_cast<std::size_t>(&kind - validation_kinds.data());
    }

    std::array<ByteBuffer, validation_kinds.size()> checks_;
};

}  // namespace qv::database
