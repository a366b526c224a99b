#include "store/functions/functions.h"

namespace qv::store {
namespace {

/// Callers of the font table may read this much of the face without looking at its length.
constexpr std::size_t blanked_face_length = 34;

void deliver_text(const Call& call, ConstBytes text, std::size_t blanked) {
    call.target(Area::third, text.size());
    copy_padded(text, slice(call.bytes(Area::third), 0, std::max(blanked, text.size())), ' ');
}

ConstBytes face_of(const Call& call, const DbFontRecord& record) {
    return call.source(Area::third, record.face_length);
}

FsiStatus add_font(FontTable& fonts, Call& call, DbFontRecord& record) {
    record.index = static_cast<std::uint8_t>(fonts.add(record, face_of(call, record)));
    record.use_count = fonts[record.index].use_count;
    return FsiStatus::ok;
}

FsiStatus read_font(FontTable& fonts, Call& call, DbFontRecord& record, unsigned index) {
    const FontTable::Entry& entry = fonts[index];
    if (!entry.in_use()) return FsiStatus::no_font;
    deliver_text(call, entry.text, blanked_face_length);
    record = {entry.index,     entry.text_length, entry.point_size, entry.attributes,
              entry.use_count, entry.style_name,  entry.platform,   entry.platform_value};
    return FsiStatus::ok;
}

unsigned wanted_font(FontTable& fonts, const Call& call, const DbFontRecord& record) {
    return record.index != 0 ? record.index : fonts.find(record, face_of(call, record));
}

enum class Styles { all, named_and_used };

unsigned font_after(FontTable& fonts, unsigned index, Styles styles) {
    if (index != 0 && index < first_font_style) return 0;
    while (++index <= fonts.highest()) {
        const FontTable::Entry& entry = fonts[index];
        if (entry.in_use() && (styles == Styles::all || (entry.use_count != 0 && !entry.style_name.blank())))
            return index;
    }
    return 0;
}

ConstBytes name_of(const Call& call, const DbColorRecord& record) {
    return call.source(Area::third, record.name_length);
}

FsiStatus add_color(ColorTable& colors, Call& call, DbColorRecord& record) {
    record.index = colors.add(record, name_of(call, record));
    record.use_count = colors[record.index].use_count;
    return FsiStatus::ok;
}

FsiStatus delete_color(ColorTable& colors, unsigned index) {
    if (index > ColorTable::last_index) return FsiStatus::color_index;
    return index != 0 && colors.release(index) ? FsiStatus::ok : FsiStatus::color_delete;
}

FsiStatus read_color(ColorTable& colors, Call& call, DbColorRecord& record, unsigned index) {
    if (index > ColorTable::last_index) return FsiStatus::color_index;
    const ColorTable::Entry& entry = colors[index];
    if (!entry.in_use()) return FsiStatus::no_color;
    deliver_text(call, entry.text, entry.text.size() + 1);
    record.use_count = entry.use_count;
    record.value = entry.value;
    record.attributes = entry.attributes;
    record.name_length = entry.text_length;
    record.index = index;
    return FsiStatus::ok;
}

unsigned wanted_color(ColorTable& colors, const Call& call, const DbColorRecord& record) {
    return record.index != 0 ? record.index.value() : colors.find(name_of(call, record));
}

unsigned color_after(ColorTable& colors, unsigned index) {
    while (index < ColorTable::last_index) {
        if (colors[++index].in_use() && colors[index].use_count != 0) return index;
    }
    return 0;
}

}  // namespace

FsiStatus font_function(FontTable& fonts, Call& call) {
    auto& record = call.output<DbFontRecord>();
    const unsigned index = record.index;
    switch (call.block.function) {
    case FsiFunction::font_add: return add_font(fonts, call, record);
    case FsiFunction::font_read: return read_font(fonts, call, record, wanted_font(fonts, call, record));
    case FsiFunction::font_next: return read_font(fonts, call, record, font_after(fonts, index, Styles::all));
    case FsiFunction::font_next_used:
        return read_font(fonts, call, record, font_after(fonts, index, Styles::named_and_used));
    case FsiFunction::font_delete: fonts.remove(index); break;
    case FsiFunction::font_get_count: record.use_count = fonts[index].use_count; break;
    case FsiFunction::font_set_count: fonts[index].use_count = record.use_count; break;
    case FsiFunction::font_add_use: fonts.add_use(index); break;
    case FsiFunction::font_drop_use: fonts.drop_use(index); break;
    default: return FsiStatus::bad_function;
    }
    return FsiStatus::ok;
}

FsiStatus color_function(ColorTable& colors, Call& call) {
    if (call.block.function == FsiFunction::color_get_length) {
        call.block.data_length = static_cast<std::uint16_t>(colors.highest());
        return FsiStatus::ok;
    }

    auto& record = call.output<DbColorRecord>();
    const unsigned index = record.index;
    switch (call.block.function) {
    case FsiFunction::color_add: return add_color(colors, call, record);
    case FsiFunction::color_delete: return delete_color(colors, index);
    case FsiFunction::color_read: return read_color(colors, call, record, wanted_color(colors, call, record));
    case FsiFunction::color_next: return read_color(colors, call, record, color_after(colors, index));
    case FsiFunction::color_get_count: record.use_count = colors[index].use_count; break;
    case FsiFunction::color_set_count: colors[index].use_count = record.use_count; break;
    case FsiFunction::color_add_use: colors.add_use(index); break;
    case FsiFunction::color_drop_use: colors.drop_use(index); break;
    default: return FsiStatus::bad_function;
    }
    return FsiStatus::ok;
}

}  // namespace qv::store
