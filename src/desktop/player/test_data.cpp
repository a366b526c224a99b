/*
 * Reads and writes fields in one block of bytes, laid out by the image's field table. A field
 * number and occurrence go through place, a group and repetition through group_place; both check
 * the range against the block before get, set, group_text or set_group touches it. Numbers lie in
 * the block as digits or binary without a decimal point, and travel outside it as long double.
 * Typed text enters by take_text, and text_of turns the stored value back into what is shown.
 */
#include "desktop/player/test_data.h"

#include <cmath>
#include <sstream>

#include "interfaces/text.h"

namespace qv::desktop {
namespace {

/// A signed field keeps its sign in the zone of its last digit: 0x40 more than the digit for a minus.
constexpr std::uint8_t negative_zone = 0x40;

// The stored digits have no decimal point: with 2 decimals, 12.34 is kept as 1234, so set
// multiplies by 100 and get divides by it.
long double scale(int decimals) {
    return std::pow(10.0L, decimals);
}

}  // namespace

// The default notation drops trailing zeros, so 12.50 gives "12.5"; the member text_of keeps the
// field's decimals instead.
std::string text_of(const TestValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    std::ostringstream out;
    out.precision(18);
    out << std::get<long double>(value);
    return out.str();
}

std::optional<long double> number_of_text(std::string_view text) {
    const std::string trimmed(trim(text));
    // Blank text counts as zero, so emptying a number field is accepted.
    if (trimmed.empty()) return 0.0L;
    std::istringstream in(trimmed);
    long double number = 0;
    in >> number;
    // Text must be used up to its end: "12 x" yields 12 but leaves the x unread, and is refused.
    if (in.fail() || !in.eof()) return std::nullopt;
    return number;
}

// The constructor has filled the block with spaces, which suits text; here the numeric fields get
// their zeros. The inner loop relies on set failing at the first occurrence that has no place.
void TestData::clear() {
    for (std::size_t number = 1; number <= image_.fields().size(); ++number) {
        if (!is_numeric(number)) continue;
        for (std::size_t occurrence = 1; set(number, 0.0L, occurrence); ++occurrence) {
        }
    }
}

bool TestData::is_numeric(std::size_t field) const {
    const ImageField* found = image_.field(field);
    return found && found->is_numeric();
}

// Gives the start, from 0, and the size. With position 11, a size of 5 and a parent group whose
// repetitions take 20 bytes, occurrence 3 starts at 10 + 2 * 20 = 50 and covers bytes 50 to 54.
// Only the direct parent's repetitions count; without a parent group, only occurrence 1 exists.
std::optional<std::pair<std::size_t, std::size_t>> TestData::place(std::size_t number, std::size_t occurrence) const {
    const ImageField* field = image_.field(number);
    if (!field || field->entry.type == ImageFieldType::group || occurrence == 0) return std::nullopt;
    std::size_t start = field->entry.position - 1;
    // Each group that repeats moves the occurrence on by the size of one of its repetitions.
    if (const ImageField* group = image_.field(field->entry.parent); group && occurrence > 1) {
        if (occurrence > group->entry.repeats_or_validation) return std::nullopt;
        start += (occurrence - 1) * group->entry.repetition_size;
    } else if (occurrence > 1) {
        return std::nullopt;
    }
    const std::size_t size = field->entry.size;
    // Positions count from 1, so a position of 0 has made start wrap round; it must be refused
    // before start is used.
    if (field->entry.position == 0 || !fits(bytes_.size(), start, size)) return std::nullopt;
    return std::pair{start, size};
}

bool TestData::is_group(std::size_t field) const {
    const ImageField* found = image_.field(field);
    return found && found->entry.type == ImageFieldType::group;
}

// Without a repetition the range is the group's whole size; with one, it is a single repetition.
// Repetition 2 of a group at position 11 with repetitions of 20 bytes starts at 30.
std::optional<std::pair<std::size_t, std::size_t>> TestData::group_place(std::size_t number,
                                                                         std::optional<std::size_t> repetition) const {
    if (!is_group(number)) return std::nullopt;
    const ImageFieldEntry& group = image_.field(number)->entry;
    std::size_t start = group.position - 1;
    std::size_t size = group.size;
    if (repetition) {
        // A repeat count of 0 is taken as 1, so repetition 1 can be asked for even then.
        const std::size_t repeats = std::max<std::size_t>(group.repeats_or_validation, 1);
        if (*repetition == 0 || *repetition > repeats) return std::nullopt;
        start += (*repetition - 1) * group.repetition_size;
        size = group.repetition_size;
    }
    if (group.position == 0 || !fits(bytes_.size(), start, size)) return std::nullopt;
    return std::pair{start, size};
}

std::optional<std::string> TestData::group_text(std::size_t group, std::optional<std::size_t> repetition) const {
    const auto where = group_place(group, repetition);
    if (!where) return std::nullopt;
    return std::string(as_text(ConstBytes(bytes_).subspan(where->first, where->second)));
}

// The bytes go in without a look at the fields inside the group, so a numeric field there may end
// up holding spaces or letters; get copes with these when it reads.
bool TestData::set_group(std::size_t group, std::string_view text, std::optional<std::size_t> repetition) {
    const auto where = group_place(group, repetition);
    if (!where) return false;
    copy_padded(as_bytes(text), Bytes(bytes_).subspan(where->first, where->second), ' ');
    return true;
}

std::optional<TestValue> TestData::get(std::size_t number, std::size_t occurrence) const {
    const auto where = place(number, occurrence);
    if (!where) return std::nullopt;
    const ConstBytes bytes = ConstBytes(bytes_).subspan(where->first, where->second);
    const ImageFieldEntry& entry = image_.field(number)->entry;
    const int decimals = entry.picture().decimals;

    switch (entry.type) {
    case ImageFieldType::numeric:
    case ImageFieldType::signed_numeric: {
        long double value = 0;
        bool negative = false;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            std::uint8_t digit = bytes[i];
            // Only the last byte can carry the sign. In "12t" the t is 0x74, which is '4' plus
            // 0x40, so a signed field without decimals reads as -124.
            if (i + 1 == bytes.size() && entry.type == ImageFieldType::signed_numeric && digit >= '0' + negative_zone) {
                negative = true;
                digit = static_cast<std::uint8_t>(digit - negative_zone);
            }
            // A byte that is no digit counts as 0 but still takes up its place, so "1 2" reads as
            // 102.
            value = value * 10 + (digit >= '0' && digit <= '9' ? digit - '0' : 0);
        }
        return (negative ? -value : value) / scale(decimals);
    }
    case ImageFieldType::binary:
    case ImageFieldType::native_binary: {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // A binary field has its highest byte first, a native one its lowest: 300 is 01 2C in
            // the first and 2C 01 in the second.
            const std::size_t at = entry.type == ImageFieldType::binary ? i : bytes.size() - 1 - i;
            value = value << 8 | bytes[at];
        }
        return static_cast<long double>(value) / scale(decimals);
    }
    default: return std::string(as_text(bytes));
    }
}

