/*
 * Carries out a command by finding its family and handing it to that family's function, whose
 * switch calls one feature. The edit family is split in two: what the first switch does not know
 * goes on to a second one. Little is decided here beyond the choice of feature: a few cases look
 * at the keyboard, the current window, the data block or the event that brought the command.
 * Results of the features are dropped, so a caller learns nothing about success. A command that no
 * case names ends without effect.
 */
#include "painter/commands/dispatch.h"

#include "interfaces/painter/data/options.h"
#include "painter/features.h"
#include "painter/workspace/hover_help.h"

namespace qv::painter {
namespace {

void file_command(Features& painter, Command command) {
    // Recent files are told apart by position, not by a case of their own. Positions have to count
    // from 1, because 0 means here that the command is no recent file and the switch should look
    // at it.
    if (const unsigned position = recent_file_position(command)) return painter.open_commands.open_recent(position);
    switch (command) {
    case Command::new_screenset: return painter.open_commands.new_screenset();
    case Command::open: return painter.open_commands.open();
    // The cast to void drops the result of the save, which lets the case return from a void
    // function like its neighbours.
    case Command::save: return void(painter.saver.save());
    case Command::save_as: return void(painter.saver.save_as());
    case Command::save_as_run_time: return painter.file_commands.save_as_run_time();
    // Closing the main window takes the same path as the exit command, so both get whatever exit()
    // does about unsaved work. The program does not stop here: MainLoop::run leaves its loop once
    // run_ends() says so after the command.
    case Command::exit:
    case Command::main_window_closed: return painter.file_commands.exit();

    case Command::test_run: return painter.test_run.test(false);
    // Both test commands share one routine, and the flag alone tells the second form from the
    // first.
    case Command::test_run_second_form: return painter.test_run.test(true);
    case Command::import_file: return painter.exchange.import_file();
    // BMS and MFS maps go through the same importer, told apart only by the map kind.
    case Command::import_bms_maps: return painter.exchange.import_maps(MapKind::bms);
    case Command::import_mfs_maps: return painter.exchange.import_maps(MapKind::mfs);
    case Command::generate_screenset: return painter.exchange.generate_screenset();
    case Command::export_file: return painter.exchange.export_screenset();
    case Command::generate_data_copybook: return painter.data_copybook.generate();
    case Command::generate_macro_copybook: return painter.generators.macro_copybook();
    case Command::generate_text_resources: return painter.generators.text_resources();
    case Command::generate_font_files: return painter.generators.font_files();
    case Command::generate_classes: return painter.optional_tools.generate_classes();
    case Command::print: return void(painter.optional_tools.print());
    case Command::version_control_first: return painter.optional_tools.version_control(VersionControlAction::first);
    case Command::version_control_second: return painter.optional_tools.version_control(VersionControlAction::second);

    case Command::switch_to_manager: return painter.switch_editor.run(editor_name::manager);
    case Command::data_tool: return painter.switch_editor.run(editor_name::data_tool);
    // Does the same as switch_to_manager above: two commands lead to one editor.
    case Command::manage_screenset: return painter.switch_editor.run(editor_name::manager);

    case Command::insert_activex: return painter.user_controls.offer_activex(painter.current.window.handle);
    default: return;
    }
}

/// For a command that waits for a rectangle: the status line says what to do until it is drawn or given up.
void while_tracking(Features& painter, Label help, const std::function<void()>& command) {
    // Without a current window there is nowhere to draw. Leaving before the help is shown means
    // that no help text stays behind in the status line.
    if (painter.current.window.handle == GuiHandle::none) return;
    painter.status_line.show_help(help);
    // The command has to return only when the rectangle is finished or given up, since the next
    // step takes the help away. It runs before this function returns, so callers may pass lambdas
    // that capture their locals by reference.
    command();
    painter.status_line.refresh();
}

/// Copying, pasting, the other editors and embedded objects.
void edit_exchange_command(Features& painter, Command command) {
    // Reached only through the default of edit_command, so a command that has a case there never
    // arrives here.
    switch (command) {
    case Command::run_program: return painter.user_tools.run_program();
    case Command::exchange_run_text: return painter.user_tools.exchange_run_text();
    case Command::choose_run_program: return painter.user_tools.choose_run_program();

    case Command::copy: return painter.transfers.copy();
    case Command::paste: return painter.transfers.paste();
    case Command::edit_object_dialog: return painter.switch_editor.edit_object_dialog();
    case Command::colours: return painter.switch_editor.run(editor_name::colours);

    case Command::edit_ole_links: return painter.ole_commands.edit_links();
    case Command::convert_ole_object: return painter.ole_commands.insert_object();
    case Command::delete_ole_data: return painter.ole_commands.delete_data();
    case Command::load_ole_object: return painter.ole_commands.load();
    case Command::run_activex_verb: return painter.activex_verbs.run_verb();
    case Command::copy_activex_control: return painter.activex_verbs.pass_to_clipboard();
    default: return;
    }
}

void edit_command(Features& painter, Command command) {
    const GuiHandle window = painter.current.window.handle;
    switch (command) {
    case Command::properties: return void(painter.properties.amend());
    case Command::edit_menu_bar: return painter.tools.edit_menu_bar();
    // Selecting an area waits for the person to place a rectangle and so shows help meanwhile.
    // Selecting everything needs no drawing and calls select_area directly.
    case Command::select_area:
        return while_tracking(painter, Label::select_area_help,
                              [&] { painter.controls.select_area(window, RectangleMode::place_then_size); });
    case Command::select_all: return painter.controls.select_area(window, RectangleMode::everything);
    case Command::move:
        // The Control key is read when the command is carried out, not when it was chosen: held
        // down, it makes a move into a drag that copies. MouseHandler::press makes the same choice
        // from its event.
        if (painter.gui.input.key_state().has(KeyState::control)) return painter.move_and_size.drag_copy();
        return painter.move_and_size.move();
    case Command::size: return painter.move_and_size.size();

    case Command::delete_object: return painter.deletion.delete_current();
    case Command::clear_window:
        // Here too Control changes the command, but the choice is passed on as a flag for
        // clear_window to act on.
        return painter.deletion.clear_window(painter.gui.input.key_state().has(KeyState::control));
    case Command::align: return painter.alignment.align();
    case Command::undo: return painter.alignment.undo();
    case Command::send_to_back: return painter.alignment.send_to_back();
    case Command::bring_to_front: return painter.alignment.bring_to_front();
    case Command::control_order: return painter.control_order.serve();
    case Command::change_kind: return painter.kind_change.change();

    case Command::font: return painter.fonts.serve();
    case Command::font_tag_changed: return painter.fonts.follow_tag_of_current();
    // Not the end of the family: the remaining edit commands are in the second switch, which drops
    // what it does not know either.
    default: return edit_exchange_command(painter, command);
    }
}

void definition_command(Features& painter, Command command) {
    switch (command) {
    case Command::error_file_definition: return painter.settings_editors.define_error_file();

    case Command::data_definition: return painter.switch_editor.run(editor_name::data_definition);
    case Command::dialog_definition: return painter.switch_editor.dialog_definition();

    case Command::form_group:
        // Grouping also waits for a rectangle, so without a current window it does nothing.
        return while_tracking(painter, Label::group_controls_help, [&] { painter.control_order.form_group(); });
    case Command::first_window: return painter.first_window_choice.serve();
    default: return;
    }
}

void list_command(Features& painter, Command command) {
    switch (command) {
    case Command::deselect:
    case Command::deselect_from_list: return painter.windows.clear();
    case Command::query: return painter.tools.query();

    case Command::object_list: return painter.object_list.serve();
    case Command::hide_window: return painter.window_commands.hide_current();
    case Command::next_window: return painter.window_commands.next();
    default: return;
    }
}

/// The menu has switched them. The sections of the settings may have left the tools' copy otherwise, so it follows the
/// menu rather than switching on its own.
void follow_portability_warnings(Features& painter) {
    // The tools' block holds a number where the data block holds a flag, so the flag is written
    // out as 1 or 0.
    painter.tool.portability_warnings = painter.data[pnt::portability_warnings] ? 1 : 0;
}

void options_command(Features& painter, Command command) {
    switch (command) {
    // The setting has already changed in the data block when this command comes. What is left is
    // to copy it to the block that the tools read.
    case Command::tool_bar_changed: return void(painter.tool.tool_bar = painter.data[pnt::tool_bar_shown]);
    case Command::desktop_mode_changed: return painter.workspace.switch_desktop_mode();
    case Command::scaling_changed: return painter.workspace.apply_scaling();
    case Command::edit_options: return painter.settings_editors.edit_options();
    case Command::portability_warnings_changed: return follow_portability_warnings(painter);

    case Command::resource_files: return painter.resource_files.serve();

    case Command::screenset_properties: return painter.screenset_properties.serve();
    default: return;
    }
}

void help_command(Features& painter, Command command) {
    // Help for the command itself comes first. Only when there is none is help looked up by the
    // subject in the data block and the kind of the current object.
    if (!painter.help.show_for(command)) painter.help.show_for(painter.data[pnt::help_on], painter.current.kind);
}

void workspace_command(Features& painter, Command command) {
    // A copy of the event, taken before anything is done, so each case works with the values that
    // came with the command even if the event block is filled again meanwhile.
    const PntEventBlock event = painter.screens.event();
    switch (command) {
    case Command::main_window_sized: return painter.workspace.main_window_changed(event.record.window());
    case Command::workspace_scrolled: return painter.workspace.scroll(event.record);
    case Command::tool_bar_hover: return hover_over_tool_bar(painter.screens, painter.status_line);
    case Command::palette_hover: return hover_over_palette(painter.screens, painter.status_line);
    case Command::take_editor_object: return painter.surface.take_editor_object();
    case Command::ole_notification: return painter.surface.ole_notified(event);

    // The name of the editor travels in the event. MainLoop::run relies on this: for an event on
    // the manager's window it writes the manager's name there and then sends this command.
    case Command::switch_editor: return painter.switch_editor.run(event.name.view());

    case Command::activex_verb_chosen: return painter.activex_verbs.run_verb();
    case Command::activex_property_changed: return painter.activex_viewer.keep_change();
    default: return;
    }
}

void tools_command(Features& painter, Command command) {
    switch (command) {
    case Command::add_tool: return painter.user_tools.add_tool();
    case Command::remove_tool: return painter.user_tools.remove_tool();
    case Command::rename_tool: return painter.user_tools.rename_tool();
    case Command::tool_picked: return painter.user_tools.show_selected_tool();
    case Command::run_tool: return painter.user_tools.run_tool();
    case Command::choose_tool_program: return painter.user_tools.choose_tool_program();
    case Command::tool_limit_reached: return painter.user_tools.report_tool_limit();
    case Command::client_server_binding: return painter.user_tools.run(">>qvcsbind");

    // The request is read from the event block, so this command means something only while the
    // event that brought it is still there.
    case Command::tool_import: return painter.exchange.import_by_request(import_request_of(painter.screens.event()));
    case Command::connections: return painter.optional_tools.edit_connections();
    default: return;
    }
}

}  // namespace

// The one way in from outside. It does its work at once and returns when the feature does.
void dispatch(Features& painter, Command command) {
    // There is no default: a value outside these families matches no case, and the function ends
    // having done nothing.
    switch (family_of(command)) {
    case CommandFamily::file: return file_command(painter, command);
    case CommandFamily::edit: return edit_command(painter, command);
    // Every command that creates an object shares this call. The command is turned into the kind
    // of object, so a new kind needs no case here but must be known to kind_created_by.
    case CommandFamily::create: return painter.creator.create(kind_created_by(command));
    case CommandFamily::definition: return definition_command(painter, command);
    case CommandFamily::list: return list_command(painter, command);
    case CommandFamily::options: return options_command(painter, command);
    case CommandFamily::help: return help_command(painter, command);
    case CommandFamily::workspace: return workspace_command(painter, command);
    case CommandFamily::tools: return tools_command(painter, command);
    }
}

}  // namespace qv::painter
