/*
 * Works out which numbers an entry field accepts and how it writes them. NumberPicture::of starts
 * from the limits of the data field and lets read_edited or read_plain narrow them to what the
 * picture also allows. Typed text passes check before value_of turns it into a number. On the way
 * back digits_of splits a number into digit strings, which typed_form joins plainly and
 * edited_form first fits to the places of the picture. For an edited picture an EditedLayout then
 * writes position after position, carrying along whether a significant digit or the point has been
 * passed.
 */
#include "desktop/player/number_picture.h"

#include <cmath>

#include "interfaces/pic_parse_block.h"
#include "interfaces/text.h"

namespace qv::desktop {
namespace {

using Symbol = PictureSymbol;
namespace descriptor = picture_descriptor;

constexpr int widest_binary_digits = 19;

bool is_point(Symbol symbol) {
    return symbol == Symbol::decimal_point || symbol == Symbol::assumed_point;
}

bool is_floating_kind(Symbol symbol) {
    return symbol == Symbol::currency || symbol == Symbol::plus || symbol == Symbol::minus;
}

/// The integer digits that a field can hold whole.
int field_integer_digits(const ImageFieldEntry& field) {
    const auto picture = field.picture();
    // Zoned fields state their digits; the other types are measured by their size in bytes.
    if (field.type == ImageFieldType::numeric || field.type == ImageFieldType::signed_numeric) return picture.digits;
    // A binary field of n bytes holds every number of as many digits as 2^(8n) - 1 has, less one.
    const int bytes = std::min<int>(static_cast<int>(field.size), 8);
    const long double largest = std::pow(2.0L, 8 * bytes);
    // Two bytes give 2^16 = 65536, whose logarithm is about 4.8, so 4 digits are certain to fit;
    // with 2 decimals, 2 of them are left for the integer part.
    const int digits = std::min(static_cast<int>(std::floor(std::log10(largest))), widest_binary_digits);
    return std::max(digits - picture.decimals, 0);
}

// Leading zeros do not count against the limit: "007" has one digit, while "000" and empty text
// have none.
int significant_integer_digits(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? 0 : static_cast<int>(digits.size() - first);
}

/// Lays a number out through an edit picture, a position at a time from the left. Leading zeros give way to blanks
/// or asterisks, and so do the insertions among them; a floating symbol takes the last place that they left, just
/// before the first digit that shows.
class EditedLayout {
public:
    /// `integers` and `fraction` hold a digit for each of the picture's places; `fill` stands in for what leading
    /// zeros suppress.
    EditedLayout(std::string integers, std::string fraction, bool negative, char fill, NumberSigns signs)
        : integers_(std::move(integers)),
          fraction_(std::move(fraction)),
          negative_(negative),
          fill_(fill),
          signs_(signs) {}

    // Takes the next digit from the integer or the decimal string. A zero is suppressed only
    // before the point, before any significant digit and under a symbol other than nine; a nine
    // therefore ends suppression even when its digit is 0.
    void digit(Symbol symbol) {
        const char digit = after_point_ ? fraction_[next_decimal_++] : integers_[next_integer_++];
        const bool leading = !after_point_ && !significant_ && digit == '0' && symbol != Symbol::nine;
        significant_ = significant_ || !leading;
        // Each suppressed place of a floating string moves the mark on to itself. With "$$$9.99"
        // and 12.5 the digits are 012 and 50: the first $ notes place 0, the suppressed 0 moves it
        // to place 1, and the result is " $12.50".
        if (leading && is_floating_kind(symbol)) floating_at_ = shown_.size();
        shown_ += leading ? (symbol == Symbol::asterisk ? '*' : ' ') : digit;
        if (!leading && is_floating_kind(symbol) && !floating_) floating_ = mark(symbol);
    }

