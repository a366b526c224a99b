/*
 * Turns font records into one-byte indexes and back. Indexes below `first_font_style` are answered
 * from `built_in`; the others go to the store, whose table may have changed since an index was
 * handed out. Lookups that fail therefore end at the default font, except in `index_of`, which
 * passes the store's error on.
 */
#include "formeditor/core/fonts.h"

namespace qv::formeditor {
namespace {

/// By index.
constexpr std::array built_in{FontFlag::system_default, FontFlag::system_monospaced, FontFlag::system_proportional};
// Indexes below `first_font_style` are used on the array unchecked, so the two must agree.
static_assert(built_in.size() == first_font_style);

std::optional<std::uint8_t> built_in_index(FontFlags flags) {
    FontFlags telling{FontFlag::system_default, FontFlag::system_proportional, FontFlag::bold, FontFlag::italic,
                      FontFlag::underline};
    // The monospaced flag tells nothing when the modifier flag is set with it, so it is then left
    // out of the comparison.
    telling.set(FontFlag::system_monospaced, !flags.has(FontFlag::system_modifier));
    for (std::size_t index = 0; index < built_in.size(); ++index) {
        // Flags outside `telling` are ignored, but those in it must match exactly: proportional
        // alone gives 2, while proportional with bold gives nothing and goes to the font table.
        if ((flags & telling) == FontFlags(built_in[index])) return static_cast<std::uint8_t>(index);
    }
    return std::nullopt;
}

}  // namespace

Outcome<std::uint8_t> Fonts::index_of(const Lat2FontRecord& font, const Text<16>& style_name) {
    if (const auto index = built_in_index(font.flags)) return *index;
    const auto entry = store_.add_font(
        {.point_size = font.size.value(), .attributes = font.flags.bits(), .style_name = style_name}, font.face());
    if (!entry) return passed_on(entry.error());
    return entry->index;
}

void Fonts::choose(const Lat2FontRecord& font, const Text<16>& style_name) {
    chosen_ = font;
    style_name_ = style_name;
}

std::uint8_t Fonts::for_new_control() {
    // If the store cannot enter the font, the object is still made, with the default.
    return index_of(chosen_, style_name_).value_or(default_font);
}

std::uint8_t Fonts::take_for_new_text() {
    const std::uint8_t index = for_new_control();
    add_use(index);
    return index;
}

void Fonts::use(const Lat2FontRecord& font) {
    if (gui_.fonts.set_current(font) != Lat2Status::ok) gui_.fonts.set_current(record_of(default_font));
}

void Fonts::give(GuiHandle object, const Lat2FontRecord& font) {
    if (gui_.fonts.set(object, font) != Lat2Status::ok) gui_.fonts.set(object, record_of(default_font));
}

void Fonts::add_use(std::uint8_t index) {
    // Built-in fonts have no entry in the table, so there is nothing to count.
    if (index >= first_font_style) store_.add_font_use(index);
}

void Fonts::drop_use(std::uint8_t index) {
    if (index >= first_font_style) store_.drop_font_use(index);
}

std::uint8_t Fonts::known(std::uint8_t index) const {
    return index < first_font_style || store_.font(index) ? index : default_font;
}

Lat2FontRecord Fonts::record_of(std::uint8_t index) const {
    if (index < first_font_style) return Lat2FontRecord::of(built_in[index]);
    const auto font = store_.font(index);
    // This recursion ends at once, as the default's index is a built-in one.
    if (!font) return record_of(default_font);
    return Lat2FontRecord::of(FontFlags::from_bits(font->record.attributes), font->face, font->record.point_size);
}

}  // namespace qv::formeditor
