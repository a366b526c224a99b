// How a master field's type is written: its code in lists, the symbol of its picture, and the picture that shows
// the whole field, which a control bound to it starts with.
#pragma once

#include <string>
#include <string_view>

#include "interfaces/db_pmfa_record.h"

namespace qv {

struct FieldTypeRow {
    FieldType type;
    std::string_view code;
    std::string_view symbol;
    unsigned bytes_per_character = 1;
};

/// Null for a group or a data-only record.
const FieldTypeRow* field_type_row(FieldType type);

/// The picture that shows all of the field: "X(30)", "-9(7).9(2)". Empty for a group.
std::string picture_for(const DbPmfaRecord& field, char decimal_point = '.');

}  // namespace qv