    /// A position that takes no digit; `floating_place` for the first symbol of a floating string.
    void symbol(Symbol symbol, bool floating_place) {
        // The insertion character is whichever of comma and point does not serve as the decimal
        // point.
        const char insertion = signs_.decimal_point == ',' ? '.' : ',';
        switch (symbol) {
        // The point ends suppression, so zeros after it are shown: .05 keeps its 0.
        case Symbol::decimal_point:
            after_point_ = true;
            significant_ = true;
            shown_ += signs_.decimal_point;
            break;
        // An assumed point switches to the decimals as a written one does, but adds no character.
        case Symbol::assumed_point: after_point_ = significant_ = true; break;
        case Symbol::insertion: shown_ += significant_ ? insertion : fill_; break;
        case Symbol::blank: shown_ += significant_ ? ' ' : fill_; break;
        case Symbol::zero: shown_ += significant_ ? '0' : fill_; break;
        case Symbol::slash: shown_ += significant_ ? '/' : fill_; break;
        // Two blanks stand in for the letters when the number is not negative, which keeps the
        // width the same.
        case Symbol::credit: shown_ += negative_ ? "CR" : "  "; break;
        case Symbol::debit: shown_ += negative_ ? "DB" : "  "; break;
        default:
            if (floating_place) {
                // The mark is only noted here and a blank holds its place, because later
                // suppressed zeros may still move it to the right.
                floating_at_ = shown_.size();
                floating_ = mark(symbol);
                shown_ += ' ';
            } else {
                shown_ += mark(symbol);
            }
        }
    }

    // Writes the floating mark last, once its final place is known, and overwrites a blank, so the
    // width does not change. It moves the text out, hence the call on an rvalue: the layout is
    // used up afterwards.
    std::string text() && {
        if (floating_ && floating_at_) shown_[*floating_at_] = *floating_;
        return std::move(shown_);
    }

private:
    /// What a sign or currency position shows.
    char mark(Symbol symbol) const {
        // A plus position always shows a sign, a minus position only that of a negative number.
        if (symbol == Symbol::currency) return signs_.currency;
        if (symbol == Symbol::plus) return negative_ ? '-' : '+';
        return negative_ ? '-' : ' ';
    }

