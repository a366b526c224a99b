// Numbers kept as decimal digits, as dialogs and messages show them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "interfaces/text.h"

namespace qv {

/// The value of a text of digits, with blanks around it allowed. Nothing for any other text, or above 32 bits.
constexpr std::optional<std::uint32_t> parse_number(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (!is_digit(c)) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > UINT32_MAX) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

/// An unsigned number as `N` digits with leading zeros. It starts as 0, and keeps the low digits of a longer number.
template <std::size_t N>
class Digits {
public:
    static constexpr std::size_t width = N;

    constexpr Digits() : Digits(0) {}
    constexpr Digits(std::uint32_t value) {
        for (std::size_t i = N; i-- > 0; value /= 10) digits_[i] = static_cast<char>('0' + value % 10);
    }

    /// 0 when the field holds anything but a number.
    constexpr std::uint32_t value() const { return parse_number(view()).value_or(0); }
    constexpr operator std::uint32_t() const { return value(); }
    constexpr std::string_view view() const { return {digits_.data(), N}; }

private:
    std::array<char, N> digits_{};
};

}  // namespace qv
