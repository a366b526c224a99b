// Blank-padded text fields, and the few operations that every such text needs. Texts are single bytes (Latin-1).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

constexpr std::string_view trim_right(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

constexpr std::string_view trim(std::string_view text) {
    text = trim_right(text);
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

/// The text before its first zero byte.
constexpr std::string_view before_nul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

/// Only a to z change, whatever the locale: names are hashed and stored in this form.
constexpr char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char to_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool is_letter(char c) {
    return to_upper(c) >= 'A' && to_upper(c) <= 'Z';
}

inline std::string to_upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = to_upper(c);
    return result;
}

inline std::string to_lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = to_lower(c);
    return result;
}

constexpr bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return to_upper(x) == to_upper(y); });
}

/// `N` characters, left-aligned and filled with blanks. It starts blank. A longer text is cut: where that would
/// change its meaning, as with a file name, ask `holds` first.
template <std::size_t N>
class Text {
public:
    static constexpr std::size_t width = N;

    constexpr Text() { characters_.fill(' '); }
    constexpr Text(std::string_view text) : Text() { std::copy_n(text.begin(), std::min(N, text.size()), data()); }
    constexpr Text(const char* text) : Text(std::string_view(text)) {}
    Text(const std::string& text) : Text(std::string_view(text)) {}

    static constexpr bool holds(std::string_view text) { return text.size() <= N; }

    /// The text without its padding.
    constexpr std::string_view view() const { return trim_right(padded()); }
    std::string str() const { return std::string(view()); }
    /// All `N` characters.
    constexpr std::string_view padded() const { return {characters_.data(), N}; }
    /// The first `length` characters, for a field whose length is kept beside it. Never more than `N`.
    constexpr std::string_view first(std::size_t length) const { return padded().substr(0, length); }
    constexpr bool blank() const { return view().empty(); }

    constexpr char* data() { return characters_.data(); }
    constexpr char& operator[](std::size_t index) { return characters_[index]; }
    constexpr char operator[](std::size_t index) const { return characters_[index]; }

    /// Trailing blanks do not count.
    constexpr bool operator==(std::string_view text) const { return view() == trim_right(text); }
    constexpr bool operator==(const char* text) const { return *this == std::string_view(text); }
    bool operator==(const std::string& text) const { return *this == std::string_view(text); }
    constexpr bool operator==(const Text&) const = default;

private:
    std::array<char, N> characters_;
};

}  // namespace qv