    std::string integers_;
    std::string fraction_;
    bool negative_;
    char fill_;
    NumberSigns signs_;
    std::string shown_;
    std::optional<std::size_t> floating_at_;
    std::optional<char> floating_;
    bool significant_ = false;  ///< Past the leading zeros, or past the point.
    bool after_point_ = false;
    std::size_t next_integer_ = 0;
    std::size_t next_decimal_ = 0;
};

}  // namespace

// Anything but a comma leaves the point as the decimal sign, and a currency sign that is not above
// a blank leaves the dollar.
NumberSigns NumberSigns::of(const ImageHeader& header) {
    NumberSigns signs;
    if (header.decimal_point == ',') signs.decimal_point = ',';
    if (header.currency_sign > ' ') signs.currency = header.currency_sign;
    return signs;
}

// The field's limits have to be in place before a picture is read, since both readers take the
// smaller of the two. A picture of another class, or one that a reader gives up on, leaves the
// field's limits standing and the number in its typed form.
NumberPicture NumberPicture::of(const ImageFieldEntry& field, std::uint8_t picture_class, ConstBytes picture,
                                NumberSigns signs) {
    NumberPicture made;
    made.signs_ = signs;
    made.field_decimals_ = field.picture().decimals;
    made.integer_digits_ = field_integer_digits(field);
    made.decimals_ = made.field_decimals_;
    // Only a zoned field keeps a sign; the player stores a binary one as it is, without.
    made.takes_sign_ = field.type == ImageFieldType::signed_numeric;
    if (picture_class == number_of(PicItemType::numeric_edited)) made.read_edited(picture);
    if (picture_class == number_of(PicItemType::numeric)) made.read_plain(picture);
    return made;
}

void NumberPicture::read_edited(ConstBytes picture) {
    if (picture.empty()) return;
    blank_when_zero_ = (picture[0] & descriptor::kind_bits) == descriptor::numeric_blank_when_zero;
    // The first byte holds the number of runs less one. The count is cut to the bytes that follow,
    // so a picture that ends early is not read past its end.
    const std::size_t runs = std::min<std::size_t>((picture[0] & descriptor::run_count_bits) + 1U, picture.size() - 1);
    std::vector<Position> positions;
    for (const std::uint8_t run : picture.subspan(1, runs)) {
        const Symbol symbol = symbol_of_run(run);
        const int count = length_of_run(run);
        // The positions are still local at this point, so positions_ stays empty and edited_form
        // falls back to the typed form.
        if (symbol == Symbol::scaling) return;  // a picture that scales its number is shown plain
        if (symbol == Symbol::credit || symbol == Symbol::debit) {
            positions.push_back({symbol});
            continue;
        }
        // A point is entered once whatever length its run has; other symbols get a position for
        // each repetition.
        for (int i = 0; i < (is_point(symbol) ? 1 : count); ++i) positions.push_back({symbol});
    }

    // A sign or currency symbol that stands more than once floats: its first place shows no digit.
    for (const Symbol kind : {Symbol::currency, Symbol::plus, Symbol::minus}) {
        // In "$$$9" the first $ becomes the floating place and the other two take digits, as the
        // nine does. A lone $ or sign stays fixed and takes none.
        if (std::ranges::count(positions, kind, &Position::code) < 2) continue;
        std::ranges::find(positions, kind, &Position::code)->floating_place = true;
    }
    bool after_point = false;
    bool has_sign = false;
    for (Position& position : positions) {
        const Symbol symbol = position.code;
        if (is_point(symbol)) after_point = true;
        if (symbol == Symbol::plus || symbol == Symbol::minus || symbol == Symbol::credit || symbol == Symbol::debit) {
            has_sign = true;
        }
        // This needs floating_place from the loop above: without it the first symbol of a floating
        // string would count as a digit, and the picture would seem to hold one more integer
        // digit.
        position.digit = symbol == Symbol::nine || symbol == Symbol::suppress || symbol == Symbol::asterisk ||
                         (is_floating_kind(symbol) && !position.floating_place &&
                          std::ranges::count(positions, symbol, &Position::code) > 1);
        // "Z,ZZZ,ZZ9.99" comes to 7 integer and 2 decimal places.
        if (position.digit) ++(after_point ? picture_decimals_ : picture_integers_);
    }
    positions_ = std::move(positions);
    // What may be typed is limited by field and picture together, while picture_integers_ and
    // picture_decimals_ keep the picture's own places, which edited_form has to fill completely.
    integer_digits_ = std::min(integer_digits_, picture_integers_);
    decimals_ = std::min(decimals_, picture_decimals_);
    // A picture without any sign symbol could not show a minus, so none is accepted.
    takes_sign_ = takes_sign_ && has_sign;
}

void NumberPicture::read_plain(ConstBytes picture) {
    using namespace descriptor;
    // Returning early leaves zero_filled_ false, and with it the typed form in use.
    if (picture.size() < 2 || picture[0] < first_positions || picture[0] >= first_positions + most_digits) return;
    const int positions = picture[0] - first_positions + 1;
    const int scale = (picture[1] & point_bits) - point_bias;
    // A scale outside this range would make the number of decimal or integer places negative. Five
    // positions with a scale of 2 give 3 integer and 2 decimal places.
    if (scale < 0 || scale > positions) return;
    integer_digits_ = std::min(integer_digits_, positions - scale);
    decimals_ = std::min(decimals_, scale);
    takes_sign_ = takes_sign_ && (picture[1] & unsigned_item) == 0;
    zero_filled_ = true;
    picture_integers_ = positions - scale;
    picture_decimals_ = scale;
}

// Tests in a fixed order: sign, characters, integer digits, decimals; the first failure is the
// answer. Empty text, a lone sign and, where decimals are allowed, a lone point all pass, because
// they may be the start of a number.
NumberRefusal NumberPicture::check(std::string_view typed) const {
    std::string_view text = trim(typed);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        if (!takes_sign_) return NumberRefusal::no_sign;
        text.remove_prefix(1);
    }
    const auto point = text.find(signs_.decimal_point);
    const std::string_view integers = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto only_digits = [](std::string_view part) {
        return std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    // A second point ends up in the fraction and is refused here as not being a digit.
    if (!only_digits(integers) || !only_digits(fraction)) return NumberRefusal::not_a_number;
    if (significant_integer_digits(integers) > integer_digits_) return NumberRefusal::too_many_digits;
    const bool has_point = point != std::string_view::npos;
    // Decimals are counted as typed, trailing zeros included, so "1.500" is refused where two are
    // allowed. Without decimals even "12." is refused, though nothing follows its point.
    if (static_cast<int>(fraction.size()) > decimals_ || (has_point && decimals_ == 0)) {
        return NumberRefusal::too_many_decimals;
    }
    return NumberRefusal::none;
}

std::optional<long double> NumberPicture::value_of(std::string_view typed) const {
    if (check(typed) != NumberRefusal::none) return std::nullopt;
    std::string text(trim(typed));
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.erase(0, 1);
    // A point alone, with or without a sign before it, is not yet a number.
    if (text == std::string(1, signs_.decimal_point)) return std::nullopt;
    // The sign has been removed from text by now, so only typed can tell blank input, which is
    // zero, from a lone sign, which has no value yet.
    if (text.empty()) return typed.find_first_of("-+") == std::string_view::npos ? std::optional(0.0L) : std::nullopt;

    long double value = 0;
    long double step = 1;
    bool after_point = false;
    // Since check has passed, only digits and at most one point are left. "12.5" runs through 1
    // and 12, then adds 5 times 0.1.
    for (const char c : text) {
        if (c == signs_.decimal_point) {
            after_point = true;
            continue;
        }
        if (after_point) {
            step /= 10;
            value += (c - '0') * step;
        } else {
            value = value * 10 + (c - '0');
        }
    }
    return negative ? -value : value;
}

// Scales by the field's decimals and rounds, which also removes the small error that value_of
// leaves in its binary fractions. With 2 decimals 1234.5 becomes 123450 and splits into "1234" and
// "50". The sign is dropped; callers add it.
std::pair<std::string, std::string> NumberPicture::digits_of(long double value) const {
    constexpr long double beyond_every_field = 1e19L;
    // The cap keeps the number within the range of unsigned long long; converting a larger one
    // would be undefined.
    const long double whole =
        std::min(std::round(std::fabs(value) * std::pow(10.0L, field_decimals_)), beyond_every_field - 1);
    std::string digits = std::to_string(static_cast<unsigned long long>(whole));
    if (static_cast<int>(digits.size()) <= field_decimals_) {
        // Pads so that one integer digit is always there: 0.05 with 2 decimals gives "5", then
        // "005", and splits into "0" and "05".
        digits.insert(0, static_cast<std::size_t>(field_decimals_) - digits.size() + 1, '0');
    }
    const std::size_t integers = digits.size() - static_cast<std::size_t>(field_decimals_);
    return {digits.substr(0, integers), digits.substr(integers)};
}

std::string NumberPicture::typed_form(long double value) const {
    auto [integers, fraction] = digits_of(value);
    // decimals_ never exceeds the field's decimals, so this only cuts, without rounding again.
    fraction.resize(static_cast<std::size_t>(decimals_), '0');
    // The sign is decided after the cut: -0.004 shown with two decimals reads "0.00", not "-0.00".
    const bool negative = value < 0 && (integers.find_first_not_of('0') != std::string::npos ||
                                        fraction.find_first_not_of('0') != std::string::npos);
    std::string text = (negative ? "-" : "") + integers;
    if (!fraction.empty()) text += signs_.decimal_point + fraction;
    return text;
}

std::string NumberPicture::edited_form(long double value) const {
    if (positions_.empty() && !zero_filled_) return typed_form(value);
    auto [integers, fraction] = digits_of(value);
    const bool zero =
        integers.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
    const bool negative = value < 0 && !zero;
    // The picture takes the low integer digits and the high decimals.
    const auto places = static_cast<std::size_t>(picture_integers_);
    // Three places turn 12345 into "345" and 7 into "007". EditedLayout indexes both strings
    // without a range check, so each must have exactly as many digits as the picture has places.
    integers = integers.size() > places ? integers.substr(integers.size() - places)
                                        : std::string(places - integers.size(), '0') + integers;
    fraction.resize(static_cast<std::size_t>(picture_decimals_), '0');
    if (positions_.empty()) {
        // A picture of nines only shows every digit place, and a sign before them where it has one.
        std::string shown = (negative && takes_sign_ ? "-" : "") + integers;
        if (!fraction.empty()) shown += signs_.decimal_point + fraction;
        return shown;
    }

    const bool suppressed_throughout =
        std::ranges::none_of(positions_, [](const Position& p) { return p.code == Symbol::nine; });
    // One asterisk anywhere makes it the fill for suppressed insertions too: "*,**9" shows 5 as
    // "****5".
    const bool asterisks =
        std::ranges::any_of(positions_, [](const Position& p) { return p.code == Symbol::asterisk; });
    if (blank_when_zero_ && zero) return std::string(positions_.size(), ' ');

    EditedLayout layout(std::move(integers), std::move(fraction), negative, asterisks ? '*' : ' ', signs_);
    for (const Position& position : positions_) {
        if (position.digit) {
            layout.digit(position.code);
        } else {
            layout.symbol(position.code, position.floating_place);
        }
    }
    std::string shown = std::move(layout).text();
    // The point ends suppression, so "ZZ.ZZ" lays zero out as "  .00"; a picture without a nine is
    // blanked as a whole here instead.
    if (zero && suppressed_throughout && !asterisks) return std::string(shown.size(), ' ');
    return shown;
}

}  // namespace qv::desktop
