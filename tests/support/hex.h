// Bytes as text, so that a test states a format as a dump shows it and a failure is readable.
#pragma once

#include <string>

#include "interfaces/bytes.h"

namespace qv::test {

/// For example "A6 93".
inline std::string hex(ConstBytes bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) text += ' ';
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

/// The reverse of `hex`.
inline ByteBuffer from_hex(std::string_view text) {
    ByteBuffer bytes;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

}  // namespace qv::test
