/*
 * Keeps list boxes as control records while their windows show one sample line instead of the
 * starting items. A change is spread over three methods: `amend` rewrites style, option bits and
 * items in the control, `amend_parts` brings the column records into line, and `show_amended`
 * draws the sample line from the records then in the table. The columns belong to `ListColumns`,
 * the items to `store_items` and `answer_items`.
 */
#include "formeditor/kinds/list_boxes.h"

#include "formeditor/kinds/control_options.h"
#include "formeditor/kinds/list_columns.h"
#include "formeditor/kinds/list_items.h"

namespace qv::formeditor {
namespace {

/// The one attribute that the window shows.
constexpr std::uint8_t multiple_selection = 0x1;

// The columns bit belongs to the stored style, where `amend` sets it from the kind area; it is
// taken out of what the window and the caller get.
ControlStyles without_columns(ControlStyles style) {
    style.clear(ControlStyle::list_columns);
    return style;
}

ControlStyles scroll_bars_of(const ControlRecord& list) {
    return stored_style(list) &
           ControlStyles{ControlStyle::list_no_vertical_scroll, ControlStyle::list_no_horizontal_scroll};
}

}  // namespace

Outcome<Control> ListBoxes::draft(const Call& /*call*/) {
    const auto box = surface_.tracker.place_and_size(surface_.current.window, first_outline,
                                                     {.height_correction = surface_.sizes.list_box_correction});
    if (!box) return box.error();
    Control control = drafted(ControlKind::list_box, usual_style, *box);
    control.data = new_list_data();
    return control;
}

Outcome<GuiHandle> ListBoxes::make_window(Control& control, GuiHandle parent) {
    const Lat2ListRecord record{.bounds = bounds_for(control),
                                .id = next_id(),
                                .attributes = static_cast<std::uint8_t>(control.record.options & multiple_selection),
                                .style = without_columns(shown_style(control.record))};
    const auto window = surface_.gui.controls.create_list(parent, record);
    if (window) surface_.gui.items.append(*window, ListColumns(surface_, control).sample_line());
    return adopted(window);
}

FemStatus ListBoxes::delete_parts(const StoredControl& control) {
    return ListColumns(surface_, control).remove_with_anchor();
}

// The column records stand under the original's anchor and are not copied here. With the bit
// cleared, `describe` reports the copy as a list box without columns.
void ListBoxes::detach_copy(Control& copy) {
    copy.record.options = static_cast<std::uint16_t>(with_bits(copy.record.options, ListBoxArea::has_columns, false));
}

FemStatus ListBoxes::describe(const Control& control, const Call& call) {
    const ControlRecord& list = control.record;
    Lat2ListRecord record = surface_.gui.controls.read_list(window_of(control)).value_or({});
    record.attributes = list.options & options::list_record_bits;
    record.style = without_columns(stored_style(list));
    call.second.write(record);
    // The low byte of the options is split in two: the bits of `list_record_bits` go out in the
    // second record, the rest here, and `amend` joins them again. This must precede
    // `ListColumns::answer`, which reads `has_columns` from the area.
    call.block.area<ListBoxArea>().attributes = list.options & options::low_byte & ~options::list_record_bits;
    call.block.font_index = list.font;

    FemStatus status = ListColumns(surface_, control).answer(call);
    keep_first(status, answer_items(surface_, control, call));
    return status;
}

Outcome<Showing> ListBoxes::amend(Control& control, const Call& call) {
    const auto record = call.second.read<Lat2ListRecord>();
    const ListBoxArea& area = call.block.area<ListBoxArea>();
    ControlRecord& list = control.record;
    // Taken before the style is overwritten, for the comparison at the end.
    const ControlStyles old_scroll_bars = scroll_bars_of(list);

    ControlStyles style = record.style;
    style.set(ControlStyle::list_columns, has_bits(area.attributes, ListBoxArea::stored_as_style));
    list.style = style_keeping(control_style::group_start, control, style);
    // This replaces the whole option word, `has_items` included, so `store_items` has to come
    // afterwards to set that bit anew.
    list.options = static_cast<std::uint16_t>(record.attributes | area.attributes);
    if (const FemStatus status = store_items(surface_, control, call); failed(status)) return status;
    return scroll_bars_of(list) == old_scroll_bars ? Showing::in_place : Showing::anew;
}

FemStatus ListBoxes::amend_parts(const Control& control, const Call& call) {
    return ListColumns(surface_, control).amend(call);
}

FemStatus ListBoxes::show_amended(const Control& control) {
    surface_.gui.items.replace(window_of(control), 0, ListColumns(surface_, control).sample_line());
    return FemStatus::ok;
}

GuiRect ListBoxes::stored_box(const Control& control) const {
    return raised(Kind::stored_box(control), stored_drop());
}

// Undoes what `stored_box` does: in character mode a box is stored 3 lower than shown and read
// back 3 higher, otherwise both shifts are 0.
void ListBoxes::set_box(Control& control, GuiRect box) const {
    Kind::set_box(control, raised(box, -stored_drop()));
}

int ListBoxes::stored_drop() const {
    constexpr int in_character_mode = 3;
    return surface_.workspace.counts_characters() ? in_character_mode : 0;
}

}  // namespace qv::formeditor
