/*
 * Decides which master fields suit a control, by filter or by the type of its picture, and
 * converts field references and list lines to text. The functions keep no state. A good reference
 * survives a trip through parse() and text(), apart from upper case and blanks.
 */
#include "painter/properties/fields/field_types.h"

namespace qv::painter {
namespace {

constexpr std::uint16_t object_reference_size = 4;

std::string subscripted(std::string_view name, std::uint32_t subscript) {
    return std::string(name) + '(' + std::to_string(subscript) + ')';
}

}  // namespace

bool passes(const DbPmfaRecord& field, FieldFilter filter) {
    switch (filter) {
    case FieldFilter::numeric: return is_decimal(field.type) || is_binary(field.type);
    case FieldFilter::alphanumeric: return field.type == FieldType::alphanumeric;
    case FieldFilter::object_reference:
        // The type alone is not enough: an object reference of another size is turned away.
        return field.type == FieldType::object_reference && field.size == object_reference_size;
    default: return is_decimal(field.type) || holds_characters(field.type);
    }
}

bool fits(PicItemType picture, FieldType field) {
    switch (picture) {
    case PicItemType::alphanumeric:
    case PicItemType::alphanumeric_justified:
    // Justified and edited pictures ask for the same field type as the plain picture of their
    // class.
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

std::string list_line(const MasterField& field) {
    const FieldTypeRow* const row = field_type_row(field.record.type);
    std::string line = std::string(field.name.first(longest_name)) + ' ';
    // A type without a row leaves just the name and a blank. An object reference shows its code
    // but no length.
    if (!row || row->type == FieldType::object_reference) return line.append(row ? row->code : "");

    // The length is in characters, not bytes: a size of 20 at 2 bytes per character is listed as
    // 10.
    line += std::string(Text<3>(row->code).padded()) + std::to_string(field.record.size / row->bytes_per_character);
    return field.record.decimals == 0 ? line : line + '.' + std::to_string(field.record.decimals);
}

FieldReference FieldReference::parse(std::string_view text) {
    text = trim(text);
    if (!text.ends_with(')')) return {to_upper(text)};
    const std::size_t open = text.rfind('(');
    // Without an opening parenthesis the whole text, closing one included, is kept as the name.
    if (open == std::string_view::npos) return {to_upper(text), bad_subscript};
    // For "AMOUNT(3)" the parenthesis is at 6 of 9 characters, which leaves 9 - 6 - 2 = 1
    // character, the "3". Text that is no number becomes 0, and 0 is then marked bad because a
    // stored 0 means no subscript.
    const std::uint32_t number = parse_number(text.substr(open + 1, text.size() - open - 2)).value_or(0);
    return {to_upper(trim(text.substr(0, open))), number == 0 ? bad_subscript : number};
}

std::string FieldReference::text() const {
    return subscript == 0 ? name : subscripted(name, subscript);
}

}  // namespace qv::painter
