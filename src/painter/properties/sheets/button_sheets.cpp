/*
 * Loads and applies radio buttons, check boxes and push buttons through one record and one label.
 * The base sheet does the common work and asks virtual methods for the switch table and the label.
 * The check box adds its field; the push button packs picture names into the label while it shows
 * bitmaps. Loading comes first, since an apply alters the loaded record and compares the label
 * with the loaded one.
 */
#include "painter/properties/sheets/button_sheets.h"

#include "painter/properties/sheets/control_switches.h"
#include "runtime/whole_files.h"

namespace qv::painter {
namespace {

constexpr StyleSwitch button_switches[] = {enabled_switch, {ControlStyle::fitted, pnt::sized_to_content}};

constexpr StyleSwitch push_button_switches[] = {
    enabled_switch,
    {ControlStyle::fitted, pnt::sized_to_content},
    {ControlStyle::button_bitmap, pnt::shows_bitmaps},
    {0x1, pnt::first_button_option},
    {0x2, pnt::second_button_option},
};

}  // namespace

StyleSwitches ButtonSheet::switches() const {
    return button_switches;
}

FemStatus ButtonSheet::load() {
    const FemStatus status = editor().get_button(object_, record_, old_label_, stored_field_);
    screens_[pnt::object_text] = old_label_.view();
    show_switches(switches(), record_.style.bits());
    return status;
}

FemStatus ButtonSheet::apply(const std::string& name) {
    return apply_with(name, std::nullopt);
}

// Style, state and text length are set anew, and the rest of the record goes back as it was
// loaded. The flag beside the name tells the form editor whether the label differs from the loaded
// one.
FemStatus ButtonSheet::apply_with(const std::string& name, const std::optional<FieldBinding>& field) {
    Text<256> text = label();
    record_.style = ControlStyles::from_bits(bits_of(switches()));
    record_.state = 0;
    // Measured on the fixed-size text that is sent, not on the string that `label` returned.
    record_.text_length = length_of(text);
    return editor().apply_button(object_, {name, text != old_label_}, record_, text, field);
}

FemStatus CheckBoxSheet::load() {
    const FemStatus status = ButtonSheet::load();
    show_binding(stored_field_);
    return status;
}

FemStatus CheckBoxSheet::apply(const std::string& name) {
    return apply_with(name, binding());
}

ButtonBitmaps ButtonBitmaps::parse(std::string_view label) {
    auto names = split_lines(label);
    // Missing lines become empty names and lines after the third are dropped. With the lines a, b
    // and c, the first picture is a, the third is b and the second is c.
    names.resize(3);
    return {std::string(trim(names[0])), std::string(trim(names[2])), std::string(trim(names[1]))};
}

std::string ButtonBitmaps::label() const {
    const std::string lines = first + '\n' + third + '\n' + second;
    // Line ends at the tail are cut, those between names stay: a alone gives one line, while a
    // first and c second give a, an empty line and c. If all names are empty, the search finds
    // nothing, and adding one to its result wraps to 0, which gives an empty label.
    return lines.substr(0, lines.find_last_not_of('\n') + 1);
}

StyleSwitches PushButtonSheet::switches() const {
    return push_button_switches;
}

FemStatus PushButtonSheet::load() {
    const FemStatus status = ButtonSheet::load();
    if (status != FemStatus::ok) return status;

    // The base load has just set this switch from the style, so it can tell here whether the label
    // holds picture names.
    const ButtonBitmaps names = ButtonBitmaps::parse(screens_[pnt::shows_bitmaps] ? old_label_.view() : "");
    if (screens_[pnt::shows_bitmaps]) screens_[pnt::object_text] = "";
    screens_[pnt::first_bitmap] = names.first;
    screens_[pnt::second_bitmap] = names.second;
    screens_[pnt::third_bitmap] = names.third;
    screens_.run(procedure::get_pb_bmp_handles);
    list_bitmaps();
    return status;
}

Verdict PushButtonSheet::serve(PropertyReason reason) {
    if (reason != PropertyReason::browse_button_bitmap) return {};
    // The remainder keeps the index within the array whatever number the dialog holds: 4 gives
    // index 1, the second picture.
    const std::size_t which = screens_[pnt::browsed_button_bitmap] % bitmaps().size();
    if (const auto name = tools_.pictures.browse()) {
        *bitmaps()[which] = *name;
        list_bitmaps();
    }
    return {};
}

Verdict PushButtonSheet::check() {
    // Only the first picture is required, and only while the button shows bitmaps.
    if (!screens_[pnt::shows_bitmaps] || !screens_[pnt::first_bitmap].blank()) return {};
    return Refusal::of(Message::button_without_bitmap, pnt::first_bitmap);
}

Unportable PushButtonSheet::unportable() const {
    return screens_[pnt::second_button_option] ? Unportable::second_button_option : Unportable::nothing;
}

FemStatus PushButtonSheet::apply(const std::string& name) {
    if (screens_[pnt::shows_bitmaps]) {
        for (const Text<30>* bitmap : bitmaps()) tools_.pictures.note_use(bitmap->view());
    }
    // The base apply calls the overridden `label` and `switches`, so the picture names travel as
    // the button's text.
    return ButtonSheet::apply(name);
}

std::string PushButtonSheet::label() const {
    if (!screens_[pnt::shows_bitmaps]) return ButtonSheet::label();
    return ButtonBitmaps{bitmaps()[0]->str(), bitmaps()[1]->str(), bitmaps()[2]->str()}.label();
}

// The pointers lead into the dialog's own fields, so writing through them changes what it shows.
// Their order must match the members of `ButtonBitmaps`, which `label` fills by position.
std::array<Text<30>*, 3> PushButtonSheet::bitmaps() const {
    return {&screens_[pnt::first_bitmap], &screens_[pnt::second_bitmap], &screens_[pnt::third_bitmap]};
}

void PushButtonSheet::list_bitmaps() {
    for (const GuiHandle list : screens_[pnt::button_bitmap_lists]) tools_.pictures.list_bitmaps(list);
}

}  // namespace qv::painter
