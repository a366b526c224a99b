#include "painter/create/new_objects.h"

#include "interfaces/fem_kind_areas.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/lat2_text_records.h"
#include "painter/create/default_picture.h"

namespace qv::painter {
namespace {

/// In a field's attributes: its width follows its picture.
constexpr std::uint32_t sized_to_picture = 0x20;

WindowStyles style_of(ObjectKind window) {
    using enum WindowStyle;
    if (window == ObjectKind::untitled_window) return {border, clipped};
    if (window == ObjectKind::child_window) return {title_bar, system_menu, size_border, unclipped, moves_with_owner};
    return {title_bar, system_menu, menu_bar, size_border, minimise_button, maximise_button};
}

ButtonKind button_kind(ObjectKind button) {
    if (button == ObjectKind::push_button) return ButtonKind::push;
    return button == ObjectKind::radio_button ? ButtonKind::radio : ButtonKind::check_box;
}

std::uint16_t length_of(const Text<256>& text) {
    return static_cast<std::uint16_t>(text.view().size());
}

}  // namespace

EditorResult<EditorObject> NewObjects::make_window(ObjectKind kind, const CurrentWindow& parent, GuiPoint origin) {
    const ObjectKind made = kind < ObjectKind::dialog_box ? ObjectKind::window : kind;
    NewObject object = prepare(made);
    const bool primary = kind == ObjectKind::window;
    object.attributes =
        WindowArea{.flags = primary ? number_of(ObjectFlag::action_bar) : 0, .parent_name = parent.name};

    Text<256> title = kind == ObjectKind::untitled_window ? "" : options_.default_text(made);
    if (made == ObjectKind::window) {
        Lat2ObjectRecord record{{origin.x, origin.y}, style_of(kind), length_of(title)};
        return clients_.editor.create(object, parent.handle, bytes_of(record), bytes_of(title));
    }
    if (made == ObjectKind::dialog_box) {
        DialogBoxRecord record{.bounds = {origin.x, origin.y}, .title_length = length_of(title)};
        return clients_.editor.create(object, GuiHandle::none, bytes_of(record), bytes_of(title));
    }
    Text<255> message;
    FemMessageBoxRecord record{MessageStyle{}.bits()};
    return clients_.editor.create(object, parent.handle, bytes_of(record), bytes_of(title), bytes_of(message));
}

EditorResult<EditorObject> NewObjects::make_control(ObjectKind kind, GuiHandle window, std::uint8_t control_class) {
    NewObject object = prepare(kind);
    object.control_class = control_class;
    Text<256> text = options_.default_text(kind);
    switch (kind) {
    case ObjectKind::push_button:
    case ObjectKind::radio_button:
    case ObjectKind::check_box:
        return make(object, window, Lat2ButtonRecord{.kind = button_kind(kind), .text_length = length_of(text)},
                    bytes_of(text));
    case ObjectKind::vertical_scroll_bar:
    case ObjectKind::horizontal_scroll_bar: {
        const auto orientation =
            kind == ObjectKind::vertical_scroll_bar ? Orientation::vertical : Orientation::horizontal;
        return make(object, window,
                    Lat2ScrollBarRecord{.orientation = orientation, .style = ControlStyle::starts_group});
    }
    case ObjectKind::text: return make(object, window, Lat2TextRecord{.text_length = length_of(text)}, bytes_of(text));
    case ObjectKind::group_box:
    case ObjectKind::user_control:
        return make(object, window, Lat2GroupBoxRecord{.text_length = length_of(text)}, bytes_of(text));
    case ObjectKind::notebook: return make(object, window, NotebookArea{});
    default: return make_field(object, window);
    }
}

EditorResult<EditorObject> NewObjects::make_ole_object(GuiHandle window, const OleArea& area) {
    NewObject object = prepare(ObjectKind::ole_object);
    object.attributes = area;
    Text<128> text;
    return make(object, window, area, bytes_of(text));
}

EditorResult<EditorObject> NewObjects::make_page(GuiHandle notebook) {
    return make(prepare(ObjectKind::notebook_page), notebook, NotebookPageRecord{});
}

/// The kinds that show data.
EditorResult<EditorObject> NewObjects::make_field(NewObject& object, GuiHandle window) {
    using enum ControlStyle;
    const ObjectKind kind = object.kind;
    FieldPicture picture = default_picture(options_);
    FemListArea no_picture;
    FemItemBuffer items;
    Text<256> text;

    if (kind == ObjectKind::list_box) {
        const Lat2ListRecord record{.style = {starts_group, list_tab_stop}};
        return make(object, window, record, bytes_of(no_picture), bytes_of(items));
    }
    FieldArea& area = object.attributes.emplace<FieldArea>();
    if (kind == ObjectKind::multi_line_field)
        return make(object, window, Lat2FieldRecord{}, bytes_of(no_picture), bytes_of(text));

    area.attributes = FieldArea::has_picture;
    if (kind == ObjectKind::selection_box) {
        const Lat2SelectionBoxRecord record{.maximum_length = picture.size};
        return make(object, window, record, bytes_of(picture.area), bytes_of(items));
    }
    if (options_.auto_resize) area.attributes += sized_to_picture;
    area.sample_character[0] = options_.auto_resize_character;
    const Lat2FieldRecord record{.maximum_length = picture.size, .style = {starts_group, field_frame, field_auto_tab}};
    return make(object, window, record, bytes_of(picture.area), bytes_of(text));
}

/// An object whose default name would be no valid one is made without a name.
NewObject NewObjects::prepare(ObjectKind kind) {
    const bool named = kind != ObjectKind::text && clients_.database.names.check(clients_.editor.propose_name(kind));
    return {.kind = kind, .named = named};
}

}  // namespace qv::painter
