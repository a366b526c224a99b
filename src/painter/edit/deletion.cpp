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
    if (!current_.exists()) return;
    const std::string insert = current_.name.empty() ? screens_[pnt::kind_label].str() : current_.name;
    const Message question = is_window_kind(current_.kind) ? Message::delete_window_question : Message::delete_question;
    if (messages_.ask(question, MessageButtons::ok_cancel, {insert}) != MessageAnswer::ok) return;

    switch (current_.kind) {
    case ObjectKind::text: break;
    case ObjectKind::group_box:
        if (current_.is_user_control() && !may_delete()) return;
        break;
    case ObjectKind::multiple_selection:
        if (!may_delete_members()) return;
        break;
    case ObjectKind::control_group: {
        // A tab-order group is dissolved; its members stay.
        const GuiHandle window = current_.window.handle;
        editor_.check(editor_.act(FemFunction::group_dissolve, current_.handle, window));
        editor_.deselect();
        windows_.select(window);
        file_.mark_changed();
        return;
    }
    case ObjectKind::notebook:
        if (!may_delete()) return;
        drop_page_dialogs(current_.handle);
        break;
    default:
        if (!may_delete()) return;
    }

    editor_.deselect();
    definition_editors_.tell_dialog_editor(ToolCommand::object_deleted);
    if (current_.kind == ObjectKind::window && current_.window.has_menu_bar) {
        messages_.check(ActionBarClient(database_.program).remove(current_.record));
    }
    remove_current();
}

void Deletion::clear_window(bool texts_only) {
    if (current_.window.handle == GuiHandle::none) return;
    if (messages_.ask(Message::clear_window_question, MessageButtons::ok_cancel, {current_.window.name}) !=
        MessageAnswer::ok) {
        return;
    }
    // The window is what the check looks at; its own dialog stays.
    windows_.select(current_.window.handle);
    editor_.deselect();
    clearing_ = true;
    if (texts_only || may_delete()) {
        WaitPointer waiting(pointer_);
        editor_.block().keep_controls() = texts_only ? 1 : 0;
        const bool cleared = editor_.check(editor_.act(FemFunction::window_clear, current_.handle, GuiHandle::none));
        if (cleared && !texts_only) ole_numbers_.release_all_in(current_.window.handle);
        file_.mark_changed();
    }
    clearing_ = false;
    windows_.select(current_.window.handle);
    notices_.send(Notice::controls_changed);
}

bool Deletion::may_delete(bool asked_already) {
    if (!asked_already && !current_.name.empty() && is_referred_to(current_.name)) return false;
    drop_dialog_dependencies();
    return true;
}

bool Deletion::may_delete_members() {
    ControlClient controls(database_.program);
    if (!messages_.check(database_.windows.select(current_.window.record))) return true;

    std::vector<StoreHandle> members;
    std::vector<GuiHandle> notebooks;
    const SelectionHeaps& heaps = current_.heaps;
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
        messages_.check(database_.dialogs.drop_dependencies({DialogLevel::control, current_.window.record, member}));
    }
    for (const GuiHandle notebook : notebooks) drop_page_dialogs(notebook);
    return true;
}

void Deletion::drop_page_dialogs(GuiHandle notebook) {
    NotebookPages(runtime_.heaps, editor_, database_, messages_, current_).drop_dialogs(notebook);
}

bool Deletion::is_referred_to(const std::string& name) {
    const auto found = database_.names.find(name);
    if (!found) {
        if (found.error().code != DbError::name_not_found) messages_.show(found.error());
        return false;
    }
    const auto dependencies = database_.dependencies.list(found->handle);
    if (!messages_.check(dependencies) || dependencies->empty()) return false;
    return messages_.ask(Message::object_in_use, MessageButtons::ok_cancel, {name}) != MessageAnswer::ok;
}

void Deletion::drop_dialog_dependencies() {
    const StoreHandle window = current_.window.record;
    switch (current_.kind) {
    case ObjectKind::message_box:
    case ObjectKind::control_group:
    case ObjectKind::multiple_selection: return;
    case ObjectKind::window:
    case ObjectKind::dialog_box:
    case ObjectKind::notebook_page:
        if (messages_.check(database_.windows.select(window))) {
            messages_.check(database_.dialogs.drop_dependencies_of_controls(window));
        }
        if (!clearing_) messages_.check(database_.dialogs.drop_dependencies({DialogLevel::window, window}));
        return;
    default:
        if (!clearing_) {
            messages_.check(database_.dialogs.drop_dependencies({DialogLevel::control, window, current_.record}));
        }
    }
}

void Deletion::remove_current() {
    const ObjectKind kind = current_.kind;
    const GuiHandle window = current_.window.handle;
    const GuiHandle removed = current_.handle;
    FemStatus status{};
    {
        WaitPointer waiting(pointer_);
        if (current_.is_user_control()) remove_user_control();
        editor_.block().name = current_.name;
        editor_.block().record = current_.record;
        const GuiHandle parent = is_top_level(kind) || kind == ObjectKind::notebook_page ? GuiHandle::none : window;
        status = editor_.act(info_of(kind).remove, current_.handle, parent).error();
    }
    // What could not be deleted stays current, and the first window stays what it was.
    if (!editor_.check(status)) return;

    // A deleted object's document number is free for the next one.
    if (kind == ObjectKind::ole_object) ole_numbers_.release(removed);
    if (is_top_level(kind)) ole_numbers_.release_all_in(removed);
    file_.mark_changed();
    if (is_top_level(kind) || kind == ObjectKind::notebook_page) {
        const bool was_first = is_window_kind(kind) && current_.name == first_window_.name();
        windows_.clear();
        if (was_first || !is_window_kind(kind)) choose_next_first_window(was_first);
        notices_.send(Notice::windows_changed);
        return;
    }
    editor_.deselect();
    windows_.select(window);
    notices_.send(Notice::controls_changed);
}

void Deletion::remove_user_control() {
    if (current_.control_class <= number_of(ControlClass::user_control)) return;
    CcpParmBlock sample{
        .window = current_.handle, .type = ControlClass{current_.control_class}, .function = CcpFunction::remove};
    siblings_.call_if_installed("ccpainter", {bytes_of(sample)});
}

void Deletion::choose_next_first_window(bool replace) {
    bool only_boxes_left = false;
    for (const StoredObject& object : database_.windows.all().value_or({})) {
        const ObjectClass object_class = object.block.object_class();
        if (object_class == ObjectClass::window || object_class == ObjectClass::dialog_box) {
            if (replace) first_window_.set(object.name.str());
            return;
        }
        only_boxes_left = true;
    }
    if (replace) first_window_.set("");
    screens_.run(only_boxes_left ? procedure::disable_first : procedure::empty_ss);
}

}  // namespace qv::painter
