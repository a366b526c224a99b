/*
 * Takes a deletion through three stages: the person confirms it, the Dependents collaborator
 * settles the references, and the form editor removes the object. Until the removal, the shared
 * current object must still describe what goes, because the reference check, the dialog editor's
 * message and the menu bar all depend on it. Afterwards the selection falls back to the window, or
 * is cleared when a window or a page itself went, and a notice says whether windows or controls
 * changed. Clearing a window follows the same stages, with the window made current first.
 */
#include "painter/edit/deletion.h"

#include "interfaces/painter/data/status_line.h"

namespace qv::painter {
namespace {

bool is_window_kind(ObjectKind kind) {
    return kind == ObjectKind::window || kind == ObjectKind::dialog_box;
}

/// The painter's kind of a control that a selection holds; a user control is current as a group box.
ObjectKind kind_of(ControlKind kind) {
    // Texts have no case here because may_delete_members leaves them out of the list that reaches
    // this function. The one scroll bar kind is reported as vertical.
    switch (kind) {
    case ControlKind::push_button: return ObjectKind::push_button;
    case ControlKind::radio_button: return ObjectKind::radio_button;
    case ControlKind::check_box: return ObjectKind::check_box;
    case ControlKind::entry_field: return ObjectKind::entry_field;
    case ControlKind::list_box: return ObjectKind::list_box;
    case ControlKind::scroll_bar: return ObjectKind::vertical_scroll_bar;
    case ControlKind::user_control: return ObjectKind::group_box;
    case ControlKind::selection_box: return ObjectKind::selection_box;
    case ControlKind::multi_line_entry_field: return ObjectKind::multi_line_field;
    case ControlKind::bitmap: return ObjectKind::bitmap;
    case ControlKind::notebook: return ObjectKind::notebook;
    case ControlKind::ole_object: return ObjectKind::ole_object;
    default: return ObjectKind::unknown;
    }
}

}  // namespace

void Deletion::delete_current() {
    if (!selection_.current.exists()) return;
    // An unnamed object would leave the question without a subject, so the label of its kind
    // stands in for the name.
    const std::string insert =
        selection_.current.name.empty() ? clients_.screens[pnt::kind_label].str() : selection_.current.name;
    const Message question =
        is_window_kind(selection_.current.kind) ? Message::delete_window_question : Message::delete_question;
    if (messaging_.messages.ask(question, MessageButtons::ok_cancel, {insert}) != MessageAnswer::ok) return;

    // Breaking out of the switch leads to the shared removal below, and returning skips it. A text
    // breaks out at once, with no references to ask about or to drop.
    switch (selection_.current.kind) {
    case ObjectKind::text: break;
    case ObjectKind::group_box:
        // A plain group box is not looked up by name, so its own dialog's references are dropped
        // without a question. A user control has the same kind here but can be referred to, so the
        // person may still keep it.
        if (!selection_.current.is_user_control()) {
            dependents_.drop_own_dialog();
        } else if (!dependents_.may_delete(false)) {
            return;
        }
        break;
    case ObjectKind::multiple_selection: {
        const auto members = dependents_.may_delete_members();
        // An empty list is no refusal: a selection of texts alone gives one, and the removal goes
        // on. A missing list means that the person kept the controls.
        if (!members) return;
        // The dialog editor hears of each control that goes, as it would if that one were deleted alone.
        for (const SelectionEntry& member : *members) {
            ToolObjectBlock object{.record = member.record,
                                   .window_record = selection_.current.window.record,
                                   .kind = kind_of(ControlKind{member.kind})};
            definition_editors_.tell_dialog_editor(ToolCommand::object_deleted, object);
        }
        break;
    }
    case ObjectKind::control_group: {
        // A tab-order group is dissolved; its members stay.
        const GuiHandle window = selection_.current.window.handle;
        if (clients_.editor.check(clients_.editor.dissolve_group(selection_.current.handle, window)))
            file_.mark_changed();
        // The dissolved group cannot stay current, so its window takes its place.
        clients_.editor.deselect();
        selection_.windows.select(window);
        messaging_.notices.send(Notice::controls_changed);
        return;
    }
    case ObjectKind::notebook:
        if (!dependents_.may_delete(false)) return;
        // Has to come before the deselect below, because the form editor lists the pages of the
        // notebook that is current in it.
        dependents_.drop_page_dialogs(selection_.current.handle);
        break;
    default:
        if (!dependents_.may_delete(false)) return;
    }

    clients_.editor.deselect();
    definition_editors_.tell_dialog_editor(ToolCommand::object_deleted);
    // The menu bar is found through the current object's record, so it goes before remove_current
    // clears the selection.
    if (selection_.current.kind == ObjectKind::window && selection_.current.window.has_menu_bar)
        dependents_.remove_menu_bar();
    remove_current();
}

void Deletion::clear_window(bool texts_only) {
    if (selection_.current.window.handle == GuiHandle::none) return;
    const Message question = texts_only ? Message::clear_window_texts_question : Message::clear_window_question;
    if (messaging_.messages.ask(question, MessageButtons::ok_cancel, {selection_.current.window.name}) !=
        MessageAnswer::ok) {
        return;
    }
    // The window is what the check looks at; its own dialog stays.
    selection_.windows.select(selection_.current.window.handle);
    clients_.editor.deselect();
    // For texts alone the check is short-circuited, so no question about references is asked and
    // no dialog loses any.
    if (texts_only || dependents_.may_delete(true)) {
        WaitPointer waiting(clients_.pointer);
        const bool cleared = clients_.editor.check(clients_.editor.clear_window(selection_.current.handle, texts_only));
        if (cleared && !texts_only) definition_editors_.tell_dialog_editor(ToolCommand::controls_deleted);
        file_.mark_changed();
    }
    // This is reached after a refused check too, so the window ends up current even if one of its
    // controls was current before.
    selection_.windows.select(selection_.current.window.handle);
    messaging_.notices.send(Notice::controls_changed);
}

void Deletion::remove_current() {
    // Copied up front, because the selection changes further down while both values still decide
    // what is selected and announced.
    const ObjectKind kind = selection_.current.kind;
    const GuiHandle window = selection_.current.window.handle;
    // Declared outside the block so that the wait pointer object is destroyed before the status is
    // checked.
    FemStatus status{};
    {
        WaitPointer waiting(clients_.pointer);
        if (selection_.current.is_user_control()) dependents_.remove_sample();
        const GuiHandle parent = is_top_level(kind) || kind == ObjectKind::notebook_page ? GuiHandle::none : window;
        status =
            clients_.editor
                .remove(kind, selection_.current.handle, parent, selection_.current.name, selection_.current.record)
                .error();
    }
    // What could not be deleted stays current, and the first window stays what it was.
    if (!clients_.editor.check(status)) return;

    file_.mark_changed();
    if (is_top_level(kind) || kind == ObjectKind::notebook_page) {
        // The name belongs to the current object, so it is compared before the selection is
        // cleared.
        const bool was_first = is_window_kind(kind) && selection_.current.name == first_window_.name();
        selection_.windows.clear();
        // Deleting the first window passes true and deleting a notebook page passes false. A
        // window or dialog box that was not the first skips the call.
        if (was_first || !is_window_kind(kind)) first_window_.follow_deletion(was_first);
        messaging_.notices.send(Notice::windows_changed);
        return;
    }
    clients_.editor.deselect();
    selection_.windows.select(window);
    messaging_.notices.send(Notice::controls_changed);
}

}  // namespace qv::painter
