/*
 * Measures and draws texts, and sets and looks up fonts and colours. Texts go out as an area
 * beside a record with their length, and the answer comes back in that record. Where the size of
 * an answer is unknown, as in `GuiFonts::sizes` and `GuiFonts::faces`, the same function is called
 * first for the amount and then for the data. `GuiFonts::set_current` affects what is measured
 * next, so it has to come before `cell`.
 */
#include "platform/clients/gui_texts.h"

#include "runtime/whole_files.h"

namespace qv {

GuiResult<TextExtent> GuiTexts::measure(GuiHandle window, std::string_view text) {
    GuiText area(text);
    const auto record =
        gui_.query(Lat2Function::measure_text, window, Lat2TextRecord{.text_length = area.length()}, area);
    if (!record) return record.error();
    // No x was given, so the right edge of the text serves as its width.
    return TextExtent{record->right, record->ascent, record->descent};
}

GuiResult<int> GuiTexts::fit(GuiHandle window, int x, std::string_view text) {
    GuiText area(text);
    const auto record =
        gui_.query(Lat2Function::fit_text, window, Lat2TextRecord{.x = x, .text_length = area.length()}, area);
    if (!record) return record.error();
    // The length goes in as that of the whole text and comes back as the part that fits: of 20
    // characters, 12 may remain.
    return int{record->text_length};
}

Lat2Status GuiTexts::draw(GuiHandle window, GuiPoint base_line, std::string_view text) {
    GuiText area(text);
    Lat2TextRecord record{.x = base_line.x, .y = base_line.y, .text_length = area.length()};
    return gui_.call(Lat2Function::draw_text, window, bytes_of(record), area);
}

Lat2Status GuiTexts::erase(GuiHandle window, GuiPoint base_line) {
    Lat2TextRecord record{base_line.x, base_line.y};
    return gui_.call(Lat2Function::erase_text, window, bytes_of(record));
}

Lat2Status GuiFonts::set_current(Lat2FontRecord font) {
    return gui_.call(Lat2Function::set_current_font, GuiHandle::none, bytes_of(font));
}

Lat2Status GuiFonts::set(GuiHandle object, Lat2FontRecord font) {
    return gui_.call(Lat2Function::set_font, object, bytes_of(font));
}

Lat2Status GuiFonts::reset(GuiHandle object) {
    return gui_.call(Lat2Function::reset_font, object);
}

GuiResult<GuiSize> GuiFonts::cell() {
    const auto font = gui_.query<Lat2FontRecord>(Lat2Function::font_cell, GuiHandle::none);
    if (!font) return font.error();
    return GuiSize{font->character_width, font->character_height};
}

std::optional<Lat2FontRecord> GuiFonts::find(Lat2FontRecord wanted) {
    // The count goes in as the number of records offered, one, and comes back as the number found.
    // So 0 means no such font, and a failed call is treated alike.
    wanted.count = 1;
    const auto found = gui_.query(Lat2Function::find_font, GuiHandle::none, wanted);
    if (!found || found->count == 0) return std::nullopt;
    return *found;
}

std::vector<Lat2FontRecord> GuiFonts::sizes(std::string_view face) {
    auto wanted = Lat2FontRecord::of({FontFlag::fixed_sizes, FontFlag::scalable}, face);
    const auto counted = gui_.query(Lat2Function::list_font_sizes, GuiHandle::none, wanted);
    // Beyond this point there is at least one record, which `fonts.front()` below relies on.
    if (!counted || counted->count == 0) return {};

    wanted.count = counted->count;
    // The second call is given nothing but this area, so the request must lie in it. Filling the
    // vector with copies of `wanted` puts face, flags and count into the first record, where the
    // answers then overwrite them.
    std::vector<Lat2FontRecord> fonts(wanted.count, wanted);
    // A vector's elements lie side by side, so the first one's address and the total size cover
    // them all.
    const Bytes area(bytes_of(fonts.front()).data(), fonts.size() * sizeof(Lat2FontRecord));
    if (gui_.call(Lat2Function::list_font_sizes, GuiHandle::none, area) != Lat2Status::ok) return {};
    return fonts;
}

std::vector<std::string> GuiFonts::faces() {
    using Length = Native<std::uint32_t>;
    // A failed first query counts as length 0. The second query still runs, and its failure gives
    // an empty list.
    const Length length = gui_.query<Length>(Lat2Function::list_font_faces, GuiHandle::none).value_or(0);
    auto area = GuiText::room_for(length);
    if (!gui_.query(Lat2Function::list_font_faces, GuiHandle::none, length, area)) return {};

    // The faces arrive as one text with a line for each.
    const std::string text = area.first(length);
    const auto lines = split_lines(text);
    return {lines.begin(), lines.end()};
}

GuiResult<GuiColour> GuiColours::find(std::string_view name) {
    // The record has 8 bits for the name's length, so the name is cut to 255 first. A length of
    // 300 would otherwise turn into 44.
    GuiText text(name.substr(0, UINT8_MAX));
    const Lat2ColourRecord wanted{.name_length = static_cast<std::uint8_t>(text.length())};
    auto colour = gui_.query(Lat2Function::find_colour, GuiHandle::none, wanted, text);
    // Finding is followed by realising, which starts from the record just found and gives the
    // colour that is returned. It is skipped after a failure, so the one check below serves both
    // calls.
    if (colour) colour = gui_.query(Lat2Function::realise_colour, GuiHandle::none, *colour, text);
    if (!colour) return colour.error();
    return colour->colour.value();
}

Lat2Status GuiColours::set(GuiHandle object, ColourRole role, GuiColour colour) {
    // The count says how many pairs follow in the next area, here one.
    Native<std::uint16_t> count = 1;
    Lat2ColourPair pair{role, colour};
    return gui_.call(Lat2Function::set_colour, object, bytes_of(count), bytes_of(pair));
}

GuiResult<GuiColour> GuiColours::get(GuiHandle object, ColourRole role) {
    Native<std::uint16_t> count = 1;
    // The role goes in and the colour comes back in the same pair.
    Lat2ColourPair pair{role};
    const Lat2Status status = gui_.call(Lat2Function::read_colour, object, bytes_of(count), bytes_of(pair));
    if (status != Lat2Status::ok) return status;
    return pair.colour.value();
}

Lat2Status GuiColours::reset(GuiHandle object) {
    return gui_.call(Lat2Function::reset_colours, object);
}

}  // namespace qv
