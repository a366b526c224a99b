#include "store/model/font_table.h"

namespace qv::store {
namespace {

constexpr std::uint16_t short_entry_version = 1;
constexpr std::uint16_t image_version = 2;

bool is_named(const Text<16>& name) {
    return !name.blank() && name.padded().find_first_not_of('\0') != std::string_view::npos;
}

}  // namespace

void FontTable::load(ConstBytes image) {
    const std::uint16_t version = version_of(image);
    require(version == image_version || version == short_entry_version, FsiStatus::font_image);
    load_entries(image, version == image_version ? sizeof(StoredFontEntry) : offsetof(StoredFontEntry, unused),
                 first_font_style);
}

ByteBuffer FontTable::image() const {
    return image_as(image_version);
}

unsigned FontTable::add(const DbFontRecord& wanted, ConstBytes face) {
    if (!is_named(wanted.style_name) && is_style_of(wanted.index, wanted, face)) {
        (*this)[wanted.index].style_name = wanted.style_name;
        return wanted.index;
    }

    const unsigned found = search(wanted, face, false);
    if (found != 0 && !is_named(wanted.style_name)) {
        (*this)[found].style_name = wanted.style_name;
        return found;
    }

    // A redefined style loses the platform's own font that it stood for; a new one has what the request gives.
    const unsigned index = found != 0 ? found : first_free();
    put({.use_count = found != 0 ? (*this)[found].use_count.value() : 0,
         .index = static_cast<std::uint8_t>(index),
         .point_size = wanted.point_size,
         .attributes = wanted.attributes,
         .style_name = wanted.style_name,
         .platform = found != 0 ? std::uint8_t{0} : wanted.platform,
         .platform_value = found != 0 ? 0U : wanted.platform_value.value()},
        face);
    return index;
}

void FontTable::remove(unsigned index) {
    require(index >= first_font_style && (*this)[index].use_count == 0, FsiStatus::font_in_use);
    erase(index);
}

unsigned FontTable::search(const DbFontRecord& wanted, ConstBytes face, bool named_styles_match) {
    const bool by_name = is_named(wanted.style_name);
    unsigned found = 0;
    for (unsigned index = first_font_style; index <= highest(); ++index) {
        Entry& entry = (*this)[index];
        // Nobody could ask for such a style again, so its place is taken back.
        if (entry.use_count == 0 && entry.style_name.blank()) entry.index = 0;
        if (!entry.in_use()) continue;

        if (by_name) {
            if (entry.style_name == wanted.style_name) return index;
        } else if (found == 0 && (named_styles_match || !is_named(entry.style_name)) &&
                   entry.point_size == wanted.point_size && entry.attributes == wanted.attributes &&
                   entry.has_text(face)) {
            found = index;
        }
    }
    return found;
}

bool FontTable::is_style_of(unsigned index, const DbFontRecord& wanted, ConstBytes face) {
    if (index < first_font_style || index > highest()) return false;
    const Entry& entry = (*this)[index];
    return entry.in_use() && entry.point_size == wanted.point_size && entry.attributes == wanted.attributes &&
           entry.has_text(face);
}

unsigned FontTable::first_free() {
    for (unsigned index = first_font_style; index <= last_index; ++index) {
        if (!(*this)[index].in_use()) return index;
    }
    throw Refusal{FsiStatus::font_full};
}

}  // namespace qv::store
