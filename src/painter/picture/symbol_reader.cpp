/*
 * Walks a PICTURE string with a single index, handing out one symbol at a time with its repetition
 * count. Past the end of the text peek() yields blanks, so a string that runs out ends just like
 * one followed by a space.
 */
#include "painter/picture/symbol_reader.h"

namespace qv::picture {

bool SymbolReader::at_end() {
    if ((peek() == '.' || peek() == ',') && peek(1) == ' ') ++index_;
    return peek() == ' ' || peek() == ';';
}

Result<Symbol, PicError> SymbolReader::next() {
    Symbol symbol{peek()};
    ++index_;
    if (peek() != '(') return symbol;

    const auto factor = read_factor();
    if (!factor) return factor.error();
    symbol.count = *factor;
    return symbol;
}

bool SymbolReader::accept(char expected) {
    if (peek() != expected) return false;
    ++index_;
    return true;
}

char SymbolReader::peek(std::size_t ahead) const {
    const char c = index_ + ahead < text_.size() ? text_[index_ + ahead] : ' ';
    return c == currency_sign_ ? c : to_upper(c);
}

/// Starts on the opening parenthesis. A bad value is reported at its last digit.
Result<std::uint64_t, PicError> SymbolReader::read_factor() {
    constexpr std::uint64_t too_large = std::uint64_t{UINT32_MAX} + 1;
    std::uint64_t factor = 0;
    for (; is_digit(peek(1)); ++index_) {
        // Capped at 4294967296, one above the largest 32-bit value, so that a long run of digits
        // cannot wrap round to a small factor that looks valid.
        factor = std::min(too_large, factor * 10 + static_cast<std::uint64_t>(peek(1) - '0'));
    }
    if (factor == too_large) return PicError::factor_too_large;
    if (factor == 0) return PicError::factor_zero;

    ++index_;
    if (!accept(')')) return PicError::factor_not_closed;
    return factor;
}

}  // namespace qv::picture
