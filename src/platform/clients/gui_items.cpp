/*
 * Changes and reads the items of a list through the GUI interface. The changes, apart from
 * `clear`, pass through `send`, which packs placement, position and text length into one record
 * and hands over the text as a second area. `text` and `selected` use `gui_.query` instead,
 * because their answer comes back in the record.
 */
#include "platform/clients/gui_items.h"

namespace qv {

Lat2Status GuiItems::append(GuiHandle list, std::string_view text, bool select) {
    const auto placement = select ? ItemPlacement::append_and_select : ItemPlacement::append;
    return send(Lat2Function::insert_item, list, placement, 0, text);
}

Lat2Status GuiItems::append_lines(GuiHandle list, std::string_view lines) {
    return send(Lat2Function::append_items, list, ItemPlacement::append, 0, lines);
}

Lat2Status GuiItems::insert(GuiHandle list, int position, std::string_view text) {
    return send(Lat2Function::insert_item, list, ItemPlacement::at_position, position, text);
}

Lat2Status GuiItems::replace(GuiHandle list, int position, std::string_view text) {
    return send(Lat2Function::replace_item, list, ItemPlacement::at_position, position, text);
}

Lat2Status GuiItems::remove(GuiHandle list, int position) {
    return send(Lat2Function::delete_item, list, ItemPlacement::at_position, position);
}

Lat2Status GuiItems::clear(GuiHandle list) {
    return gui_.call(Lat2Function::clear_list, list);
}

GuiResult<std::string> GuiItems::text(GuiHandle list, int position) {
    // The item's length is not known beforehand, so the area gets the largest size that a 16-bit
    // length can state, 65535. The length in the answer then tells how much of it to keep.
    auto area = GuiText::room_for(UINT16_MAX);
    const Lat2ItemRecord wanted{.position = static_cast<std::int16_t>(position), .text_length = area.length()};
    const auto item = gui_.query(Lat2Function::read_item, list, wanted, area);
    if (!item) return item.error();
    return area.first(item->text_length);
}

Lat2Status GuiItems::select(GuiHandle list, int position) {
    return send(Lat2Function::select_item, list, ItemPlacement::at_position, position);
}

std::optional<int> GuiItems::selected(GuiHandle list) {
    const auto item = gui_.query(Lat2Function::selected_item, list, Lat2ItemRecord{.position = -1});
    // A failed call and a list without a selection both end as nothing. Position 0 is a real
    // answer, the first item, so the test is for less than 0.
    if (!item || item->position < 0) return std::nullopt;
    return int{item->position};
}

Lat2Status GuiItems::send(Lat2Function function, GuiHandle list, ItemPlacement placement, int position,
                          std::string_view text) {
    GuiText area(text);
    // The record holds the position in 16 signed bits, so callers must stay within 32767.
    Lat2ItemRecord record{placement, static_cast<std::int16_t>(position), area.length()};
    return gui_.call(function, list, bytes_of(record), area);
}

}  // namespace qv
