/*
 * Builds a field's picture from one table of types, whose rows give the symbol and the bytes that
 * each character takes.
 */
#include "interfaces/field_pictures.h"

#include <algorithm>

namespace qv {
namespace {

// Rows without a last value take one byte per character; with 2, a national field of 20 bytes
// becomes "N(10)".
constexpr FieldTypeRow types[] = {
    {FieldType::alphanumeric, "X", "X"},
    {FieldType::alphabetic, "A", "A"},
    {FieldType::numeric, "9", "9"},
    {FieldType::binary, "C", "9"},
    {FieldType::signed_numeric, "S", "9"},
    {FieldType::native_binary, "C5", "9"},
    {FieldType::national, "N", "N", 2},
    {FieldType::double_byte, "G", "G", 2},
    {FieldType::object_reference, "OBJ-REF", "9"},
};

std::string repeated(std::string_view symbol, unsigned count) {
    return std::string(symbol) + '(' + std::to_string(count) + ')';
}

}  // namespace

const FieldTypeRow* field_type_row(FieldType type) {
    const auto row = std::ranges::find(types, type, &FieldTypeRow::type);
    return row == std::end(types) ? nullptr : &*row;
}

// `size` gives only the places before the point, `decimals` those after it: a signed field with 7
// and 2 gives "-9(7).9(2)". A zero length drops its part, so 0 and 2 give "-.9(2)".
std::string picture_for(const DbPmfaRecord& field, char decimal_point) {
    const FieldTypeRow* const row = field_type_row(field.type);
    if (!row) return {};
    std::string picture = field.type == FieldType::signed_numeric ? "-" : "";
    if (const unsigned length = field.size / row->bytes_per_character) picture += repeated(row->symbol, length);
    if (is_decimal(field.type) && field.decimals != 0) picture += decimal_point + repeated("9", field.decimals);
    return picture;
}

}  // namespace qv
