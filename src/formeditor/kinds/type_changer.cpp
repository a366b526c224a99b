#include "formeditor/kinds/type_changer.h"

#include "formeditor/kinds/control_options.h"
#include "formeditor/kinds/entry_fields.h"
#include "formeditor/kinds/field_pictures.h"
#include "formeditor/kinds/list_boxes.h"
#include "formeditor/kinds/multi_line_fields.h"
#include "formeditor/kinds/selection_boxes.h"

namespace qv::formeditor {
namespace {

using Type = FemObjectType;

/// The button keeps its `options`, which hold whether a radio button is selected or a check box ticked.
void become_button(Control& control, ControlKind kind) {
    ControlRecord& button = control.record;
    if (button.kind == ControlKind::check_box) button.bound_field = 0;
    button.kind = kind;
    button.style = button.style & ~number_of(ControlStyle::button_bitmap);
}

void turn_scroll_bar(Control& control, const Call& /*call*/) {
    control.record.options = is_vertical(control.record) ? 0 : 1;
    std::swap(control.record.width, control.record.height);
}

/// The usual style of the new kind, except for the bits that mean the same in every kind.
void become(Control& control, ControlKind kind, ControlStyles usual_style, std::size_t blobs) {
    constexpr std::uint32_t shared = control_style::group_start | control_style::starts_disabled;
    control.record.kind = kind;
    control.record.style = (usual_style.bits() & ~shared) | (control.record.style & shared);
    control.data.blobs.resize(blobs);
}

/// The control's own picture, or for a kind that has none, the caller's with the size that it gives.
FieldFormat take_picture(Control& control, const Call& call) {
    const ControlKind kind = control.record.kind;
    if (kind == ControlKind::entry_field || kind == ControlKind::selection_box) {
        FieldFormat format = stored_format(control).value_or(FieldFormat{});
        format.display &= static_cast<std::uint8_t>(~FieldArea::display_only);
        format.display_text.clear();
        return format;
    }
    const std::uint16_t size = call.second.read<Lat2FieldRecord>().maximum_length;
    if (size != 0) control.record.capacity = size;
    return format_of(call.third.read<FemListArea>());
}

std::uint16_t picture_attribute(const FieldFormat& format) {
    return format.picture.empty() ? 0 : FieldArea::has_picture;
}

void become_entry_field(Control& control, const Call& call) {
    const FieldFormat format = take_picture(control, call);
    become(control, ControlKind::entry_field, EntryFields::usual_style, 1);
    control.record.options = picture_attribute(format);
    control.record.sample_character = {'X', ' '};
    control.data.items = format.encode();
}

void become_selection_box(Control& control, const Call& call) {
    const bool was_list = control.record.kind == ControlKind::list_box;
    const std::uint16_t items = was_list ? control.record.options & options::has_items : 0;
    if (was_list) control.record.capacity = SelectionBoxes::usual_capacity;
    const FieldFormat format = take_picture(control, call);
    become(control, ControlKind::selection_box, SelectionBoxes::usual_style, 2);
    control.record.options = static_cast<std::uint16_t>(items | picture_attribute(format) << options::high_byte_shift);
    control.data.items = format.encode();
}

void become_multi_line_field(Control& control, const Call& /*call*/) {
    become(control, ControlKind::multi_line_entry_field, EntryFields::usual_style, 1);
    control.record.options = number_of(FieldLayout::multi_line);
    if (control.record.capacity == 0) control.record.capacity = MultiLineFields::usual_capacity;
    control.data.items = LabelItem{}.encode();
}

void become_list_box(Control& control, const Call& /*call*/) {
    become(control, ControlKind::list_box, ListBoxes::usual_style, 2);
    control.record.options = control.record.options & options::has_items;
    control.record.bound_field = 0;
    control.record.occurrence = 0;
    control.data.items = FieldFormat{}.encode();
}

struct Conversion {
    Type to;
    std::vector<Type> from;
    void (*convert)(Control&, const Call&);
};

const Conversion* conversion(Type from, Type to) {
    static const std::vector<Conversion> conversions{
        {Type::push_button,
         {Type::radio_button, Type::check_box},
         [](Control& control, const Call&) { become_button(control, ControlKind::push_button); }},
        {Type::radio_button,
         {Type::push_button, Type::check_box},
         [](Control& control, const Call&) { become_button(control, ControlKind::radio_button); }},
        {Type::check_box,
         {Type::push_button, Type::radio_button},
         [](Control& control, const Call&) { become_button(control, ControlKind::check_box); }},
        {Type::horizontal_scroll_bar, {Type::vertical_scroll_bar}, turn_scroll_bar},
        {Type::vertical_scroll_bar, {Type::horizontal_scroll_bar}, turn_scroll_bar},
        {Type::entry_field, {Type::selection_box, Type::mle}, become_entry_field},
        {Type::selection_box, {Type::entry_field, Type::list_box}, become_selection_box},
        {Type::mle, {Type::entry_field}, become_multi_line_field},
        {Type::list_box, {Type::selection_box}, become_list_box},
    };
    const auto found = std::ranges::find(conversions, to, &Conversion::to);
    return found != conversions.end() && std::ranges::count(found->from, from) > 0 ? &*found : nullptr;
}

}  // namespace

FemStatus TypeChanger::change(const Call& call) {
    const Current& current = surface_.current;
    if (!current.is_marked()) return FemStatus::nothing_current;
    if (current.focus == Focus::window) return change_window(call);
    if (current.focus != Focus::object || !current.has_control()) return FemStatus::type_not_allowed;

    const auto control = selector_.current_control();
    if (!control) return control.error();
    if (is_user_control(control->record)) return change_class(*control, call);
    return call.block.object_type == object_type_of(control->record) ? FemStatus::ok : change_control(*control, call);
}

FemStatus TypeChanger::change_window(const Call& call) {
    const auto window = surface_.windows.read(surface_.current.record);
    if (!window) return window.error();
    const Type from = object_type_of(*window);
    const Type to = call.block.object_type;
    if (from == to) return FemStatus::ok;
    if (std::max(from, to) != Type::dialog_box) return FemStatus::type_not_allowed;
    call.block.object = surface_.current.window;
    return windows_.convert_to(to == Type::window ? ObjectClass::window : ObjectClass::dialog_box, call);
}

FemStatus TypeChanger::change_class(const Control& control, const Call& call) {
    const auto wanted = static_cast<ControlClass>(call.block.object_type.value());
    if (number_of(wanted) != control.record.style) {
        if (const FemStatus status = user_controls_.change_class(control, wanted); failed(status)) return status;
    }
    call.block.object_type = Type::group_box;
    return select_again(call);
}

FemStatus TypeChanger::change_control(const Control& before, const Call& call) {
    const Conversion* const way = conversion(object_type_of(before.record), call.block.object_type);
    if (!way) return FemStatus::type_not_allowed;
    Kind& old_kind = builder_.kind_of(before.record);
    if (const FemStatus status = old_kind.delete_parts(before); failed(status)) return status;
    auto control = selector_.current_control();
    if (!control) return control.error();

    const GuiRect box = old_kind.box(before);
    way->convert(*control, call);
    if (control->record.kind != ControlKind::scroll_bar) {
        Kind& new_kind = builder_.kind_of(control->record);
        new_kind.set_box(*control, box);
        new_kind.make_room_for_content(*control);
    }
    FemStatus status = surface_.controls.update_with_data(*control);
    if (!failed(status)) status = builder_.rebuild(before, *control, surface_.current.window);
    return failed(status) ? status : select_again(call);
}

FemStatus TypeChanger::select_again(const Call& call) {
    const auto control = selector_.current_control();
    return control ? selector_.select_control(*control, call) : control.error();
}

}  // namespace qv::formeditor
