/*
 * Reads a picture symbol by symbol in a single pass and gathers it in `picture_`. For each symbol
 * `classify` settles the class from the state so far, counts digits and refuses mixed kinds;
 * `scan` then tests that class against those already seen; `record` adds its positions and, once a
 * symbol needs it, its run. `classify` changes the counts before the symbol is accepted, but a
 * refusal ends the scan and gives out no picture. The state is never reset, so a scanner serves
 * for one scan.
 */
#include "painter/picture/picture_scanner.h"

#include <utility>

namespace qv::picture {
namespace {

constexpr SymbolClasses positionless_classes{SymbolClass::operational_sign, SymbolClass::assumed_point,
                                             SymbolClass::scaling_after_digits, SymbolClass::scaling_before_digits};

constexpr bool is_sign(char c) {
    return c == '+' || c == '-';
}

constexpr SymbolCode code_of_sign(char sign) {
    return sign == '+' ? SymbolCode::plus : SymbolCode::minus;
}

}  // namespace

void Picture::normalise_prefix(std::uint64_t length) {
    // `right_of_point` is also set by a real decimal point, and `record` calls this with that
    // point already in `seen`: for 99.9 the prefix is two nines and no V.
    const bool point_is_assumed = right_of_point && !seen.has(SymbolClass::decimal_point);
    if (point_is_assumed && seen.has(SymbolClass::scaling_before_digits)) {
        normalised.append(SymbolCode::scaling, scaling);
        normalised.append(SymbolCode::nine, length);
    } else if (point_is_assumed && scaling == 0) {
        // For 9(3)V99 and a length of 5 this gives three nines, the point and two nines.
        normalised.append(SymbolCode::nine, length - scale);
        normalised.append(SymbolCode::assumed_point, 1);
        normalised.append(SymbolCode::nine, scale);
    } else {
        // A 9 beside letters is coded as a character. With no Ps the second call has a count of 0
        // and adds nothing.
        normalised.append(seen.has(SymbolClass::character) ? SymbolCode::character : SymbolCode::nine, length);
        normalised.append(SymbolCode::scaling, scaling);
    }
}

Result<Picture, PicError> PictureScanner::scan() {
    while (!reader_.at_end()) {
        const auto symbol = reader_.next();
        if (!symbol) return symbol.error();

        // Classifying comes before the test of `seen`, as it can take an earlier sign or currency
        // symbol out of that set.
        const MaybeRun run = classify(*symbol);
        if (!run || !picture_.seen.has_only(allowed_before(run->symbol_class))) return PicError::illegal_picture;
        if (const PicError error = record(*run); error != PicError::none) return error;
    }

    // P, S, V and insertions do not set this, nor does a lone sign or currency symbol, so a single
    // + is refused.
    if (!has_data_position_) return PicError::illegal_picture;
    // `allowed_before` treats G like any other letter and so lets G9 and G/G by; they are caught
    // here.
    if (picture_.wide_letter == 'G' && !picture_.seen.has_only({SymbolClass::character, SymbolClass::blank})) {
        return PicError::illegal_picture;
    }
    return picture_;
}

PictureScanner::MaybeRun PictureScanner::classify(Symbol symbol) {
    if (symbol.character == decimal_point_) return point(symbol, SymbolClass::decimal_point, SymbolCode::decimal_point);

    switch (symbol.character) {
    case '9': return nine(symbol);
    case 'X':
    case 'A':
    case 'N':
    case 'G': return character(symbol);
    case 'S':
        if (symbol.count != 1) return std::nullopt;
        return Run{SymbolClass::operational_sign, SymbolCode::operational_sign, 1};
    case 'V': return point(symbol, SymbolClass::assumed_point, SymbolCode::assumed_point);
    case 'P': return scaling(symbol);
    case 'Z':
    case '*': return suppression(symbol);
    case '+':
    case '-': return sign(symbol);
    case 'B': return Run{SymbolClass::blank, SymbolCode::blank, symbol.count};
    case '0': return Run{SymbolClass::zero, SymbolCode::zero, symbol.count};
    case '/': return Run{SymbolClass::slash, SymbolCode::slash, symbol.count};
    case '.':
    case ',': return Run{SymbolClass::insertion, SymbolCode::insertion, symbol.count};
    case 'C': return credit_debit(symbol, 'R', SymbolCode::credit);
    case 'D': return credit_debit(symbol, 'B', SymbolCode::debit);
    default: return symbol.character == currency_sign_ ? currency(symbol) : std::nullopt;
    }
}

PictureScanner::MaybeRun PictureScanner::nine(Symbol symbol) {
    has_data_position_ = picture_.holds_data = true;
    picture_.digits += symbol.count;
    picture_.nines += symbol.count;
    if (picture_.right_of_point) picture_.scale += symbol.count;
    return Run{SymbolClass::nine, SymbolCode::nine, symbol.count};
}

PictureScanner::MaybeRun PictureScanner::character(Symbol symbol) {
    // X and A mix with each other; N and G with no other letter.
    const char wide_letter = symbol.character == 'N' || symbol.character == 'G' ? symbol.character : '\0';
    if (picture_.seen.has(SymbolClass::character) && wide_letter != picture_.wide_letter) return std::nullopt;
    picture_.wide_letter = wide_letter;

    const bool alphabetic = symbol.character == 'A';
    has_data_position_ = true;
    (alphabetic ? picture_.alphabetic : picture_.holds_data) = true;
    return Run{SymbolClass::character, alphabetic ? SymbolCode::alphabetic : SymbolCode::character, symbol.count};
}

PictureScanner::MaybeRun PictureScanner::point(Symbol symbol, SymbolClass symbol_class, SymbolCode code) {
    if (symbol.count != 1) return std::nullopt;
    picture_.right_of_point = true;
    return Run{symbol_class, code, 1};
}

PictureScanner::MaybeRun PictureScanner::scaling(Symbol symbol) {
    picture_.digits += symbol.count;
    picture_.scaling += symbol.count;
    // In 99PPP the point is to the right of the Ps, in PPP99 to their left, so only the second
    // puts the digits that follow right of it.
    if (picture_.seen.has_any(digit_classes)) {
        return Run{SymbolClass::scaling_after_digits, SymbolCode::scaling, symbol.count};
    }
    picture_.right_of_point = true;
    return Run{SymbolClass::scaling_before_digits, SymbolCode::scaling, symbol.count};
}

PictureScanner::MaybeRun PictureScanner::suppression(Symbol symbol) {
    picture_.digits += symbol.count;
    // A Z after a floating string prolongs it: +++Z(2) is a floating string of five plus signs
    // with 4 digits.
    if (symbol.character == 'Z' && floating_ != 0) return floating({floating_, symbol.count});

    if (suppression_ != 0 && suppression_ != symbol.character) return std::nullopt;
    suppression_ = symbol.character;
    has_data_position_ = true;
    return Run{by_side(SymbolClass::suppression_left, SymbolClass::suppression_right),
               symbol.character == 'Z' ? SymbolCode::suppress : SymbolCode::asterisk, symbol.count};
}

PictureScanner::MaybeRun PictureScanner::sign(Symbol symbol) {
    const bool first = sign_ == 0;
    if (!first && sign_ != symbol.character) return std::nullopt;
    sign_ = symbol.character;

    // The first character of a floating string never shows a digit.
    picture_.digits += first ? symbol.count - 1 : symbol.count;
    // The second sign in -99- goes this way as well and is refused, since no 9 may stand before a
    // floating sign.
    if (!first || symbol.count > 1) return floating(symbol);

    const SymbolCode code = code_of_sign(symbol.character);
    if (picture_.seen.has_any(digit_classes)) return point(symbol, SymbolClass::trailing_sign, code);
    // -9 has a leading sign; in B-9 something stands before the sign but no digit, so it counts as
    // the start of a floating string.
    if (picture_.seen.empty()) return Run{SymbolClass::leading_sign, code, 1};
    return Run{by_side(SymbolClass::floating_sign_left, SymbolClass::floating_sign_right), code, 1};
}

PictureScanner::MaybeRun PictureScanner::currency(Symbol symbol) {
    const bool first = !std::exchange(has_currency_, true);
    picture_.digits += first ? symbol.count - 1 : symbol.count;
    if (!first || symbol.count > 1) return floating(symbol);

    // `has_only` is true of an empty set, so the symbol is fixed both at the start and after one
    // leading sign.
    if (picture_.seen.has_only({SymbolClass::leading_sign})) return Run{SymbolClass::currency, SymbolCode::currency, 1};
    if (picture_.right_of_point) return std::nullopt;
    return Run{SymbolClass::floating_currency_left, SymbolCode::currency, 1};
}

/// What looked like a single sign or currency symbol turns out to have begun this string.
PictureScanner::MaybeRun PictureScanner::floating(Symbol symbol) {
    floating_ = symbol.character;
    has_data_position_ = true;
    if (is_sign(symbol.character)) {
        // The earlier symbol keeps its position and its run, whose code is the same; only its
        // class has to go, since `allowed_before` admits no leading sign before a floating one.
        picture_.seen.remove(SymbolClass::leading_sign);
        picture_.seen.remove(SymbolClass::trailing_sign);
        return Run{by_side(SymbolClass::floating_sign_left, SymbolClass::floating_sign_right),
                   code_of_sign(symbol.character), symbol.count};
    }
    picture_.seen.remove(SymbolClass::currency);
    return Run{by_side(SymbolClass::floating_currency_left, SymbolClass::floating_currency_right), SymbolCode::currency,
               symbol.count};
}

PictureScanner::MaybeRun PictureScanner::credit_debit(Symbol symbol, char second_letter, SymbolCode code) {
    if (symbol.count != 1 || !reader_.accept(second_letter)) return std::nullopt;
    return Run{SymbolClass::credit_debit, code, 2};
}

PicError PictureScanner::record(const Run& run) {
    // `seen` must have the new symbol before `edited` and `normalise_prefix` look at it, while the
    // prefix's length must leave it out: at the slash of 99/99 that is 2.
    const std::uint64_t positions_before = picture_.positions;
    picture_.seen.add(run.symbol_class);
    if (!positionless_classes.has(run.symbol_class)) picture_.positions += run.count;

    NormalisedPicture& normalised = picture_.normalised;
    // Runs matter only to an edited item: A(600) overflows the 31 * 16 = 496 symbols that fit and
    // still passes, but A(600)B does not.
    const auto too_complex = [&] { return normalised.overflowed() && picture_.edited(); };
    if (normalised.empty()) {
        if (plain_classes.has(run.symbol_class) && !picture_.alphabetic) return PicError::none;
        if (picture_.seen.has_any(plain_classes)) picture_.normalise_prefix(positions_before);
        if (too_complex()) return PicError::too_complex;
    }

    if (picture_.positions > largest_item) return PicError::illegal_picture;
    normalised.append(run.code, run.count);
    return too_complex() ? PicError::too_complex : PicError::none;
}

}  // namespace qv::picture
