/*
 * Translates the error that `picparse` left in a block into the rule to tell the person. Most
 * codes stand for one rule each, but an illegal picture can have many causes, so the text is read
 * again to find the refused symbol and what stands before it. The symbol is found from the block's
 * error position, so the block must hold the result for this same text.
 */
#include "painter/picture/picture_fault.h"

#include <cctype>

namespace qv::painter {
namespace {

/// The letters and signs that a picture is written in; the currency sign is the block's own.
constexpr std::string_view picture_symbols = "X9SV.PZ-+*B0/,CDRANG";

char upper(char c) {
    // A negative char would be undefined for toupper, hence the inner cast.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

/// A scan reads one character ahead, so it stands after the symbol that it refused, and after that symbol's count.
std::string_view refused_symbol(std::string_view text, std::size_t position, bool& counted) {
    // For 99S9 the position is 4, past the S, so 99S is kept and its last character is the symbol.
    std::string_view read = text.substr(0, std::min(text.size(), position > 0 ? position - 1 : 0));
    counted = read.ends_with(')') && read.find('(') != std::string_view::npos;
    // 9S(2) loses its count here and leaves 9S.
    if (counted) read = read.substr(0, read.rfind('('));
    if (read.empty()) return {};
    const char last = upper(read.back());
    const bool pair = read.size() >= 2 && ((last == 'R' && upper(read[read.size() - 2]) == 'C') ||
                                           (last == 'B' && upper(read[read.size() - 2]) == 'D'));
    // The view must point into `text`: `rule_of_illegal` finds what stands before the symbol from
    // the distance between the two pointers.
    return read.substr(read.size() - (pair ? 2 : 1));
}

bool has(std::string_view text, char symbol) {
    return std::ranges::any_of(text, [symbol](char c) { return upper(c) == symbol; });
}

// The first rule that fits is given, so the narrow ones come before `out_of_place`. The symbol
// must not be empty.
PictureRule rule_of_illegal(std::string_view text, std::string_view symbol, bool counted, const PicParseBlock& block) {
    const char decimal_point = block.decimal_point == ',' ? ',' : '.';
    const std::string_view before = text.substr(0, symbol.data() - text.data());
    const char first = upper(symbol.front());
    if (symbol.size() == 1 && first != static_cast<char>(block.currency_sign) &&
        picture_symbols.find(first) == std::string_view::npos)
        return PictureRule::not_a_symbol;
    // Before the rules of place, or S(2) would be told as a sign that is not first.
    if (counted && (first == 'S' || first == 'V' || first == decimal_point)) return PictureRule::no_count;
    if (first == 'V' || first == decimal_point) {
        // In 9V9V9 the second V has 9V9 before it. A V with no point before it, as in XV9, goes on
        // to `out_of_place`.
        if (has(before, 'V') || before.find(decimal_point) != std::string_view::npos) return PictureRule::one_point;
    }
    if (first == 'S') return PictureRule::sign_first;
    if ((first == 'C' || first == 'D') && symbol.size() == 1) return PictureRule::credit_debit;
    if (symbol.size() == 2 && counted) return PictureRule::no_count;
    if ((first == '+' && has(before, '-')) || (first == '-' && has(before, '+'))) return PictureRule::one_sign_kind;
    if ((first == 'Z' && has(before, '*')) || (first == '*' && has(before, 'Z'))) return PictureRule::one_fill_kind;
    const bool wide = first == 'N' || first == 'G';
    if ((wide && (has(before, 'X') || has(before, 'A') || has(before, first == 'N' ? 'G' : 'N'))) ||
        ((first == 'X' || first == 'A') && (has(before, 'N') || has(before, 'G'))))
        return PictureRule::wide_letters_alone;
    return PictureRule::out_of_place;
}

}  // namespace

std::optional<PictureFault> picture_fault(std::string_view text, const PicParseBlock& block) {
    switch (block.error_code) {
    case PicError::none: return std::nullopt;
    case PicError::justified_not_allowed: return PictureFault{PictureRule::justified};
    case PicError::blank_when_zero_not_allowed: return PictureFault{PictureRule::blank_when_zero};
    case PicError::too_many_digits: return PictureFault{PictureRule::too_many_digits};
    case PicError::too_complex: return PictureFault{PictureRule::too_complex};
    case PicError::factor_too_large: return PictureFault{PictureRule::count_too_large};
    case PicError::factor_zero: return PictureFault{PictureRule::count_zero};
    case PicError::factor_not_closed: return PictureFault{PictureRule::count_not_closed};
    case PicError::item_too_large: return PictureFault{PictureRule::too_large};
    case PicError::illegal_picture: break;
    }
    // Without a space or semicolon `find_first_of` gives npos, the largest value, and the whole
    // text stays.
    text = text.substr(0, std::min(text.find_first_of(" ;"), text.size()));
    // Found at the end of the scan, these are faults of the whole picture.
    const bool holds_a_character =
        std::ranges::any_of(
            text, [](char c) { return std::string_view("9XANGZ*+-").find(upper(c)) != std::string_view::npos; }) ||
        (block.currency_sign != 0 && text.find(static_cast<char>(block.currency_sign)) != std::string_view::npos);
    if (!holds_a_character) return PictureFault{PictureRule::no_position};
    const bool graphic = has(text, 'G') && !std::ranges::any_of(text, [](char c) {
                             return std::string_view("GB()0123456789").find(upper(c)) == std::string_view::npos;
                         });
    bool counted = false;
    const std::string_view symbol = refused_symbol(text, block.error_position, counted);
    // G/G is taken symbol by symbol and fails only in the scan's last check, with the position
    // past the text, so the whole picture is at fault and no symbol is named.
    if (has(text, 'G') && !graphic && block.error_position > text.size())
        return PictureFault{PictureRule::graphic_only};
    if (symbol.empty()) return PictureFault{PictureRule::no_position};
    return PictureFault{rule_of_illegal(text, symbol, counted, block), std::string(symbol)};
}

}  // namespace qv::painter
