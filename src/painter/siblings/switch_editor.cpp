/*
 * Passes control among the sibling editors until it comes back to the painter. The loop in run
 * calls the editor named in the tool block; an editor may write another name there, and the loop
 * goes on with that one. The flag handing_over tells how the last one returned: with 1 it is still
 * open, otherwise after_close clears up behind it. The manager also sends requests back, which are
 * served in a loop of their own, and some of them start a nested run. What such a request is about
 * waits in members until the next editor takes it up.
 */
#include "painter/siblings/switch_editor.h"

#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/properties.h"
#include "interfaces/painter/data/requests.h"

namespace qv::painter {
void SwitchEditor::run(std::string_view editor) {
    document_.tool.editor_name = editor;
    for (bool again = true; again;) {
        again = false;
        // A copy, because the editor may write a new name into the block while this one is still
        // in use.
        const std::string name = document_.tool.editor_name.str();
        // An editor clears it when it is called; one that was not called must not have the loop go round again.
        document_.tool.handing_over = 0;
        if (!hand_over(name, again)) break;
        // Checked before the flag, so a turn to the painter ends the loop even when a method asked
        // for another round.
        if (document_.tool.editor_name == editor_name::painter) break;
        if (document_.tool.handing_over != 0) again = true;
    }

    clients_.screens.make_current();
    // The name is read afresh: it is the editor named last that has closed, not necessarily the
    // one that run was given.
    if (document_.tool.handing_over != 1) after_close(document_.tool.editor_name.view());
    document_.tool.handing_over = 0;
}

bool SwitchEditor::hand_over(std::string_view editor, bool& again) {
    if (editor == editor_name::data_definition) {
        data_definition(again);
    } else if (editor == editor_name::dialog) {
        dialog_editor();
    } else if (editor == editor_name::manager) {
        manager();
    } else if (editor == editor_name::colours) {
        colours();
    } else if (editor == editor_name::data_tool) {
        data_tool_started = data_tool_.start();
    } else {
        return false;
    }
    return true;
}

void SwitchEditor::data_definition(bool& again) {
    if (!editors_.data_definition_open) {
        if (!siblings_.programs.require(ToolLibrary::data_dialogs)) return;
        // Set ahead of the call; run_data_definition clears it again if the tool cannot be called.
        editors_.data_definition_open = true;
    }
    if (!editors_.run_data_definition(DataDefinitionMode::edit)) return;
    // An editor that reports changed definitions has paused, not finished. The painter catches up,
    // resets the flag and asks for another round, in which the editor is called again; when it
    // then returns with 0, this method asks for no more.
    if (document_.tool.definitions_changed != 1) return;

    clients_.screens.make_current();
    catch_up();
    properties_.follow_data_block();
    document_.tool.definitions_changed = 0;
    again = true;
}

void SwitchEditor::dialog_editor() {
    if (!siblings_.programs.require(ToolLibrary::data_dialogs)) return;
    const bool was_open = editors_.dialog_editor_open;
    // With nothing current, the person means the screenset's own dialog.
    const bool whole_screenset = dialog_second_mode_ || (!manager_object_ && !selection_.current.exists());
    editors_.dialog_scope = whole_screenset ? DialogScope::screenset : DialogScope::current_object;
    // The exchange empties manager_object_, so the manager's object serves a single call and later
    // ones go by the current object.
    const bool called = editors_.run_dialog_editor(DialogEditorRequest::ordinary, std::exchange(manager_object_, {}));
    // Put back at once, because the scope also goes out with the commands that DefinitionEditors
    // sends by itself, such as a flush.
    editors_.dialog_scope = DialogScope::current_object;
    // Limited to a first opening: for an editor that was open before, run_dialog_editor may just
    // have cleared the flag, and that has to stand.
    if (called && !was_open) editors_.dialog_editor_open = true;
    dialog_second_mode_ = false;
}

void SwitchEditor::manager() {
    if (!siblings_.programs.require("qvmanage")) return;
    if (!manager_open) {
        manager_open = true;
    } else {
        document_.tool.handing_over = 1;
    }
    // Taken before the selection is lifted, so the manager is told what was current when it was
    // called.
    ToolObjectBlock object = siblings_.tools.current_object();
    clients_.editor.deselect();
    call_manager(manager_request_, object);
    // The manager answers each request with its next one, which may well be the same again.
    while (manager_request_.code != ManagerRequestCode::none) serve_manager_request();
    const StoreHandle record = clients_.editor.reselect();
    // A record of 0 leaves the current one as it was.
    if (record != 0) selection_.current.record = record;
    manager_request_.code = ManagerRequestCode::none;
    if (manager_request_.closed == 1) manager_closed();
}

void SwitchEditor::call_manager(ManagerRequest& request, ToolObjectBlock& object) {
    Native<GuiHandle> window = manager_window_;
    tell_manager_options();
    siblings_.programs.call("qvmanage",
                            {bytes_of(document_.tool), bytes_of(request), bytes_of(object), bytes_of(window)});
    // The window goes out in a local block and comes back in it, so the next call hands the
    // manager the handle it returned here.
    manager_window_ = window.value();
}

void SwitchEditor::manager_closed() {
    manager_open = false;
    manager_window_ = GuiHandle::none;
    siblings_.programs.cancel("qvmanage");
}

void SwitchEditor::tell_manager_of_changes() {
    // A manager that opens later reads the screenset as it then is.
    if (!manager_open) manager_changes_ = {};
    if (!manager_changes_.any()) return;
    // Forgotten before the run, so that a call arriving during it does not report the same changes
    // twice.
    manager_changes_ = {};
    manager_request_.code = ManagerRequestCode::screenset_changed;
    run(editor_name::manager);
}

/// The manager names the window by its record, and the object by its record and kind.
void SwitchEditor::serve_manager_request() {
    ManagerRequest& request = manager_request_;
    // The cases that return start another editor through run, and the manager is not answered
    // here. The others fall through to the answer below, as does a code that is not listed.
    switch (request.code) {
    case ManagerRequestCode::window_properties: amend_window(request); break;
    case ManagerRequestCode::show_window: selection_.windows.show(request.window_record); break;
    case ManagerRequestCode::hide_window: clients_.editor.hide_window_of_record(request.window_record.value()); break;
    case ManagerRequestCode::object_properties: amend_object(request); break;
    case ManagerRequestCode::window_dialog:
    case ManagerRequestCode::window_data_definition: return edit_window_definition(request);
    case ManagerRequestCode::object_dialog:
    case ManagerRequestCode::object_dialog_too:
    case ManagerRequestCode::object_dialog_second_mode: return edit_object_dialog_for_manager(request);
    default: break;
    }

    request.code = ManagerRequestCode::none;
    // With the code already at none, leaving here also ends the loop in manager().
    if (!manager_open) return;
    request.code = ManagerRequestCode::again;
    document_.tool.handing_over = 1;
    ToolObjectBlock current = siblings_.tools.current_object();
    // The manager writes its next request over this one, and that is what the loop in manager()
    // looks at next.
    call_manager(request, current);
}

void SwitchEditor::amend_window(const ManagerRequest& request) {
    if (request.window_kind == ObjectKind::message_box) {
        selection_.windows.select_message_box(request.window_name.str(), request.window_record);
    } else if (!selection_.windows.show(request.window_record)) {
        return;
    }
    properties_.amend();
}

void SwitchEditor::amend_object(const ManagerRequest& request) {
    // The window has to be shown first, since the object is then looked up by the handle of the
    // current window.
    if (!selection_.windows.show(request.window_record)) return;
    const auto selected =
        clients_.editor.select_by_record(request.object_record.value(), selection_.current.window.handle);
    if (selected) properties_.amend();
}

void SwitchEditor::edit_window_definition(ManagerRequest& request) {
    // Kept aside because the request is the shared manager_request_. Its code must be none before
    // run, which can lead back into manager() and would send the old code out again.
    const ManagerRequestCode code = request.code;
    manager_object_ = window_of(request);
    document_.tool.return_editor = editor_name::manager;
    request.code = ManagerRequestCode::none;
    run(code == ManagerRequestCode::window_dialog ? editor_name::dialog : editor_name::data_definition);
}

void SwitchEditor::edit_object_dialog_for_manager(ManagerRequest& request) {
    document_.tool.handing_over = 1;
    // Starts from the window's block and replaces record, kind and name; window_record stays, and
    // ties the object to its window.
    ToolObjectBlock object = window_of(request);
    object.record = request.object_record.value();
    object.kind = static_cast<ObjectKind>(request.object_kind.value());
    object.name = request.object_name.view();
    manager_object_ = object;
    dialog_second_mode_ = request.code == ManagerRequestCode::object_dialog_second_mode;
    document_.tool.return_editor = editor_name::manager;
    request.code = ManagerRequestCode::none;
    run(editor_name::dialog);
}

// For a window, its own record fills both places.
ToolObjectBlock SwitchEditor::window_of(const ManagerRequest& request) {
    return {.record = request.window_record.value(),
            .window_record = request.window_record.value(),
            .name = request.window_name.view(),
            .kind = request.window_kind};
}

void SwitchEditor::tell_manager_options() {
    manager_request_.option = clients_.screens[pnt::manager_option] ? 1 : 0;
    manager_request_.screenset_option = clients_.screens[pnt::dialog_in_progress] ? 1 : 0;
}

// The flag is set after the dialog has run because ColourDialog::run leaves it at 0. If the name
// is still that of the colour dialog, the 0 stands and run treats the dialog as closed; if it is
// now the painter's, the flag becomes 1 and colours_open stays true.
void SwitchEditor::colours() {
    colours_open = true;
    colour_dialog_.run();
    // The dialog that turned to another editor, or to the painter, is still open.
    if (!(document_.tool.editor_name == editor_name::colours)) document_.tool.handing_over = 1;
}

void SwitchEditor::after_close(std::string_view editor) {
    if (editor == editor_name::data_definition) {
        editors_.data_definition_open = false;
        // The header is read again before the other changes are taken up.
        document_.header.read();
        catch_up();
    } else if (editor == editor_name::dialog) {
        editors_.dialog_editor_open = false;
        if (selection_.current.kind == ObjectKind::window && selection_.current.window.has_menu_bar)
            clients_.screens.run(procedure::enable_act);
        catch_up();
    } else if (editor == editor_name::manager) {
        manager_closed();
    } else if (editor == editor_name::colours) {
        // The call of the dialog has already taken up the selection again.
        colour_dialog_.closed();
        colours_open = false;
        catch_up();
    } else if (editor == editor_name::data_tool) {
        data_tool_started = false;
    }
}

void SwitchEditor::catch_up() {
    siblings_.tools.take_changes();
}

void SwitchEditor::dialog_definition() {
    // An open editor is told to show the current object just when the last call came from
    // edit_object_dialog; a repeat of this command sends nothing extra.
    if (editors_.dialog_editor_open && !dialog_editor_active_)
        document_.tool.tool_command = ToolCommand::show_current_object;
    dialog_editor_active_ = true;
    // The menu offers it as the dialog of the screenset as a whole; the Edit menu has the current object's.
    dialog_second_mode_ = true;
    run(editor_name::dialog);
}

void SwitchEditor::edit_object_dialog() {
    // Sent at each call, unlike in dialog_definition, since another object may have become
    // current. The command does not linger: run_dialog_editor resets it after the call.
    if (editors_.dialog_editor_open) document_.tool.tool_command = ToolCommand::show_current_object;
    dialog_editor_active_ = false;
    run(editor_name::dialog);
}

}  // namespace qv::painter
