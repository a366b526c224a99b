/*
 * Creates a window, dialog box or message box, selects it, and lets the property dialog complete
 * it where needed. The order matters: needs_dialog and discard both read the current selection, so
 * the new object must be selected before either runs. If the dialog is refused, discard removes
 * the object again and clears the selection.
 */
#include "painter/create/window_creator.h"

#include "interfaces/painter/data/options.h"

namespace qv::painter {

bool WindowCreator::create(ObjectKind kind) {
    const ObjectKind around = selection_.current.window.kind;
    const bool is_child = kind == ObjectKind::child_window || kind == ObjectKind::untitled_window;
    // Refused without a message, unlike the missing prefix below.
    if (is_child && around == ObjectKind::notebook_page) return false;
    if (kind == ObjectKind::message_box && !new_objects_.can_name_message_boxes()) {
        messages_.warn(Message::no_message_box_prefix);
        return false;
    }

    // An object without a parent gets an empty CurrentWindow, as a plain window does wherever it
    // is made.
    const bool has_parent =
        kind != ObjectKind::window && (around == ObjectKind::window || around == ObjectKind::dialog_box);
    const auto made = new_objects_.make_window(kind, has_parent ? selection_.current.window : CurrentWindow{},
                                               workspace_.visible_origin());
    if (!clients_.editor.check(made)) return false;

    kind == ObjectKind::message_box ? selection_.windows.select_message_box(made->name, made->record)
                                    : selection_.windows.select(made->handle);
    if (needs_dialog() && !properties_.amend()) {
        discard();
        return false;
    }

    if (kind != ObjectKind::message_box) first_window_.follow(selection_.current.name, selection_.current.name);
    clients_.screens.run(procedure::enable_change);
    return true;
}

/// A message box has nothing to show but its dialog, and a window cannot do without a name.
bool WindowCreator::needs_dialog() {
    // With auto_properties on, just a message box or a nameless object still brings up the dialog.
    return !clients_.screens[pnt::auto_properties] || selection_.current.kind == ObjectKind::message_box ||
           selection_.current.name.empty();
}

void WindowCreator::discard() {
    clients_.editor.check(clients_.editor.remove(selection_.current.kind, selection_.current.handle, GuiHandle::none,
                                                 selection_.current.name, selection_.current.record));
    selection_.windows.clear();
}

}  // namespace qv::painter
