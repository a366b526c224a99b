/*
 * Converts between the packed bytes of a text list and a vector of items, where each item is a
 * 16-byte header followed directly by its characters.
 */
#include "interfaces/text_list.h"

namespace qv {

std::optional<std::vector<TextItem>> parse_text_list(ConstBytes bytes) {
    std::vector<TextItem> items;
    while (!bytes.empty()) {
        const auto header = load<TextHeader>(bytes);
        // Empty input never gets here and yields an empty list, not nullopt.
        if (!header || !fits(bytes.size(), sizeof(TextHeader), header->length)) return std::nullopt;
        items.push_back({*header, std::string(as_text(bytes.subspan(sizeof(TextHeader), header->length)))});
        bytes = bytes.subspan(sizeof(TextHeader) + header->length);
    }
    return items;
}

ByteBuffer encode_text_list(std::span<const TextItem> items) {
    ByteBuffer bytes;
    for (const TextItem& item : items) {
        // The length field is one byte, so a text of 300 characters is written as its first 255.
        const std::string_view text = std::string_view(item.text).substr(0, UINT8_MAX);
        TextHeader header = item.header;
        header.length = static_cast<std::uint8_t>(text.size());
        append_record(bytes, header);
        append(bytes, as_bytes(text));
    }
    return bytes;
}

}  // namespace qv
