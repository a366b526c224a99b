/*
 * Settles references in both directions before an object goes: those that others hold to it by
 * name, about which the person is asked, and those that its own dialogs hold to others, which are
 * dropped unasked. The question comes first, so that a refusal finds nothing dropped yet. The
 * methods work on the current object shared with the selection, and a window is selected in the
 * database before its controls are read. For a window or a notebook the work extends to what it
 * contains.
 */
#include "painter/edit/dependents.h"

#include "database/client/action_bar_client.h"
#include "database/client/control_client.h"
#include "interfaces/ccp_parm_block.h"
#include "interfaces/fem_records.h"
#include "painter/properties/notebook/notebook_pages.h"

namespace qv::painter {
namespace {

/// In a selection, texts are never referred to by name and keep no dialog.
bool is_text(const SelectionEntry& member) {
    return member.window == GuiHandle::none || member.kind == SelectionEntry::drawn_text ||
           member.kind == SelectionEntry::text_control;
}

/// Nor is a group box referred to, but its own dialog may refer to others.
bool is_group_box(const SelectionEntry& member, ControlClient& controls) {
    // The selection entry's kind does not tell a group box from other user controls, so the class
    // is taken from the style field of the stored record.
    return ControlKind{member.kind} == ControlKind::user_control &&
           controls.read(member.record).value_or({}).record.style == number_of(ControlClass::group_box);
}

}  // namespace

bool Dependents::may_delete(bool clearing) {
    // An unnamed object cannot be looked up, so it goes without a question.
    if (!current_.name.empty() && is_referred_to(current_.name)) return false;
    drop_dialog_dependencies(clearing);
    return true;
}

std::optional<std::vector<SelectionEntry>> Dependents::may_delete_members() {
    ControlClient controls(clients_.database.program);
    if (!messages_.check(clients_.database.windows.select(current_.window.record)))
        return std::vector<SelectionEntry>{};

    std::vector<SelectionEntry> members;
    std::vector<StoreHandle> named;
    std::vector<GuiHandle> notebooks;
    const SelectionHeaps& heaps = current_.heaps;
    // The heap holds the entries back to back, so entry 2 starts at twice the entry size. A failed
    // read ends the list, and the entries gathered so far are still handled.
    for (std::size_t i = 0; i < heaps.member_count; ++i) {
        SelectionEntry member;
        if (!heaps_.read(heaps.members, i * sizeof member, bytes_of(member))) break;
        if (is_text(member)) continue;
        members.push_back(member);
        // Of a selected text, group box, push button and notebook, three become members, two are
        // checked by name (the button and the notebook), and one has its pages' dialogs dropped.
        if (!is_group_box(member, controls)) named.push_back(member.record);
        if (ControlKind{member.kind} == ControlKind::notebook) notebooks.push_back(member.window);
    }
    // Each member in use brings its own question, and one refusal keeps the whole selection. A
    // control without a stored name counts as not referred to.
    for (const StoreHandle member : named) {
        const auto stored = controls.read(member);
        if (!stored || stored->name.view().empty()) continue;
        if (is_referred_to(stored->name.str())) return std::nullopt;
    }
    // Only once all may go, their dialog lets go of what it refers to.
    for (const SelectionEntry& member : members) {
        messages_.check(
            clients_.database.dialogs.drop_dependencies({DialogLevel::control, current_.window.record, member.record}));
    }
    for (const GuiHandle notebook : notebooks) drop_page_dialogs(notebook);
    return members;
}

void Dependents::drop_page_dialogs(GuiHandle notebook) {
    NotebookPages(heaps_, clients_.editor, clients_.database, messages_, current_).drop_dialogs(notebook);
}

/// The notebooks of a window that is deleted or cleared go with their pages. The form editor lists the pages of its
/// current notebook, so each is made current in turn, and then the window again.
void Dependents::drop_dialogs_of_notebooks_in(StoreHandle window) {
    if (!messages_.check(clients_.database.windows.select(window))) return;
    // The handles are gathered before any notebook is selected, and a window without notebooks
    // leaves the form editor's selection untouched.
    std::vector<GuiHandle> notebooks;
    for (const StoredControl& control : ControlClient(clients_.database.program).all().value_or({})) {
        if (control.record.kind == ControlKind::notebook) notebooks.push_back(GuiHandle{control.record.window.value()});
    }
    if (notebooks.empty()) return;
    for (const GuiHandle notebook : notebooks) {
        // A notebook that cannot be made current is passed over, since the form editor would not
        // be listing its pages.
        if (clients_.editor.check(clients_.editor.select(ObjectKind::notebook, notebook, current_.window.handle)))
            drop_page_dialogs(notebook);
    }
    clients_.editor.check(clients_.editor.select(current_.kind, current_.handle, GuiHandle::none));
}

void Dependents::remove_menu_bar() {
    messages_.check(ActionBarClient(clients_.database.program).remove(current_.record));
}

void Dependents::remove_sample() {
    // Relies on the order of the class numbers: the plain user control and the classes below it
    // have no sample to remove.
    if (current_.control_class <= number_of(ControlClass::user_control)) return;
    CcpParmBlock sample{
        .window = current_.handle, .type = ControlClass{current_.control_class}, .function = CcpFunction::remove};
    siblings_.call_if_installed("ccpainter", {bytes_of(sample)});
}

// True means that the object is in use and the person chose to keep it, not merely that it is in
// use. With two dependencies listed, OK gives false and the deletion goes on, while Cancel gives
// true.
bool Dependents::is_referred_to(const std::string& name) {
    const auto found = clients_.database.names.find(name);
    if (!found) {
        // A name that the database does not know is an ordinary case and stays silent. Other
        // errors are shown, and the object then counts as not referred to.
        if (found.error().code != DbError::name_not_found) messages_.show(found.error());
        return false;
    }
    const auto dependencies = clients_.database.dependencies.list(found->handle);
    if (!messages_.check(dependencies) || dependencies->empty()) return false;
    return messages_.ask(Message::object_in_use, MessageButtons::ok_cancel, {name}) != MessageAnswer::ok;
}

void Dependents::drop_dialog_dependencies(bool clearing) {
    const StoreHandle window = current_.window.record;
    switch (current_.kind) {
    case ObjectKind::message_box:
    case ObjectKind::control_group:
    // The members of a selection are handled one by one in may_delete_members, so nothing is
    // dropped for the selection as a whole.
    case ObjectKind::multiple_selection: return;
    case ObjectKind::window:
    case ObjectKind::dialog_box:
    case ObjectKind::notebook_page:
        if (current_.kind != ObjectKind::notebook_page) {
            drop_dialogs_of_notebooks_in(window);
        } else {
            NotebookPages(heaps_, clients_.editor, clients_.database, messages_, current_)
                .drop_dialogs_of_pages_in(window);
        }
        // The controls' references are dropped only if the window could be selected. The window's
        // own, below, do not depend on that.
        if (messages_.check(clients_.database.windows.select(window))) {
            messages_.check(clients_.database.dialogs.drop_dependencies_of_controls(window));
        }
        // Clearing keeps the window and its own dialog, so what that dialog refers to must stay
        // recorded.
        if (!clearing) messages_.check(clients_.database.dialogs.drop_dependencies({DialogLevel::window, window}));
        return;
    default:
        // A single control's dialog is identified by its window's record together with its own.
        if (!clearing) {
            messages_.check(
                clients_.database.dialogs.drop_dependencies({DialogLevel::control, window, current_.record}));
        }
    }
}

}  // namespace qv::painter
