// All the parts of one run of the painter, built and connected. Each takes just the ones above it that it needs; only
// the dispatcher and the start-up see this whole. A part reaches one below it through `notices` or `perform`.
#pragma once

#include "painter/batch/batch_run.h"
#include "painter/clients/help.h"
#include "painter/commands/dispatch.h"
#include "painter/commands/main_loop.h"
#include "painter/create/object_creator.h"
#include "painter/edit/alignment.h"
#include "painter/edit/control_order.h"
#include "painter/edit/deletion.h"
#include "painter/edit/font_dialog.h"
#include "painter/edit/kind_change.h"
#include "painter/edit/ole_commands.h"
#include "painter/edit/window_commands.h"
#include "painter/exchange/generators.h"
#include "painter/exchange/transfers.h"
#include "painter/files/first_window_choice.h"
#include "painter/files/screenset_properties.h"
#include "painter/properties/notebook/notebook_pages.h"
#include "painter/resources/resource_files.h"
#include "painter/settings/configuration.h"
#include "painter/siblings/colour_dialog.h"
#include "painter/siblings/settings_editors.h"
#include "painter/siblings/switch_editor.h"
#include "painter/siblings/test_run.h"
#include "painter/siblings/user_tools.h"
#include "painter/startup/desktop.h"
#include "painter/state/blocks.h"
#include "painter/wizard/hand_over.h"
#include "painter/workspace/modal_wait.h"
#include "painter/workspace/object_list.h"

namespace qv::painter {

struct Features {
    Features(Runtime& services, Loadable<VxConfig>& config_service, Loadable<Database>& database_program)
        : runtime(services), config_file(services, config_service), database(database_program) {
        opener.offer_for_new([this] { wizard.offer(); });
        // A control's class program is generated with the object server when the tests run on it.
        dialog_loop.generate_class_program = [this] {
            classes.generate_current(runtime.system.dynamic_memory && options.test_via_trap);
        };
    }
    Features(const Features&) = delete;
    Features& operator=(const Features&) = delete;

    Runtime& runtime;
    const Perform perform = [this](Command command) { dispatch(*this, command); };
    Notices notices;

    // State.
    PntDataBlock data = initial_data_block(runtime.system);
    PntToolBlock tool = initial_tool_block(runtime.system);
    Options options;
    CurrentObject current;
    FileState file{data, tool};
    RecentFiles recent{runtime.files};

    // Neighbours.
    Labels labels{runtime.messages};
    Messages messages{runtime};
    ConfigFile config_file;
    DatabaseClient database;
    GuiClient gui{runtime.programs};
    WinxClient winx{runtime};
    Screens screens{runtime, data, messages};
    FormEditorClient editor{runtime, screens, messages};
    SiblingPrograms siblings{runtime.programs, messages};
    Pointer pointer{gui, screens, editor};
    Help help{siblings, screens, pointer, notices};

    // Settings.
    MouseButtons mouse_buttons{data, labels};
    Configuration configuration{runtime.system, config_file, labels, options, data, tool, mouse_buttons, recent};

    // Selection.
    UndoState undo{screens};
    StatusLine status_line{screens, editor, database, labels, current, file, undo};
    WindowSelection windows{gui, screens, editor, database, current, status_line, notices};
    ControlSelection controls{editor, current, windows};

    // The surface.
    Workspace workspace{runtime.system, gui, screens, editor, options, current, windows};
    SurfaceHandler surface{gui, screens, editor, current, file, windows, controls, notices, perform};
    ModalWait modal_wait{gui, screens, tool, surface, perform};
    ObjectList object_list{gui, screens, database, labels, current, windows, surface, help, notices, perform};

    // Files.
    Header header{database, data, messages};
    FirstWindow first_window{screens, database, header, file, windows, messages};
    FirstWindowChoice first_window_choice{gui, screens, database, labels, current, first_window};
    ScreensetFile screenset{runtime.file_names, database, data, options, header, file, messages};
    ScreensetView view{screens, database, header, workspace, first_window, windows, controls, current, notices};
    FileDisplay display{runtime.files, screens, labels, file, recent};
    Saver saver{siblings, screens, pointer, labels, file, screenset, display, windows, notices};
    Opener opener{runtime.file_names, database, screens, pointer, file, screenset, display, view};
    FileCommands file_commands{siblings, screens, messages, labels, options, file,
                               recent,   display, saver,    opener, notices, perform};
    TimedBackup backup{runtime, options, file, saver, status_line, notices};
    ScreensetProperties screenset_properties{screens, database, header, options, mouse_buttons, file, messages};

