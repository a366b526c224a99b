#include "painter/properties/fields/field_types.h"

namespace qv::painter {
namespace {

constexpr std::uint16_t object_reference_size = 4;

struct TypeRow {
    FieldType type;
    std::string_view code;
    std::string_view symbol;
    unsigned bytes_per_character = 1;
};

constexpr TypeRow types[] = {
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

const TypeRow* row_of(FieldType type) {
    const auto row = std::ranges::find(types, type, &TypeRow::type);
    return row == std::end(types) ? nullptr : &*row;
}

std::string repeated(std::string_view symbol, unsigned count) {
    return std::string(symbol) + '(' + std::to_string(count) + ')';
}

}  // namespace

bool passes(const DbPmfaRecord& field, FieldFilter filter) {
    switch (filter) {
    case FieldFilter::numeric: return is_decimal(field.type) || is_binary(field.type);
    case FieldFilter::alphanumeric: return field.type == FieldType::alphanumeric;
    case FieldFilter::object_reference:
        return field.type == FieldType::object_reference && field.size == object_reference_size;
    default: return is_decimal(field.type) || holds_characters(field.type);
    }
}

bool fits(PicItemType picture, FieldType field) {
    switch (picture) {
    case PicItemType::alphanumeric:
    case PicItemType::alphanumeric_justified:
    case PicItemType::alphanumeric_edited: return field == FieldType::alphanumeric;
    case PicItemType::alphabetic:
    case PicItemType::alphabetic_justified:
    case PicItemType::alphabetic_edited: return field == FieldType::alphabetic;
    case PicItemType::numeric:
    case PicItemType::numeric_edited: return is_decimal(field);
    case PicItemType::national:
    case PicItemType::national_justified:
    case PicItemType::national_edited: return field == FieldType::national;
    case PicItemType::graphic:
    case PicItemType::graphic_edited: return field == FieldType::double_byte;
    }
    return false;
}

std::string picture_for(const DbPmfaRecord& field, char decimal_point) {
    const TypeRow* const row = row_of(field.type);
    if (!row) return {};
    std::string picture = field.type == FieldType::signed_numeric ? "-" : "";
    if (const unsigned length = field.size / row->bytes_per_character) picture += repeated(row->symbol, length);
    if (is_decimal(field.type) && field.decimals != 0) picture += decimal_point + repeated("9", field.decimals);
    return picture;
}

std::string list_line(const MasterField& field) {
    const TypeRow* const row = row_of(field.record.type);
    std::string line = std::string(field.name.first(longest_name)) + ' ';
    if (!row || row->type == FieldType::object_reference) return line.append(row ? row->code : "");

    line += std::string(Text<3>(row->code).padded()) + std::to_string(field.record.size / row->bytes_per_character);
    return field.record.decimals == 0 ? line : line + '.' + std::to_string(field.record.decimals);
}

FieldReference FieldReference::parse(std::string_view text) {
    text = trim(text);
    if (!text.ends_with(')')) return {to_upper(text)};
    const std::size_t open = text.rfind('(');
    if (open == std::string_view::npos) return {to_upper(text), bad_subscript};
    const std::uint32_t number = parse_number(text.substr(open + 1, text.size() - open - 2)).value_or(0);
    return {to_upper(trim(text.substr(0, open))), number == 0 ? bad_subscript : number};
}

std::string FieldReference::text() const {
    return subscript == 0 ? name : repeated(name, subscript);
}

}  // namespace qv::painter
