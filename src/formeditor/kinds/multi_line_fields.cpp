/*
 * Drafts, builds, describes and changes entry fields of several lines. The control record is the
 * authority on style and maximum length: `make_window` and `describe` take both from there, and
 * `amend` writes them there. The length travels as the record's capacity, the master field as a
 * binding that `binding_of` reads and `store_binding` writes.
 */
#include "formeditor/kinds/multi_line_fields.h"

#include "formeditor/kinds/entry_fields.h"
#include "formeditor/kinds/field_binding.h"

namespace qv::formeditor {

Outcome<Control> MultiLineFields::draft(const Call& /*call*/) {
    const auto box = surface_.tracker.place_and_size(surface_.current.window, first_outline,
                                                     {.offset = surface_.sizes.entry_field.offset});
    if (!box) return box.error();
    Control control = drafted(ControlKind::multi_line_entry_field, EntryFields::usual_style, *box);
    // `make_window` hands this on as the maximum length, so a new field takes 100 until `amend`
    // stores another value.
    control.record.capacity = usual_capacity;
    control.record.options = number_of(FieldLayout::multi_line);
    control.data.items = LabelItem{}.encode();
    return control;
}

Outcome<GuiHandle> MultiLineFields::make_window(Control& control, GuiHandle parent) {
    return adopted(surface_.gui.controls.create_field(parent, {.bounds = bounds_for(control),
                                                               .id = next_id(),
                                                               .maximum_length = control.record.capacity.value(),
                                                               .layout = FieldLayout::multi_line,
                                                               .style = shown_style(control.record)}));
}

FemStatus MultiLineFields::describe(const Control& control, const Call& call) {
    // The window supplies what the control record does not hold; if it cannot be read, an empty
    // record takes its place. Style and length are then overwritten with the stored values, which
    // may be newer than the window's.
    Lat2FieldRecord record = surface_.gui.controls.read_field(window_of(control)).value_or({});
    record.style = stored_style(control.record);
    record.maximum_length = control.record.capacity.value();
    call.second.write(record);
    FieldArea& area = call.block.area<FieldArea>();
    area.binding = binding_of(surface_.store, control.record);
    area.double_byte_mode = control.record.field_option();
    return FemStatus::ok;
}

Outcome<Showing> MultiLineFields::amend(Control& control, const Call& call) {
    const auto record = call.second.read<Lat2FieldRecord>();
    const FieldArea& area = call.block.area<FieldArea>();
    control.record.style = style_keeping(control_style::group_start, control, record.style);
    control.record.capacity = record.maximum_length.value();
    control.record.set_field_option(area.double_byte_mode);
    store_binding(surface_.store, area.binding, control.record);
    return Showing::in_place;
}

}  // namespace qv::formeditor