    // Siblings.
    ToolCalls tools{siblings, screens, editor, tool, current, file};
    ColourDialog colour_dialog{siblings, tools, editor, tool, current, file};
    DefinitionEditors definition_editors{tools, data, tool, options, notices};
    SettingsEditors settings_editors{siblings, tools, tool, config_file, header, messages};
    UserTools user_tools{screens, siblings, winx, header, current, tool, file, labels, messages};
    OptionalTools optional_tools{siblings, tools, pointer, tool, options, file, definition_editors, notices};
    OutsideWrites outside_writes{runtime, messages, file};
    Generators generators{siblings, tools,     screens, database, tool,    options,       file,
                          header,   screenset, labels,  messages, notices, outside_writes};
    TestRun test_run{runtime, siblings, screens, gui, editor, database, messages, options, tool, file, notices};
    Transfers transfers{runtime, gui,     siblings, tools, editor,  tool,     options,
                        labels,  current, file,     view,  windows, messages, notices};

    // Properties.
    Pictures pictures{runtime, gui, screens, siblings, messages, labels, options};
    ResourceFiles resource_files{runtime, screens, siblings, database,       messages,
                                 labels,  file,    pictures, outside_writes, notices};
    Portability portability{screens, runtime.messages};
    SheetTools sheet_tools{runtime, gui, screens, editor, database, messages, pictures, current, siblings};
    NotebookPages notebook_pages{sheet_tools};
    DialogLoop dialog_loop{screens, modal_wait, database.names, messages, runtime.messages, help, portability, perform};
    PropertyDialogs properties{sheet_tools, dialog_loop, current, file, windows, controls, first_window, notices};
    SwitchEditor switch_editor{runtime, siblings, screens, editor,     tools,         definition_editors, header,
                               tool,    current,  windows, properties, colour_dialog, messages,           notices};

    // Editing.
    MoveAndSize move_and_size{editor, transfers, pointer, current, file, undo, status_line, notices};
    OleNumbers ole_numbers{database, messages, screens, notices};
    Deletion deletion{runtime, screens, editor,  database,     siblings,           messages,    pointer,
                      current, file,    windows, first_window, definition_editors, ole_numbers, notices};
    WindowCommands window_commands{editor, database, current, windows, surface};
    Alignment alignment{screens, editor, header, current, file, undo, controls, status_line, messages};
    ControlOrder control_order{screens, gui,  editor,  database, messages, labels,
                               current, file, windows, controls, help,     notices};
    OleCommands ole_commands{editor, siblings, messages, labels, current, file};
    KindChange kind_change{screens, editor,  database, messages,    labels, current,
                           file,    windows, controls, status_line, notices};
    FontDialog fonts{gui, screens, editor, database, header, labels, current, file, status_line, messages};

    // Creation.
    NewObjects new_objects{editor, database, options};
    WindowCreator window_creator{screens, editor, current, workspace, new_objects, windows, properties, first_window};
    ActivexControls activex{runtime, siblings, editor, file, messages, screens, current, definition_editors, notices};
    UserControls user_controls{gui, siblings, screens, editor, database, messages, labels, new_objects, activex};
    ControlCreator control_creator{screens, editor,   messages,   current,     new_objects, user_controls,
                                   windows, controls, properties, portability, ole_numbers};
    ObjectCreator creator{screens, file, status_line, window_creator, control_creator, notices};

    // Wizards and class programs.
    ClassGeneration classes{runtime, siblings, screens, winx, file, saver, messages};
    WizardGrid wizard_grid{database, screens, controls, current, activex};
    HandOver wizard{runtime, screens, database,   tools,     siblings,    editor,  pointer,
                    tool,    options, file,       screenset, opener,      view,    first_window,
                    saver,   display, generators, current,   wizard_grid, classes, messages};

    // The run.
    PressTracker press_tracker{gui, winx, mouse_buttons};
    MouseHandler mouse{screens, editor, current, press_tracker, windows, controls, move_and_size, activex, perform};
    Desktop desktop{gui, data, tool, current, file, definition_editors};
    BatchRun batch{runtime.files, runtime.console, siblings,   database,       tool,
                   options,       screenset,       generators, optional_tools, messages};
    MainLoop main_loop{gui, screens, file_commands, mouse, surface, switch_editor, backup, notices, perform};
};

}  // namespace qv::painter
