/*
 * Stores entry fields and shows them as windows that display a picture or a display text instead
 * of real input. Amending rewrites the format in `data.items`, the packed `options` and the
 * binding, then decides whether the old window can stay. Frame, shown text and read-only style all
 * depend on `stored_format`, which itself reads a bit of `options`, so data and options have to be
 * changed together. Sizes pass through `stored_box` and `set_box`, which add and remove the margin
 * around the stored inside.
 */
#include "formeditor/kinds/entry_fields.h"

#include "formeditor/kinds/control_options.h"
#include "formeditor/kinds/field_binding.h"
#include "formeditor/kinds/field_pictures.h"
#include "interfaces/pic_parse_block.h"

namespace qv::formeditor {
namespace {

/// A picture is shown whatever the field's own limit is.
constexpr std::uint16_t shown_length = 30;
constexpr std::size_t display_text_width = 80;

// A format that cannot be parsed counts as an ordinary field, so callers that must report damage
// check `stored_format` themselves.
bool is_display_field(const Control& field) {
    const auto format = stored_format(field);
    return format && has_bits(format->display, FieldArea::display_only);
}

/// The room for a frame is kept whether or not the field only displays; the run-time lays it out the same.
bool has_frame_room(const Control& field) {
    return has_bits(field.record.style, control_style::field_frame);
}

/// A field that only displays shows no frame.
bool has_frame(const Control& field) {
    return has_frame_room(field) && !is_display_field(field);
}

// The mask drops the other bits of the high byte: options of 0x4105 shift to 0x41, and the
// alignment is 1, without the display text bit.
std::uint16_t alignment_of(const ControlRecord& field) {
    return (field.options >> options::high_byte_shift) & options::alignment_mask;
}

std::string shown_text(const Control& field) {
    const FieldFormat format = stored_format(field).value_or(FieldFormat{});
    return is_display_field(field) ? format.display_text : format.picture;
}

// Replaces the whole word `options` with the attributes, so alignment and the display text bit are
// lost here and have to be added afterwards.
void take_settings(ControlRecord& field, const FieldArea& area, const Lat2FieldRecord& record) {
    field.capacity = record.maximum_length.value();
    field.options = area.attributes & options::low_byte;
    field.sample_character = {area.sample_character[0], area.sample_character[1]};
    field.set_field_option(area.double_byte_mode);
}

}  // namespace

Outcome<Control> EntryFields::draft(const Call& call) {
    const DefaultSize& sample = surface_.sizes.entry_field;
    const auto box = surface_.tracker.place(surface_.current.window, sample.size, {.offset = sample.offset});
    if (!box) return box.error();

    Control control = drafted(ControlKind::entry_field, usual_style, *box);
    take_settings(control.record, call.block.area<FieldArea>(), call.second.read<Lat2FieldRecord>());
    control.data.items = wanted_format(call).encode();
    return control;
}

Outcome<GuiHandle> EntryFields::make_window(Control& control, GuiHandle parent) {
    if (!stored_format(control)) return FemStatus::damaged;
    // The window's frame follows `has_frame` rather than the stored style: a display field keeps
    // the frame in its record, and with it the room, but is shown flat and read-only.
    ControlStyles style = shown_style(control.record);
    style.set(ControlStyle::field_frame, has_frame(control));
    if (!has_frame(control)) style.set(ControlStyle::flat);
    if (is_display_field(control)) style.set(ControlStyle::field_read_only);
    const Lat2FieldRecord record{.bounds = bounds_for(control),
                                 .id = next_id(),
                                 .maximum_length = shown_length,
                                 .layout = static_cast<FieldLayout>(alignment_of(control.record)),
                                 .style = style};
    const auto window = surface_.gui.controls.create_field(parent, record);
    if (window) surface_.gui.controls.set_field_text(*window, shown_text(control));
    return adopted(window);
}

FemStatus EntryFields::describe(const Control& control, const Call& call) {
    const auto format = stored_format(control);
    if (!format) return FemStatus::damaged;
    const ControlRecord& field = control.record;
    // Style and length come from the control because the window was created with an altered style
    // and with `shown_length` as its limit. A window that cannot be read leaves the remaining
    // members at their defaults.
    Lat2FieldRecord record = surface_.gui.controls.read_field(window_of(control)).value_or({});
    record.style = stored_style(field);
    record.maximum_length = field.capacity.value();
    call.second.write(record);

    // This assignment resets the members it does not name, format and display among them.
    // `answer_format` fills those two in, so it has to come after.
    call.block.area<FieldArea>() = {.attributes = std::uint32_t{field.options} & options::low_byte,
                                    .binding = binding_of(surface_.store, field),
                                    .double_byte_mode = field.field_option(),
                                    .alignment = alignment_of(field),
                                    .input_option = field.display_option,
                                    .sample_character = std::string_view(field.sample_character.data(), 2)};
    answer_format(*format, call);
    call.fourth.write_text(format->display_text, display_text_width);
    return FemStatus::ok;
}

Outcome<Showing> EntryFields::amend(Control& control, const Call& call) {
    // A full copy, since the old frame, display setting and alignment are all worked out from data
    // and options that are overwritten below.
    const Control before = control;
    const auto record = call.second.read<Lat2FieldRecord>();
    const FieldArea& area = call.block.area<FieldArea>();
    FieldFormat format = wanted_format(call);
    // Trailing blanks go first, so a text of nothing but blanks counts as empty and does not set
    // the display text bit.
    format.display_text = trim_right(call.fourth.text(display_text_width));
    control.data.items = format.encode();

    ControlRecord& field = control.record;
    field.style = style_keeping(control_style::group_start, control, record.style);
    take_settings(field, area, record);
    // Adding works like setting bits because `take_settings` has just cleared the high byte.
    // Alignment 2 adds 0x200.
    field.options += static_cast<std::uint16_t>((area.alignment & options::alignment_mask) << options::high_byte_shift);
    // Tells `stored_format` that the data contains a display text, so it must be set before the
    // frame tests below parse the new data.
    if (!format.display_text.empty()) field.options += options::has_display_text;
    field.run_time_options = 0;
    field.display_option = area.input_option;
    store_binding(surface_.store, area.binding, field);
    if (area.fit_width != 0) fit_width(control, format);

    // The window is kept only if frame and alignment are unchanged and the field was and is no
    // display field. A display field thus gets a new window at every change.
    const bool same_window = has_frame(control) == has_frame(before) && !is_display_field(control) &&
                             !is_display_field(before) && alignment_of(field) == alignment_of(before.record);
    return same_window ? Showing::in_place : Showing::anew;
}

FemStatus EntryFields::show_amended(const Control& control) {
    surface_.gui.controls.set_field_text(window_of(control), shown_text(control));
    return show_box(control);
}

// With a frame of 3 by 2, a framed field stored as 100 by 20 has a box of 106 by 24. `set_box`
// subtracts the same margin, so the two must stay exact opposites; the position is the same in
// both.
GuiRect EntryFields::stored_box(const Control& control) const {
    const GuiRect inside = Kind::stored_box(control);
    const GuiSize extra = margin(control);
    return {inside.x, inside.y, inside.width + extra.width, inside.height + extra.height};
}

void EntryFields::set_box(Control& control, GuiRect box) const {
    const GuiSize extra = margin(control);
    Kind::set_box(control, {box.x, box.y, box.width - extra.width, box.height - extra.height});
}

int EntryFields::inset(const Control& control) const {
    return has_frame_room(control) ? 0 : surface_.sizes.field_frame.width;
}

// Width and height are found separately. The stored width scales with the sample character: 80
// units at an old character width of 8 become 100 at a new width of 10. The height comes from a
// measured line, less the margin, because the record describes the inside.
void EntryFields::fit_to_font(Control& control, std::uint8_t old_font, const Call& call) {
    ControlRecord& field = control.record;
    const std::string sample(1, field.sample_character[0]);
    // An old width of zero, which is also what a failed measurement gives, leaves the width alone
    // and avoids dividing by zero.
    if (const int old_width = width_in_font(sample, old_font); old_width != 0) {
        field.width = to_word(std::int64_t{field.width} * width_in_font(sample, field.font) / old_width);
    }

    surface_.fonts.use(field.font);
    // The measuring style must agree with `margin`: a line measured with its frame is 2 frame
    // heights taller, and just that is subtracted below.
    const ControlStyles style = has_frame_room(control) ? ControlStyles{ControlStyle::fitted, ControlStyle::field_frame}
                                                        : ControlStyles{ControlStyle::fitted};
    if (const auto line = surface_.gui.controls.measure_field(style, std::string(1, call.block.sample_character))) {
        field.height = to_word(line->height - margin(control).height);
    }
}

// Without room for a frame, only a workspace that counts characters adds width, and nothing is
// added to the height.
GuiSize EntryFields::margin(const Control& control) const {
    const GuiSize frame = surface_.sizes.field_frame;
    if (has_frame_room(control)) return {2 * frame.width, 2 * frame.height};
    return {surface_.workspace.counts_characters() ? 2 * frame.width : 0, 0};
}

// Leaves `font` set on the current window, so a caller that measures in two fonts ends with the
// second one there.
int EntryFields::width_in_font(std::string_view text, std::uint8_t font) {
    surface_.fonts.give(surface_.current.window, font);
    return surface_.gui.texts.measure(surface_.current.window, text).value_or({}).width;
}

void EntryFields::fit_width(Control& control, const FieldFormat& format) {
    ControlRecord& field = control.record;
    // Classes above `alphanumeric_edited` use both bytes of the sample as one character, so the
    // capacity counts for half as many characters. A capacity of 10, a sample 16 wide and a frame
    // 3 wide give 16 * 10 / 2 + 6 = 86.
    const int bytes = format.picture_class > number_of(PicItemType::alphanumeric_edited) ? 2 : 1;
    const int sample = width_in_font({field.sample_character.data(), static_cast<std::size_t>(bytes)}, field.font);
    field.width = to_word(std::int64_t{sample} * field.capacity / bytes + 2 * surface_.sizes.field_frame.width);
}

}  // namespace qv::formeditor
