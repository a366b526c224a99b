// The static texts of a window, as the store keeps them in the window's extra block: each a header and its characters.
#pragma once

#include <string>

#include "interfaces/fields.h"

namespace qv {

struct TextHeader {
    BigEndian<std::int16_t> x;
    BigEndian<std::int16_t> y;  ///< Of the base line.
    std::uint8_t length = 0;
    Reserved<1> before_font;
    std::uint8_t font_index = 0;
    Reserved<1> after_font;
    BigEndian<std::uint16_t> text_number;  ///< In the text resource file; 0 for none.
    Reserved<6> unused;
};
static_assert(sizeof(TextHeader) == 16);

struct TextItem {
    TextHeader header;  ///< `encode_text_list` sets its length from the text.
    std::string text;
};

/// Nothing when the last item is cut short.
std::optional<std::vector<TextItem>> parse_text_list(ConstBytes bytes);
ByteBuffer encode_text_list(std::span<const TextItem> items);

}  // namespace qv
