/*
 * Builds the starting records for each kind of object and passes them to the form editor, which
 * creates it. The public methods choose record, default text and parent; `prepare` then adds the
 * kind and whether the object gets a name. Nothing is selected or stored here: callers receive the
 * editor's result and check it themselves.
 */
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

// The cast loses nothing, since a `Text<256>` is far shorter than 65535.
std::uint16_t length_of(const Text<256>& text) {
    return static_cast<std::uint16_t>(text.view().size());
}

}  // namespace

EditorResult<EditorObject> NewObjects::make_window(ObjectKind kind, const CurrentWindow& parent, GuiPoint origin) {
    // This relies on the order of `ObjectKind`: the kinds before `dialog_box` are the window
    // kinds, and the editor knows them all as `window`. A child window is thus made as `window`
    // with that kind's default title, while `style_of` still gets `child_window` and leaves out
    // the menu bar.
    const ObjectKind made = kind < ObjectKind::dialog_box ? ObjectKind::window : kind;
    const bool primary = kind == ObjectKind::window;
    // Only a primary window starts with an action bar; the other kinds get flags of 0.
    const WindowArea attributes{.flags = primary ? number_of(ObjectFlag::action_bar) : 0, .parent_name = parent.name};
    const Text<256> title = kind == ObjectKind::untitled_window ? "" : options_.default_text(made);

    if (made == ObjectKind::window) {
        const Lat2ObjectRecord record{{origin.x, origin.y}, style_of(kind), length_of(title)};
        return clients_.editor.create(prepare(made, NewWindow{record, title, attributes}), parent.handle);
    }
    if (made == ObjectKind::dialog_box) {
        const DialogBoxRecord record{.bounds = {origin.x, origin.y}, .title_length = length_of(title)};
        // A dialog box is created without a parent handle; its parent is known only by the name in
        // the attributes.
        return clients_.editor.create(prepare(made, NewDialogBox{record, title, attributes}), GuiHandle::none);
    }
    const FemMessageBoxRecord record{MessageStyle{}.bits()};
    return clients_.editor.create(prepare(made, NewMessageBox{record, title, {}, attributes}), parent.handle);
}

EditorResult<EditorObject> NewObjects::make_control(ObjectKind kind, GuiHandle window, std::uint8_t control_class) {
    const Text<256> text = options_.default_text(kind);
    NewRecords records;
    switch (kind) {
    case ObjectKind::push_button:
    case ObjectKind::radio_button:
    case ObjectKind::check_box:
        records = NewButton{{.kind = button_kind(kind), .text_length = length_of(text)}, text};
        break;
    case ObjectKind::vertical_scroll_bar:
    case ObjectKind::horizontal_scroll_bar: {
        const auto orientation =
            kind == ObjectKind::vertical_scroll_bar ? Orientation::vertical : Orientation::horizontal;
        records = NewScrollBar{{.orientation = orientation, .style = ControlStyle::starts_group}};
        break;
    }
    case ObjectKind::text: records = NewText{{.text_length = length_of(text)}, text}; break;
    case ObjectKind::group_box:
    case ObjectKind::user_control: records = NewGroupBox{{.text_length = length_of(text)}, text}; break;
    case ObjectKind::notebook: records = NewNotebook{}; break;
    // List boxes, multi-line fields, selection boxes and entry fields end here. So would a kind
    // that has no case of its own, and `field_records` would make it an entry field.
    default: records = field_records(kind);
    }
    NewObject object = prepare(kind, records);
    // `prepare` does not set the class, so it is added before the object goes to the editor.
    object.control_class = control_class;
    return clients_.editor.create(object, window);
}

EditorResult<EditorObject> NewObjects::make_ole_object(GuiHandle window, const OleArea& area) {
    return clients_.editor.create(prepare(ObjectKind::ole_object, NewOleObject{.attributes = area}), window);
}

EditorResult<EditorObject> NewObjects::make_page(GuiHandle notebook) {
    // The notebook takes the place that the window has for other controls.
    return clients_.editor.create(prepare(ObjectKind::notebook_page, NewNotebookPage{}), notebook);
}

/// The kinds that show data.
NewRecords NewObjects::field_records(ObjectKind kind) const {
    using enum ControlStyle;
    if (kind == ObjectKind::list_box) return NewListBox{.record = {.style = {starts_group, list_tab_stop}}};
    if (kind == ObjectKind::multi_line_field) return NewMultiLineField{};

    // Only selection boxes and entry fields get this far, as the two kinds above have no picture.
    const FieldPicture picture = default_picture(options_);
    FieldArea format{.attributes = FieldArea::has_picture};
    if (kind == ObjectKind::selection_box)
        return NewSelectionBox{.record = {.maximum_length = picture.size}, .picture = picture.area, .format = format};

    // The selection box has already returned, so automatic resizing and its sample character apply
    // to entry fields alone. The flag joins `has_picture`, which stays set.
    if (options_.auto_resize) format.attributes += sized_to_picture;
    format.sample_character[0] = options_.auto_resize_character;
    return NewEntryField{
        .record = {.maximum_length = picture.size, .style = {starts_group, field_frame, field_auto_tab}},
        .picture = picture.area,
        .format = format};
}

/// An object whose default name would be no valid one is made without a name.
NewObject NewObjects::prepare(ObjectKind kind, NewRecords records) {
    // For a text the first test already fails, so no name is proposed or checked.
    const bool named = kind != ObjectKind::text && clients_.database.names.check(clients_.editor.propose_name(kind));
    return {.kind = kind, .named = named, .records = records};
}

}  // namespace qv::painter
