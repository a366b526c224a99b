#include "formeditor/kinds/scroll_bars.h"

namespace qv::formeditor {
namespace {

ByteBuffer items_for(const ScrollRange& range) {
    ByteBuffer items;
    append_record(items, range);
    items.push_back(' ');
    return items;
}

}  // namespace

Outcome<Control> ScrollBars::draft(const Call& call) {
    const Orientation orientation = call.second.read<Lat2ScrollBarRecord>().orientation;
    const bool vertical = orientation == Orientation::vertical;
    const DefaultSizes& sizes = surface_.sizes;
    const auto box = surface_.tracker.place(surface_.current.window,
                                            vertical ? sizes.vertical_scroll_bar : sizes.horizontal_scroll_bar,
                                            {.height_correction = vertical ? 0 : sizes.scroll_bar_correction});
    if (!box) return box.error();

    Control control = drafted(ControlKind::scroll_bar, {ControlStyle::starts_group, ControlStyle::fitted}, *box);
    control.record.options = vertical ? 1 : 0;
    control.data.items = items_for(ScrollRange{});
    return control;
}

Outcome<GuiHandle> ScrollBars::make_window(Control& control, GuiHandle parent) {
    Lat2ScrollBarRecord record = record_for(control);
    record.id = next_id();
    return adopted(surface_.gui.controls.create_scroll_bar(parent, record));
}

FemStatus ScrollBars::describe(const Control& control, const Call& call) {
    auto record = surface_.gui.controls.read_scroll_bar(window_of(control)).value_or(record_for(control));
    record.style = stored_style(control.record);
    call.second.write(record);
    call.block.area<ScrollBarArea>().range = load_padded<ScrollRange>(control.data.items);
    return FemStatus::ok;
}

Outcome<Showing> ScrollBars::amend(Control& control, const Call& call) {
    control.record.style = style_keeping(control_style::group_start | control_style::fits_content, control,
                                         call.second.read<Lat2ScrollBarRecord>().style);
    control.data.items = items_for(call.block.area<ScrollBarArea>().range);
    return Showing::in_place;
}

FemStatus ScrollBars::show_amended(const Control& control) {
    surface_.gui.controls.set_scroll_range(window_of(control), record_for(control));
    return FemStatus::ok;
}

int ScrollBars::height_correction(const ControlRecord& control) const {
    return is_vertical(control) ? 0 : surface_.sizes.scroll_bar_correction;
}

GuiSize ScrollBars::least_size() const {
    return {surface_.sizes.vertical_scroll_bar.width, surface_.sizes.horizontal_scroll_bar.height};
}

Lat2ScrollBarRecord ScrollBars::record_for(const Control& control) const {
    const auto range = load_padded<ScrollRange>(control.data.items);
    return {.bounds = bounds_for(control),
            .orientation = is_vertical(control.record) ? Orientation::vertical : Orientation::horizontal,
            .style = shown_style(control.record),
            .minimum = range.minimum.value(),
            .maximum = range.maximum.value(),
            .position = range.position.value(),
            .page = range.slider_size.value()};
}

}  // namespace qv::formeditor