// The place and the kind of value are checked before the first write, which is why a refusal
// leaves the block as it was. A number is not turned into text here, nor text into a number;
// take_text does the latter.
bool TestData::set(std::size_t number, const TestValue& value, std::size_t occurrence) {
    const auto where = place(number, occurrence);
    if (!where) return false;
    const Bytes bytes = Bytes(bytes_).subspan(where->first, where->second);
    const ImageField& field = *image_.field(number);
    const ImageFieldEntry& entry = field.entry;

    if (!field.is_numeric()) {
        const auto* text = std::get_if<std::string>(&value);
        if (!text) return false;
        copy_padded(as_bytes(*text), bytes, ' ');
        return true;
    }
    const auto* number_value = std::get_if<long double>(&value);
    if (!number_value) return false;
    const bool negative = *number_value < 0 && entry.type != ImageFieldType::numeric;
    // Rounds to the nearest unit of the last decimal, since a product such as 12.34 * 100 may come
    // out just below 1234 and a plain cast would lose a unit.
    auto whole = static_cast<std::uint64_t>(std::llround(std::fabs(*number_value) * scale(entry.picture().decimals)));

    if (entry.type == ImageFieldType::binary || entry.type == ImageFieldType::native_binary) {
        for (std::size_t i = 0; i < bytes.size(); ++i, whole >>= 8) {
            const std::size_t at = entry.type == ImageFieldType::binary ? bytes.size() - 1 - i : i;
            bytes[at] = static_cast<std::uint8_t>(whole);
        }
        return true;
    }
    // Fills from the right: in four bytes 42 becomes "0042", and 12345 keeps its last digits,
    // "2345".
    for (std::size_t i = bytes.size(); i-- > 0; whole /= 10) bytes[i] = static_cast<std::uint8_t>('0' + whole % 10);
    // The sign goes on after the digits are written, because it changes the last of them: -124
    // ends in 0x34 + 0x40 = 0x74.
    if (negative && !bytes.empty()) bytes.back() = static_cast<std::uint8_t>(bytes.back() + negative_zone);
    return true;
}

// The field's kind picks the form of the value, as set refuses a number for a text field and text
// for a numeric one.
bool TestData::set_ticked(std::size_t field, bool ticked, std::size_t occurrence) {
    if (is_numeric(field)) return set(field, ticked ? 1.0L : 0.0L, occurrence);
    return set(field, std::string(ticked ? "1" : "0"), occurrence);
}

bool TestData::blank(std::size_t field, std::size_t occurrence) {
    if (is_numeric(field)) return set(field, 0.0L, occurrence);
    return set(field, std::string(), occurrence);
}

// Text loses the padding that fills up its field; a number shows as many decimals as its picture
// has, so 12.5 with 2 decimals gives "12.50".
std::string TestData::text_of(std::size_t field, std::size_t occurrence) const {
    const auto value = get(field, occurrence);
    if (!value) return {};
    if (const auto* text = std::get_if<std::string>(&*value)) return std::string(trim_right(*text));
    const int decimals = image_.field(field)->entry.picture().decimals;
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(decimals);
    out << std::get<long double>(*value);
    return out.str();
}

bool TestData::take_text(std::size_t field, const std::string& text, std::size_t occurrence) {
    if (!is_numeric(field)) return set(field, text, occurrence);
    const auto number = number_of_text(text);
    return number && set(field, *number, occurrence);
}

}  // namespace qv::desktop
