/*
 * Turns a field's block of checks in the image into a list of inclusive ranges, then tests values
 * against that list or writes it out as text. Both sides of a comparison have one form: a whole
 * number scaled by the field's decimals, or text of a fixed length. Decimals and length are set as
 * the table is read, and the later calls depend on them.
 */
#include "desktop/player/valid_values.h"

#include <cmath>

#include "interfaces/db_pva_record.h"
#include "interfaces/text.h"

namespace qv::desktop {
namespace {

bool holds_characters(ImageFieldType type) {
    using enum ImageFieldType;
    return type == alphanumeric || type == alphabetic || type == national || type == double_byte;
}

/// The longest text that an item of a table holds.
constexpr std::size_t longest_text = sizeof(ValidationValue);

}  // namespace

ValidValues ValidValues::of(const TestImage& image, std::size_t number) {
    ValidValues valid;
    const ImageField* field = image.field(number);
    const ImageHeader& header = image.header();
    if (!field || field->entry.type == ImageFieldType::group || field->entry.repeats_or_validation == 0 ||
        header.validation == 0) {
        return valid;
    }
    const bool characters = holds_characters(field->entry.type);
    valid.decimals_ = characters ? 0 : field->entry.picture().decimals;
    valid.text_length_ = characters ? std::min<std::size_t>(field->entry.size, longest_text) : 0;
    const std::size_t value_length = characters ? valid.text_length_ : sizeof(std::int64_t);

    // The field's block: the number of its checks, then each behind its head, whose length takes in the head.
    const ConstBytes section = slice(image.bytes(), header.validation, header.validation_length);
    // The entry counts from 1, as 0 means no checks: 1 is the section's first byte.
    std::size_t at = field->entry.repeats_or_validation - 1;
    const auto checks = load<std::uint8_t>(section, at++);
    for (std::size_t i = 0; checks && i < *checks; ++i) {
        const auto head = load<ValidationHead>(section, at);
        // The length must cover the head, or the subtraction for the items would wrap. Damage
        // drops the choices read so far, so the field then takes any value.
        if (!head || head->length < sizeof *head || !fits(section.size(), at, head->length)) return {};
        if (head->kind != ValidationKind::values) {
            at += head->length;
            continue;
        }
        const ConstBytes items = section.subspan(at + sizeof *head, head->length - sizeof *head);
        const std::size_t item_length = 1 + value_length;
        for (std::size_t item = 0; item < head->value_count; ++item) {
            const std::size_t start = item * item_length;
            if (!fits(items.size(), start, item_length)) return {};
            const auto tag = static_cast<ImageValueTag>(items[start]);
            const ConstBytes bytes = items.subspan(start + 1, value_length);
            const Value value = characters ? Value(std::string(as_text(bytes)))
                                           : Value(std::int64_t{load_padded<BigEndian<std::int64_t>>(bytes)});
            // Items 18, 65 tagged as a range's last, and 70 give the choices 18 to 65 and 70 to
            // 70.
            if (tag == ImageValueTag::range_last && !valid.choices_.empty()) {
                valid.choices_.back().last = value;
            } else {
                valid.choices_.push_back({value, value});
            }
        }
        // The first table of values ends the search; checks behind it are not read.
        return valid;
    }
    return valid;
}

ValidValues::Value ValidValues::value_of(const TestValue& value) const {
    if (const auto* number = std::get_if<long double>(&value)) {
        // With 2 decimals, 12.34 becomes 1234, and 1.239 is rounded to 124.
        return static_cast<std::int64_t>(std::llround(*number * std::pow(10.0L, decimals_)));
    }
    std::string text = std::get<std::string>(value);
    // Pads or cuts to the length of the table's items: at length 4, "AB" gains two spaces and
    // "ABCDE" becomes "ABCD".
    text.resize(text_length_, ' ');
    return text;
}

bool ValidValues::takes(const TestValue& value) const {
    if (choices_.empty()) return true;
    const Value typed = value_of(value);
    return std::ranges::any_of(choices_, [&](const Choice& choice) {
        return typed.index() == choice.first.index() && choice.first <= typed && typed <= choice.last;
    });
}

std::string ValidValues::text_of(const Value& value) const {
    if (const auto* text = std::get_if<std::string>(&value)) return std::string(trim_right(*text));
    const std::int64_t number = std::get<std::int64_t>(value);
    std::string digits = std::to_string(number < 0 ? -number : number);
    const auto places = static_cast<std::size_t>(decimals_);
    if (places > 0) {
        // Keeps a digit before the point: 5 with 2 decimals becomes "005", then "0.05". The sign
        // is put on last, so the zeros stay behind it.
        if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, ".");
    }
    return number < 0 ? "-" + digits : digits;
}

std::string ValidValues::listed() const {
    std::string listed;
    for (const Choice& choice : choices_) {
        if (!listed.empty()) listed += ", ";
        listed += text_of(choice.first);
        if (choice.last != choice.first) listed += " to " + text_of(choice.last);
    }
    return listed;
}

}  // namespace qv::desktop
