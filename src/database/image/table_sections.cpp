#include "database/image/table_sections.h"

namespace qv::database {
namespace {

std::uint32_t end_of(const ByteBuffer& image) {
    return static_cast<std::uint32_t>(image.size());
}

ImageFontEntry entry_of(const StoredFont& font, std::uint32_t face_offset) {
    constexpr std::uint32_t monospaced = 0x4;
    using Pitch = ImageFontEntry::Pitch;
    ImageFontEntry entry{.in_use = 1,
                         .attributes = font.record.attributes,
                         .pitch = (font.record.attributes & monospaced) != 0 ? Pitch::monospaced : Pitch::proportional,
                         .point_size = font.record.point_size,
                         .face_length = static_cast<std::uint16_t>(font.face.size()),
                         .face = face_offset};
    copy_padded(bytes_of(font.record.style_name), bytes_of(entry.style_name));
    return entry;
}

}  // namespace

DbResult<std::vector<StoredFont>> font_styles(StoreClient& store) {
    std::vector<StoredFont> styles;
    auto font = store.next_font();
    for (; font; font = store.next_font(font->record.index)) styles.push_back(*font);
    if (font.error() != FsiStatus::no_font) return DbFailure::of(font.error());
    return styles;
}

DbOutcome append_color_section(StoreClient& store, ByteBuffer& image, ImageHeader& header) {
    const auto count = store.highest_color();
    if (!count || *count == 0) return outcome_of(count.error());
    header.colors = end_of(image);
    image.resize(image.size() + *count * sizeof(ImageColorEntry));

    auto color = store.next_color();
    for (; color && color->record.index <= *count; color = store.next_color(color->record.index)) {
        *view_as<ImageColorEntry>(image, header.colors + (color->record.index - 1) * sizeof(ImageColorEntry)) = {
            color->record.attributes, static_cast<std::uint16_t>(color->name.size()), end_of(image),
            color->record.value};
        append(image, as_bytes(color->name));
    }
    return color.error() == FsiStatus::no_color ? Done{} : outcome_of(color.error());
}

DbOutcome append_font_section(StoreClient& store, ByteBuffer& image, ImageHeader& header) {
    const auto styles = font_styles(store);
    if (!styles || styles->empty()) return outcome_of(styles);
    header.fonts = end_of(image);
    header.font_count = static_cast<std::uint8_t>(styles->back().record.index - first_font_style + 1);
    image.resize(image.size() + header.font_count * sizeof(ImageFontEntry));

    for (const StoredFont& font : *styles) {
        const std::size_t place = font.record.index - first_font_style;
        *view_as<ImageFontEntry>(image, header.fonts + place * sizeof(ImageFontEntry)) = entry_of(font, end_of(image));
        append(image, as_bytes(font.face));
    }
    return Done{};
}

}  // namespace qv::database
