/*
 * Turns the caller's button records into stored controls and windows, and back. The stored record
 * and the encoded label in `data.items` are the source for each step: `record_for` derives from
 * them the button record used to create, update and measure the window. Drafting and amending
 * change the stored control, while `make_window` and `show_amended` bring the window into line
 * with it. Where a label that names bitmaps is refused, the same request is repeated with the
 * placeholder, and the stored label stays as it was.
 */
#include "formeditor/kinds/buttons.h"

#include "formeditor/kinds/bitmaps.h"
#include "formeditor/kinds/field_binding.h"

namespace qv::formeditor {
namespace {

const std::string placeholder_label = std::string(placeholder_bitmap) + '\n';

// Manual and automatic variants fall together here, so the difference is not stored: a
// `manual_radio` becomes `radio_button`, which `shown_kind` turns into plain `radio`. Kinds not
// listed become push buttons.
ControlKind stored_kind(ButtonKind kind) {
    switch (kind) {
    case ButtonKind::manual_check_box:
    case ButtonKind::check_box: return ControlKind::check_box;
    case ButtonKind::manual_radio:
    case ButtonKind::radio: return ControlKind::radio_button;
    default: return ControlKind::push_button;
    }
}

ButtonKind shown_kind(ControlKind kind) {
    if (kind == ControlKind::check_box) return ButtonKind::check_box;
    return kind == ControlKind::radio_button ? ButtonKind::radio : ButtonKind::push;
}

// The style bit counts for push buttons alone; a check box that has it set is still treated as
// text, so it gets no second try with the placeholder.
bool shows_bitmap(const ControlRecord& button) {
    return button.kind == ControlKind::push_button && stored_style(button).has(ControlStyle::button_bitmap);
}

// Both ends of the range count. The system test comes first because another system may have a
// version number in the same range.
bool wants_flat_buttons(const SystemInfo& system) {
    constexpr std::uint32_t first_version = 95;
    constexpr std::uint32_t last_version = 98;
    return system.is_windows() && system.os.version >= first_version && system.os.version <= last_version;
}

}  // namespace

Outcome<Control> Buttons::draft(const Call& call) {
    const auto record = call.second.read<Lat2ButtonRecord>();
    const ControlKind kind = stored_kind(record.kind);
    const DefaultSizes& sizes = surface_.sizes;
    const DefaultSize& sample = kind == ControlKind::push_button ? sizes.push_button
                                : kind == ControlKind::check_box ? sizes.check_box
                                                                 : sizes.radio_button;
    const auto box = surface_.tracker.place(surface_.current.window, sample.size, {.offset = sample.offset});
    if (!box) return box.error();

    // A new button starts as `fitted`, so later changes of its label or font resize it until that
    // style is taken away.
    ControlStyles style{ControlStyle::starts_group, ControlStyle::button_tab_stop, ControlStyle::fitted};
    style.set(ControlStyle::flat, wants_flat_buttons(surface_.runtime.system));
    Control control = drafted(kind, style, *box);
    // The state is taken over for push buttons alone. Radio buttons and check boxes keep the
    // `options` that `drafted` gave them.
    if (kind == ControlKind::push_button && record.state == 1) control.record.options = 1;
    control.data.items = LabelItem{call.third.text(record.text_length)}.encode();
    return control;
}

Outcome<GuiHandle> Buttons::make_window(Control& control, GuiHandle parent) {
    const auto label = LabelItem::parse(control.data.items);
    if (!label) return FemStatus::damaged;
    // Both attempts below share this record, and so the same id; one call of `next_id` serves the
    // button whichever label it ends up with.
    Lat2ButtonRecord record = record_for(control);
    record.id = next_id();
    const auto window = surface_.gui.controls.create_button(parent, record, label->text);
    // A text button is done here whether or not it got a window, as `adopted` takes the failure
    // too. Only a button with bitmaps goes on to the placeholder.
    if (window || !shows_bitmap(control.record)) return adopted(window);

    const auto stand_in = surface_.gui.controls.create_button(parent, record, placeholder_label);
    return stand_in ? adopted(stand_in) : FemStatus::damaged;
}

FemStatus Buttons::describe(const Control& control, const Call& call) {
    const auto label = LabelItem::parse(control.data.items);
    if (!label) return FemStatus::damaged;
    // The window supplies what the control does not store, and `record_for` steps in if it cannot
    // be read. State, style and text length are then overwritten from the control, so that the
    // answer gives the stored style rather than the shown one, and the length of the stored label
    // even while the placeholder is on show.
    Lat2ButtonRecord record = surface_.gui.controls.read_button(window_of(control)).value_or(record_for(control));
    record.state = static_cast<std::uint8_t>(control.record.options);
    record.style = stored_style(control.record);
    record.text_length = to_word(std::ssize(label->text));
    call.second.write(record);
    call.third.write_text(label->text);
    call.block.area<BindingArea>().binding = binding_of(surface_.store, control.record);
    return FemStatus::ok;
}

Outcome<Showing> Buttons::amend(Control& control, const Call& call) {
    const auto record = call.second.read<Lat2ButtonRecord>();
    // Must be read before the style is replaced, since the comparison at the end needs the old
    // answer.
    const bool showed_bitmap = shows_bitmap(control.record);
    set_box(control, box(control));
    ControlRecord& button = control.record;
    button.style = style_keeping(control_style::group_start | control_style::button_group_start, control, record.style);
    control.data.items = LabelItem{call.third.text(record.text_length)}.encode();

    // An amended push button loses the state that `draft` may have stored. Check boxes and radio
    // buttons keep theirs.
    if (button.kind == ControlKind::push_button) button.options = 0;
    if (button.kind == ControlKind::check_box) {
        store_binding(surface_.store, call.block.area<BindingArea>().binding, button);
    }
    // Both sides must be zero to ask for a fit without the `fitted` style: 0 by 0 is measured,
    // while 0 by 20 stays as it is.
    if (fits_content(button) || (button.width == 0 && button.height == 0)) fit_to_label(control);
    // Changing between text and bitmaps needs a new window; a change within either form is set on
    // the existing one.
    return showed_bitmap == shows_bitmap(button) ? Showing::in_place : Showing::anew;
}

// The order of the tests matters: the stored label is tried first, a text button ends with ok even
// if its label was refused, and only a button with bitmaps tries the placeholder. Damage is
// reported when that fails as well.
FemStatus Buttons::show_amended(const Control& control) {
    const std::string label = LabelItem::parse(control.data.items).value_or(LabelItem{}).text;
    const auto shows = [&](std::string_view text) {
        return surface_.gui.controls.set_button(window_of(control), record_for(control), text) == Lat2Status::ok;
    };
    return shows(label) || !shows_bitmap(control.record) || shows(placeholder_label) ? FemStatus::ok
                                                                                     : FemStatus::damaged;
}

void Buttons::fit_to_font(Control& control, std::uint8_t /*old_font*/, const Call& /*call*/) {
    if (fits_content(control.record)) fit_to_label(control);
}

Lat2ButtonRecord Buttons::record_for(const Control& control) const {
    return {.bounds = bounds_for(control),
            .kind = shown_kind(control.record.kind),
            .state = static_cast<std::uint8_t>(control.record.options),
            .style = shown_style(control.record)};
}

// An unfitted button grows but does not shrink, each side on its own: a box of 80 by 20 with a
// label that needs 100 by 14 becomes 100 by 20. Its upper left corner stays, and a label that
// cannot be measured changes nothing.
void Buttons::make_room_for_content(Control& control) {
    if (fits_content(control.record)) return fit_to_label(control);
    const auto size = label_size(control);
    if (!size) return;
    const GuiRect box = stored_box(control);
    set_box(control,
            GuiRect::at(box.position(), {std::max(box.width, size->width), std::max(box.height, size->height)}));
}

void Buttons::fit_to_label(Control& control) {
    if (const auto size = label_size(control)) set_box(control, GuiRect::at(stored_box(control).position(), *size));
}

std::optional<GuiSize> Buttons::label_size(const Control& control) {
    const std::string label = LabelItem::parse(control.data.items).value_or(LabelItem{}).text;
    // The font has to be in use before the measuring, as the button record passed along does not
    // name one.
    surface_.fonts.use(control.record.font);
    GuiClient& gui = surface_.gui;
    auto size = gui.controls.measure_button(record_for(control), label);
    if (!size && shows_bitmap(control.record))
        size = gui.controls.measure_button(record_for(control), placeholder_label);
    return size ? std::optional(*size) : std::nullopt;
}

}  // namespace qv::formeditor
