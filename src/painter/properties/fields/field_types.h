// What the type of a master field means to a control that shows it.
#pragma once

#include "interfaces/field_pictures.h"
#include "interfaces/master_field.h"
#include "interfaces/pic_parse_block.h"

namespace qv::painter {

/// The fields that a kind of control can be bound to.
enum class FieldFilter { with_picture, numeric, alphanumeric, object_reference };

bool passes(const DbPmfaRecord& field, FieldFilter filter);
bool fits(PicItemType picture, FieldType field);

/// Its name, type and length, in columns.
std::string list_line(const MasterField& field);

/// "AMOUNT(3)", taken apart.
struct FieldReference {
    /// For one that is no number from 1 on, which no table is long enough for.
    static constexpr std::uint32_t bad_subscript = UINT32_MAX;

    static FieldReference parse(std::string_view text);
    std::string text() const;

    std::string name;
    std::uint32_t subscript = 0;  ///< 0 for none.
};

}  // namespace qv::painter
