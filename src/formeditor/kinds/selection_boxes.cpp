#include "formeditor/kinds/selection_boxes.h"

#include "formeditor/kinds/control_options.h"
#include "formeditor/kinds/field_binding.h"
#include "formeditor/kinds/field_pictures.h"
#include "formeditor/kinds/list_items.h"

namespace qv::formeditor {
namespace {

SelectionBoxType type_in(std::uint16_t bits) {
    return Lat2SelectionBoxRecord{.type_bits = static_cast<std::uint8_t>(bits)}.type();
}

void take_format(Control& box, const Call& call, std::uint8_t type_bits) {
    const FieldArea& area = call.block.area<FieldArea>();
    const std::uint32_t attributes = (area.attributes & options::low_byte) << options::high_byte_shift;
    box.record.options = static_cast<std::uint16_t>((attributes & ~std::uint32_t{options::has_items}) | type_bits);
    box.record.set_field_option(area.double_byte_mode);
    box.data.items = wanted_format(call).encode();
}

}  // namespace

Outcome<Control> SelectionBoxes::draft(const Call& call) {
    const auto box = surface_.tracker.place_and_size(surface_.current.window, first_outline,
                                                     {.offset = surface_.sizes.entry_field.offset});
    if (!box) return box.error();
    Control control = drafted(ControlKind::selection_box, usual_style, *box);
    control.record.capacity = usual_capacity;
    control.data = new_list_data();
    take_format(control, call, number_of(SelectionBoxType::simple));
    return control;
}

Outcome<GuiHandle> SelectionBoxes::make_window(Control& control, GuiHandle parent) {
    const auto format = stored_format(control);
    if (!format) return FemStatus::damaged;
    const Lat2SelectionBoxRecord record{.bounds = bounds_for(control),
                                        .id = next_id(),
                                        .maximum_length = usual_capacity,
                                        .type_bits = type_bits(number_of(type_in(control.record.options))),
                                        .style = shown_style(control.record)};
    const auto window = surface_.gui.controls.create_selection_box(parent, record);
    if (window) surface_.gui.controls.set_selection_text(*window, format->picture);
    return adopted(window);
}

FemStatus SelectionBoxes::describe(const Control& control, const Call& call) {
    const auto format = stored_format(control);
    if (!format) return FemStatus::damaged;
    const ControlRecord& box = control.record;
    Lat2SelectionBoxRecord record = surface_.gui.controls.read_selection_box(window_of(control)).value_or({});
    record.type_bits = box.options & options::selection_type_bits;
    record.style = stored_style(box);
    record.maximum_length = box.capacity.value();
    call.second.write(record);

    FieldArea& area = call.block.area<FieldArea>();
    area.attributes = std::uint32_t{box.options} >> options::high_byte_shift;
    area.binding = binding_of(surface_.store, box);
    area.double_byte_mode = box.field_option();
    answer_format(*format, call);
    return answer_items(surface_, control, call);
}

Outcome<Showing> SelectionBoxes::amend(Control& control, const Call& call) {
    const auto record = call.second.read<Lat2SelectionBoxRecord>();
    const SelectionBoxType old_type = type_in(control.record.options);
    control.record.style = style_keeping(control_style::group_start, control, record.style);
    control.record.capacity = record.maximum_length.value();
    take_format(control, call, type_bits(record.type_bits));
    store_binding(surface_.store, call.block.area<FieldArea>().binding, control.record);
    if (const FemStatus status = store_items(surface_, control, call); failed(status)) return status;
    return record.type() == old_type ? Showing::in_place : Showing::anew;
}

FemStatus SelectionBoxes::show_amended(const Control& control) {
    surface_.gui.controls.set_selection_text(window_of(control),
                                             stored_format(control).value_or(FieldFormat{}).picture);
    return FemStatus::ok;
}

int SelectionBoxes::stacking_height(const Control& control) const {
    return offset(control) + 2 * surface_.sizes.field_frame.height;
}

std::optional<GuiRect> SelectionBoxes::track_size(const Control& control, std::uint16_t edges) {
    const int above = offset(control);
    const auto outline =
        surface_.tracker.size_outline(surface_.current.window, raised(box(control), above), edges, least_size());
    if (!outline) return std::nullopt;
    return raised(*outline, -above);
}

std::uint8_t SelectionBoxes::type_bits(std::uint8_t wanted) const {
    const bool unavailable = surface_.workspace.counts_characters() && type_in(wanted) == SelectionBoxType::fixed_list;
    return unavailable ? number_of(SelectionBoxType::drop_down_list) : wanted;
}

}  // namespace qv::formeditor
