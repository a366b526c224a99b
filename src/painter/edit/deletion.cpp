#include "painter/edit/deletion.h"

#include "database/client/action_bar_client.h"
#include "database/client/control_client.h"
#include "interfaces/ccp_parm_block.h"
#include "interfaces/fem_records.h"
#include "interfaces/painter/data/status_line.h"
#include "painter/properties/notebook/notebook_pages.h"

namespace qv::painter {
namespace {

bool is_window_kind(ObjectKind kind) {
    return kind == ObjectKind::window || kind == ObjectKind::dialog_box;
}

/// In a selection, texts and group boxes are never referred to by name.
bool may_be_referred_to(const SelectionEntry& member, ControlClient& controls) {
    if (member.window == GuiHandle::none) return false;
    if (member.kind == SelectionEntry::drawn_text || member.kind == SelectionEntry::text_control) return false;
    if (ControlKind{member.kind} != ControlKind::user_control) return true;
    return controls.read(member.record).value_or({}).record.style != number_of(ControlClass::group_box);
}

}  // namespace

void Deletion::delete_current() {
    if (!selection_.current.exists()) return;
    const std::string insert =
        selection_.current.name.empty() ? clients_.screens[pnt::kind_label].str() : selection_.current.name;
    const Message question =
        is_window_kind(selection_.current.kind) ? Message::delete_window_question : Message::delete_question;
    if (messaging_.messages.ask(question, MessageButtons::ok_cancel, {insert}) != MessageAnswer::ok) return;

    switch (selection_.current.kind) {
    case ObjectKind::text: break;
    case ObjectKind::group_box:
        if (selection_.current.is_user_control() && !may_delete()) return;
        break;
    case ObjectKind::multiple_selection:
        if (!may_delete_members()) return;
        break;
    case ObjectKind::control_group: {
        // A tab-order group is dissolved; its members stay.
        const GuiHandle window = selection_.current.window.handle;
        clients_.editor.check(clients_.editor.dissolve_group(selection_.current.handle, window));
        clients_.editor.deselect();
        selection_.windows.select(window);
        file_.mark_changed();
        return;
    }
    case ObjectKind::notebook:
        if (!may_delete()) return;
        drop_page_dialogs(selection_.current.handle);
        break;
    default:
        if (!may_delete()) return;
    }

    clients_.editor.deselect();
    definition_editors_.tell_dialog_editor(ToolCommand::object_deleted);
    if (selection_.current.kind == ObjectKind::window && selection_.current.window.has_menu_bar) {
        messaging_.messages.check(ActionBarClient(clients_.database.program).remove(selection_.current.record));
    }
    remove_current();
}

void Deletion::clear_window(bool texts_only) {
    if (selection_.current.window.handle == GuiHandle::none) return;
    if (messaging_.messages.ask(Message::clear_window_question, MessageButtons::ok_cancel,
                                {selection_.current.window.name}) != MessageAnswer::ok) {
        return;
    }
    // The window is what the check looks at; its own dialog stays.
    selection_.windows.select(selection_.current.window.handle);
    clients_.editor.deselect();
    clearing_ = true;
    if (texts_only || may_delete()) {
        WaitPointer waiting(clients_.pointer);
        clients_.editor.check(clients_.editor.clear_window(selection_.current.handle, texts_only));
        file_.mark_changed();
    }
    clearing_ = false;
    selection_.windows.select(selection_.current.window.handle);
    messaging_.notices.send(Notice::controls_changed);
}

bool Deletion::may_delete(bool asked_already) {
    if (!asked_already && !selection_.current.name.empty() && is_referred_to(selection_.current.name)) return false;
    drop_dialog_dependencies();
    return true;
}

bool Deletion::may_delete_members() {
    ControlClient controls(clients_.database.program);
    if (!messaging_.messages.check(clients_.database.windows.select(selection_.current.window.record))) return true;

    std::vector<StoreHandle> members;
    std::vector<GuiHandle> notebooks;
    const SelectionHeaps& heaps = selection_.current.heaps;
    for (std::size_t i = 0; i < heaps.member_count; ++i) {
        SelectionEntry member;
        if (!runtime_.heaps.read(heaps.members, i * sizeof member, bytes_of(member))) break;
        if (!may_be_referred_to(member, controls)) continue;
        members.push_back(member.record);
        if (ControlKind{member.kind} == ControlKind::notebook) notebooks.push_back(member.window);
    }
    for (const StoreHandle member : members) {
        const auto stored = controls.read(member);
        if (!stored || stored->name.view().empty()) continue;
        if (is_referred_to(stored->name.str())) return false;
    }
    // Only once all may go, their dialog lets go of what it refers to.
    for (const StoreHandle member : members) {
        messaging_.messages.check(clients_.database.dialogs.drop_dependencies(
            {DialogLevel::control, selection_.current.window.record, member}));
    }
    for (const GuiHandle notebook : notebooks) drop_page_dialogs(notebook);
    return true;
}

void Deletion::drop_page_dialogs(GuiHandle notebook) {
    NotebookPages(runtime_.heaps, clients_.editor, clients_.database, messaging_.messages, selection_.current)
        .drop_dialogs(notebook);
}

bool Deletion::is_referred_to(const std::string& name) {
    const auto found = clients_.database.names.find(name);
    if (!found) {
        if (found.error().code != DbError::name_not_found) messaging_.messages.show(found.error());
        return false;
    }
    const auto dependencies = clients_.database.dependencies.list(found->handle);
    if (!messaging_.messages.check(dependencies) || dependencies->empty()) return false;
    return messaging_.messages.ask(Message::object_in_use, MessageButtons::ok_cancel, {name}) != MessageAnswer::ok;
}

void Deletion::drop_dialog_dependencies() {
    const StoreHandle window = selection_.current.window.record;
    switch (selection_.current.kind) {
    case ObjectKind::message_box:
    case ObjectKind::control_group:
    case ObjectKind::multiple_selection: return;
    case ObjectKind::window:
    case ObjectKind::dialog_box:
    case ObjectKind::notebook_page:
        if (messaging_.messages.check(clients_.database.windows.select(window))) {
            messaging_.messages.check(clients_.database.dialogs.drop_dependencies_of_controls(window));
        }
        if (!clearing_)
            messaging_.messages.check(clients_.database.dialogs.drop_dependencies({DialogLevel::window, window}));
        return;
    default:
        if (!clearing_) {
            messaging_.messages.check(
                clients_.database.dialogs.drop_dependencies({DialogLevel::control, window, selection_.current.record}));
        }
    }
}

void Deletion::remove_current() {
    const ObjectKind kind = selection_.current.kind;
    const GuiHandle window = selection_.current.window.handle;
    FemStatus status{};
    {
        WaitPointer waiting(clients_.pointer);
        if (selection_.current.is_user_control()) remove_user_control();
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
        const bool was_first = is_window_kind(kind) && selection_.current.name == first_window_.name();
        selection_.windows.clear();
        if (was_first || !is_window_kind(kind)) choose_next_first_window(was_first);
        messaging_.notices.send(Notice::windows_changed);
        return;
    }
    clients_.editor.deselect();
    selection_.windows.select(window);
    messaging_.notices.send(Notice::controls_changed);
}

void Deletion::remove_user_control() {
    if (selection_.current.control_class <= number_of(ControlClass::user_control)) return;
    CcpParmBlock sample{.window = selection_.current.handle,
                        .type = ControlClass{selection_.current.control_class},
                        .function = CcpFunction::remove};
    siblings_.call_if_installed("ccpainter", {bytes_of(sample)});
}

void Deletion::choose_next_first_window(bool replace) {
    bool only_boxes_left = false;
    for (const StoredObject& object : clients_.database.windows.all().value_or({})) {
        const ObjectClass object_class = object.block.object_class();
        if (object_class == ObjectClass::window || object_class == ObjectClass::dialog_box) {
            if (replace) first_window_.set(object.name.str());
            return;
        }
        only_boxes_left = true;
    }
    if (replace) first_window_.set("");
    clients_.screens.run(only_boxes_left ? procedure::disable_first : procedure::empty_ss);
}

}  // namespace qv::painter
