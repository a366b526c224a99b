/*
 * Loads, checks and applies entry fields, selection boxes and multi-line fields. The first two
 * share a picture sheet, which offers a picture for the master field and, at OK, parses the
 * picture, lets the subclass judge it and then tests the field against it. The apply builds its
 * format from the picture and binding which that check has stored, so it must follow a check that
 * passed. Multi-line fields have a greatest length instead of a picture. Several bytes hold two
 * values at once, so what the dialog cannot show is remembered at load and merged back at apply.
 */
#include "painter/properties/sheets/field_sheets.h"

#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/product.h"
#include "interfaces/painter/data/screenset.h"
#include "painter/properties/sheets/control_switches.h"

namespace qv::painter {
namespace {

// The greatest size that passes for an edited picture or with the fourth display option: 255 is
// taken, 256 refused.
constexpr std::uint16_t longest_limited_field = 255;
/// Of a field's display byte, and of a selection box's type byte.
constexpr std::uint8_t mode_bits = 0x3;
/// The rest of that byte holds the double-byte mode.
constexpr std::uint8_t shift_bit = 0x1;

constexpr StyleSwitch picture_attributes[] = {{FieldArea::justified, pnt::justified},
                                              {FieldArea::blank_when_zero, pnt::blank_when_zero}};
// Used by entry fields alone; the picture attributes above serve selection boxes too.
constexpr StyleSwitch entry_field_attributes[] = {{FieldArea::fits_picture, pnt::width_follows_picture}};

constexpr StyleSwitch entry_field_style[] = {
    enabled_switch,
    {ControlStyle::field_auto_tab, pnt::auto_tab},
    {ControlStyle::field_frame, pnt::has_border},
    {ControlStyle::field_read_only, pnt::read_only},
};

constexpr StyleSwitch entry_field_display[] = {
    {FieldArea::first_display_option, pnt::first_display_option},
    {FieldArea::second_display_option, pnt::second_display_option},
    {FieldArea::third_display_option, pnt::third_display_option},
    {FieldArea::fourth_display_option, pnt::fourth_display_option},
    {FieldArea::fifth_display_option, pnt::fifth_display_option},
    {FieldArea::display_only, pnt::display_field},
};
/// The second and third options are shown as the field has them, but an apply leaves both clear.
constexpr StyleSwitch entry_field_display_applied[] = {
    {FieldArea::first_display_option, pnt::first_display_option},
    {FieldArea::fourth_display_option, pnt::fourth_display_option},
    {FieldArea::fifth_display_option, pnt::fifth_display_option},
    {FieldArea::display_only, pnt::display_field},
};

constexpr StyleSwitch selection_box_style[] = {enabled_switch, {ControlStyle::selection_auto_tab, pnt::auto_tab}};
// The tick stands for a clear bit here, as it does in `enabled_switch`.
constexpr StyleSwitch selection_box_type[] = {
    {Lat2SelectionBoxRecord::run_time_option, pnt::selection_box_option, Ticked::when_clear}};

constexpr StyleSwitch multi_line_style[] = {
    enabled_switch,
    {ControlStyle::field_frame, pnt::has_border},
    {ControlStyle::field_read_only, pnt::read_only},
    {ControlStyle::field_horizontal_scroll, pnt::scrolls_sideways},
    {ControlStyle::field_word_wrap, pnt::word_wrap},
};

bool is_edited(PicItemType type) {
    using enum PicItemType;
    return type == numeric_edited || type == alphabetic_edited || type == alphanumeric_edited ||
           type == national_edited || type == graphic_edited;
}

void show_double_byte_mode(Screens& screens, std::uint8_t stored) {
    // Halving drops the shift bit, so a stored 5 shows as mode 2. The lower limit of 1 makes a
    // stored 0 or 1 show as mode 1.
    if (screens[pnt::double_byte_support]) screens[pnt::double_byte_mode] = std::max(stored / 2U, 1U);
}

/// Without the shift bit. Where the dialog has no mode, the stored one stays.
std::uint8_t wanted_double_byte_mode(Screens& screens, std::uint8_t stored) {
    // Doubling puts the mode above the shift bit: mode 2 becomes 4. Without double-byte support, a
    // stored 5 also gives 4, and the caller adds the shift bit itself.
    return static_cast<std::uint8_t>(screens[pnt::double_byte_support] ? screens[pnt::double_byte_mode] * 2
                                                                       : stored / 2U * 2);
}

}  // namespace

void PictureSheet::show_format(const FieldArea& area) {
    // A field that has no picture yet is offered X(10). The offer is remembered so that a picture
    // typed later can be told from it.
    offered_picture_ = area.attributes >= FieldArea::has_picture ? picture_.area.picture.str() : "X(10)";
    screens_[pnt::picture] = offered_picture_;
    show_switches(picture_attributes, area.attributes);
    // Only the low two bits are the mode; the switches for the other display options are shown
    // separately, by the entry field.
    screens_[pnt::display_mode] = area.display & mode_bits;
    const auto shift = area.double_byte_mode & shift_bit ? pnt::ShiftChoice::stored : pnt::ShiftChoice::wanted;
    screens_[pnt::shift_choice] = uses_shift_characters() ? shift : pnt::ShiftChoice::off;
    tools_.fields.show(area.binding, FieldFilter::with_picture);
    // Taken from the dialog after the field has been shown, so that an OK with the same reference
    // does not offer a new picture.
    followed_reference_ = screens_[pnt::field_reference].str();
}

Verdict PictureSheet::serve(PropertyReason reason) {
    tools_.fields.serve(reason, FieldFilter::with_picture);
    // The request is served first, and the picture is then matched to the reference now in the
    // dialog.
    if (screens_[pnt::field_reference_typed]) follow_field();
    return {};
}

/// A picture that the person has typed for the field stays, unless the options say otherwise.
void PictureSheet::follow_field() {
    // Remembered even when it names no field, so that OK does not follow the same reference again.
    followed_reference_ = screens_[pnt::field_reference].str();
    const auto field = tools_.fields.named();
    if (!field) return;
    const auto typed = tools_.fields.picture();
    // A picture counts as the person's own if it differs from the last offer, can be parsed and
    // has a type that fits the field's. X(20) typed over an offered X(10) can stay, while the
    // untouched X(10) is replaced.
    const bool own = screens_[pnt::picture] != offered_picture_ && typed && fits(type_of(*typed), field->record.type);
    if (own && !screens_[pnt::always_update_picture]) return;
    tools_.fields.show_picture_for(*field);
    // Read back from the dialog, so that the new offer is not taken for the person's own picture
    // next time.
    offered_picture_ = screens_[pnt::picture].str();
}

Verdict PictureSheet::check_after_name(const std::string& /*name*/) {
    // This comes before the parsing, because following a changed reference may replace the picture
    // in the dialog.
    if (screens_[pnt::field_reference] != followed_reference_) follow_field();
    const auto picture = tools_.fields.picture();
    if (!picture) return picture.error();
    // Stored before `check_picture` runs, since the entry field's version reads it from here.
    picture_ = *picture;
    if (Verdict refusal = check_picture()) return refusal;

    const auto binding = tools_.fields.binding(picture_);
    if (!binding) return binding.error();
    binding_ = *binding;
    // Only the choice `wanted` is refused with another type of picture. With any other choice the
    // dialog goes on, and `wanted_format` leaves the shift bit clear.
    if (type_of(picture_) != PicItemType::alphanumeric && screens_[pnt::shift_choice] == pnt::ShiftChoice::wanted) {
        return Refusal::of(Message::shift_needs_alphanumeric, pnt::shift_choice);
    }
    return {};
}

// Reads the picture and binding that `check_after_name` stored, not the text in the dialog.
FieldArea PictureSheet::wanted_format() const {
    const bool shifts = uses_shift_characters() && type_of(picture_) == PicItemType::alphanumeric &&
                        screens_[pnt::shift_choice] != pnt::ShiftChoice::off;
    // The picture is marked as present on every apply, even if the field had none before. The
    // truth value of `shifts` becomes 1 or 0, which is the shift bit itself, and the mask keeps
    // the display mode out of the option bits.
    return {.attributes = FieldArea::has_picture | bits_of(picture_attributes),
            .binding = binding_,
            .double_byte_mode = shifts,
            .display = static_cast<std::uint8_t>(screens_[pnt::display_mode] & mode_bits)};
}

/// The screenset's own option decides, whatever characters this machine knows: its fields run elsewhere too.
bool PictureSheet::uses_shift_characters() const {
    const auto& option = screens_[pnt::shift_option];
    // A blank option or NOSOSI switches the characters off, and so does a selection box whose type
    // takes no typing.
    return !option.blank() && option != "NOSOSI" && can_be_typed_in();
}

FemStatus EntryFieldSheet::load() {
    FieldArea area;
    const FemStatus status = editor().get_entry_field(object_, record_, picture_.area, old_text_, area);
    show_format(area);
    show_switches(entry_field_style, record_.style.bits());
    show_switches(entry_field_display, area.display);
    show_switches(entry_field_attributes, area.attributes);
    // The whole byte is kept, because the apply falls back on it when the dialog has no
    // double-byte support.
    show_double_byte_mode(screens_, double_byte_mode_ = area.double_byte_mode);
    screens_[pnt::object_text] = old_text_.view();
    screens_[pnt::alignment] = area.alignment;
    screens_[pnt::input_option] = area.input_option;
    // The dialog gets the first character only; the full stored value stays in `sample_` for the
    // apply.
    screens_[pnt::sample_character] = area.sample_character[0];
    sample_ = area.sample_character;
    return status;
}

Unportable EntryFieldSheet::unportable() const {
    return screens_[pnt::alignment] > 0 ? Unportable::aligned_field : Unportable::nothing;
}

// The first failing test decides the message, so the fourth display option is blamed before the
// picture. A picture with a size of 300 passes if it is not edited and that option is off.
Verdict EntryFieldSheet::check_picture() const {
    const bool limited = screens_[pnt::fourth_display_option];
    const bool edited = is_edited(type_of(picture_));
    const bool too_long = picture_.size > longest_limited_field;
    if (limited && screens_[pnt::shift_choice] == pnt::ShiftChoice::wanted) {
        return Refusal::of(Message::option_with_shift, pnt::fourth_display_option);
    }
    if (limited && edited) return Refusal::of(Message::option_with_edited_picture, pnt::fourth_display_option);
    if (limited && too_long) return Refusal::of(Message::option_with_long_picture, pnt::fourth_display_option);
    if (edited && too_long) return Refusal::of(Message::edited_picture_too_long, pnt::picture);
    // A display field needs a text or a master field, or it would have nothing to show.
    if (screens_[pnt::display_field] && screens_[pnt::object_text].blank() && screens_[pnt::field_reference].blank()) {
        return Refusal::of(Message::display_field_is_empty, pnt::object_text).in_dialog();
    }
    return {};
}

FemStatus EntryFieldSheet::apply(const std::string& name) {
    FieldArea area = wanted_format();
    // Adding equals or-ing only while the bits are not set yet, so a switch in this table must not
    // also stand in `picture_attributes`.
    area.attributes += bits_of(entry_field_attributes);
    area.display |= static_cast<std::uint8_t>(bits_of(entry_field_display_applied));
    // The shift bit from `wanted_format` survives, because the mode merged in here is a multiple
    // of 2.
    area.double_byte_mode |= wanted_double_byte_mode(screens_, double_byte_mode_);
    area.alignment = screens_[pnt::alignment];
    area.fit_width = screens_[pnt::width_follows_picture];
    area.input_option = static_cast<std::uint8_t>(screens_[pnt::input_option]);
    // The dialog shows no character as a blank.
    const char sample = screens_[pnt::sample_character];
    const auto none = [](char c) { return c == '\0' || c == ' '; };
    // A null character and a blank count as the same. If the field stored a null and the dialog
    // returns a blank, the stored value goes back untouched; an asterisk typed instead replaces
    // the first character.
    if (sample == sample_[0] || (none(sample) && none(sample_[0]))) {
        area.sample_character = sample_;
    } else {
        area.sample_character[0] = sample;
    }

    record_.style = ControlStyles::from_bits(bits_of(entry_field_style));
    // The length limit follows from the picture; the dialog's text has no part in it.
    record_.maximum_length = picture_.size;
    Text<256> text = screens_[pnt::object_text].view();
    return editor().apply_entry_field(object_, {name, text != old_text_}, record_, picture_.area, text, area);
}

FemStatus SelectionBoxSheet::load() {
    FieldArea area;
    const FemStatus status = editor().get_selection_box(object_, record_, picture_.area, items_.record(), area);
    // The type must be in the dialog before `show_format`, which asks `can_be_typed_in` whether
    // shift characters apply, and that reads the type from the dialog.
    screens_[pnt::selection_box_type] = number_of(record_.type());
    show_switches(selection_box_type, record_.type_bits);
    show_switches(selection_box_style, record_.style.bits());
    show_format(area);
    return status;
}

Verdict SelectionBoxSheet::serve(PropertyReason reason) {
    // The request still goes on to the picture sheet, which serves the field and its picture.
    if (reason == PropertyReason::show_items) items_.show();
    return PictureSheet::serve(reason);
}

Unportable SelectionBoxSheet::unportable() const {
    const bool fixed = screens_[pnt::selection_box_type] == number_of(SelectionBoxType::fixed_list);
    return fixed ? Unportable::fixed_list : Unportable::nothing;
}

bool SelectionBoxSheet::can_be_typed_in() const {
    // Rests on the numbering of the types: those up to `drop_down` count as typed in, and any
    // higher number rules out shift characters.
    return screens_[pnt::selection_box_type] <= number_of(SelectionBoxType::drop_down);
}

FemStatus SelectionBoxSheet::apply(const std::string& name) {
    const FieldArea area = wanted_format();
    items_.take();
    record_.style = ControlStyles::from_bits(bits_of(selection_box_style));
    // The byte is built anew from the type in its low two bits and the switch's bit; no other bit
    // of the loaded byte is carried over.
    record_.type_bits =
        static_cast<std::uint8_t>((screens_[pnt::selection_box_type] & mode_bits) | bits_of(selection_box_type));
    record_.maximum_length = picture_.size;
    return editor().apply_selection_box(object_, {name}, record_, picture_.area, items_.record(), area);
}

FemStatus MultiLineFieldSheet::load() {
    FieldArea area;
    const FemStatus status = editor().get_multi_line_field(object_, record_, area);
    show_double_byte_mode(screens_, double_byte_mode_ = area.double_byte_mode);
    show_switches(multi_line_style, record_.style.bits());
    screens_[pnt::greatest_length] = record_.maximum_length.value();
    show_binding(area.binding);
    return status;
}

Verdict MultiLineFieldSheet::serve(PropertyReason reason) {
    // The field's length is fetched only on this flag; other requests take the common road.
    if (!screens_[pnt::length_of_field_wanted]) return BoundSheet::serve(reason);
    // The base check is called by name to skip this class's own range test, so a length of 0 in
    // the dialog does not stop the request that is to replace it. The length changes only if the
    // field is accepted and found.
    Verdict refusal = BoundSheet::check();
    if (const auto field = tools_.fields.named(); field && !refusal) {
        screens_[pnt::greatest_length] = field->record.size.value();
    }
    return refusal;
}

Verdict MultiLineFieldSheet::check() {
    const std::uint32_t length = screens_[pnt::greatest_length];
    // The record holds the length in 16 bits, so 1 to 65535 pass. Without this test the cast in
    // `apply` would turn 65536 into 0.
    if (length == 0 || length > UINT16_MAX) return Refusal::of(Message::length_out_of_range, pnt::greatest_length);
    return BoundSheet::check();
}

FemStatus MultiLineFieldSheet::apply(const std::string& name) {
    // No shift choice is read here, so the stored bit is put back: a stored 5 with mode 1 chosen
    // gives 2 and then 3, and without double-byte support it stays 5.
    const auto mode = wanted_double_byte_mode(screens_, double_byte_mode_) | (double_byte_mode_ & shift_bit);
    const FieldArea area{.binding = binding(), .double_byte_mode = static_cast<std::uint8_t>(mode)};
    record_.style = ControlStyles::from_bits(bits_of(multi_line_style));
    record_.maximum_length = static_cast<std::uint16_t>(screens_[pnt::greatest_length]);
    return editor().apply_multi_line_field(object_, {name}, record_, area);
}

}  // namespace qv::painter
