// All the parts of one run of the painter, built and connected. A part takes the context objects (`Clients`,
// `Document`, `Selection`, `Siblings`, `Messaging`, `Files`) for what travels together, plus the few peers it needs;
// only the dispatcher and the start-up see this whole. A part reaches one built after it through `notices` or
// `perform`.
#pragma once

#include "painter/batch/batch_run.h"
#include "painter/clients/clients.h"
#include "painter/clients/help.h"
#include "painter/commands/dispatch.h"
#include "painter/commands/main_loop.h"
#include "painter/core/document.h"
#include "painter/core/messaging.h"
#include "painter/core/selection.h"
#include "painter/core/siblings.h"
#include "painter/create/activex_viewer.h"
#include "painter/create/object_creator.h"
#include "painter/edit/alignment.h"
#include "painter/edit/control_order.h"
#include "painter/edit/deletion.h"
#include "painter/edit/font_dialog.h"
#include "painter/edit/kind_change.h"
#include "painter/edit/ole_commands.h"
#include "painter/edit/window_commands.h"
#include "painter/exchange/data_copybook.h"
#include "painter/exchange/generators.h"
#include "painter/exchange/screenset_exchange.h"
#include "painter/exchange/transfers.h"
#include "painter/files/file_commands.h"
#include "painter/files/files.h"
#include "painter/files/first_window_choice.h"
#include "painter/files/open_commands.h"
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

// Members are built in the order in which they are declared and destroyed in reverse, so a part
// must stand below every part that its initialiser names. Moving a line up past one of its
// arguments would hand over an object that does not exist yet.
struct Features {
    // The body runs when all members exist, so it is the place to connect a part to one that is
    // declared after it. The initialiser list sets three members from the arguments, but does not
    // change the order in which they are built.
    Features(Runtime& services, Loadable<VxConfig>& config_service, Loadable<Database>& database_program)
        : runtime(services), config_file(services, config_service), database(database_program) {
        // The wizard takes the opener in its initialiser, so the opener cannot take the wizard in
        // turn. This callback closes the circle.
        opener.offer_for_new([this] { wizard.offer(); });
        // A control's class program is generated with the object server when the tests run on it.
        dialog_loop.generate_class_program = [this] {
            // Both conditions are read at each call, not when the callback is set, so a later
            // change of the option counts. Generation is also asked for when they are false; only
            // the first argument differs.
            classes.generate_current(runtime.system.dynamic_memory && options.test_via_trap, current.handle);
        };
    }
    // The callbacks and perform capture this object's address, so a copy would go on acting on the
    // original. Deleting the copy operations also leaves the struct without implicit moves.
    Features(const Features&) = delete;
    Features& operator=(const Features&) = delete;

    // The services belong to the caller and have to outlive this object, since parts such as the
    // transfers release heaps in them when they are destroyed.
    Runtime& runtime;
    // It is handed to parts while later members are still unbuilt, so no constructor may call it:
    // dispatch receives the whole struct and could reach a part that does not exist yet.
    const Perform perform = [this](Command command) { dispatch(*this, command); };
    Notices notices;

    // State.
    PntDataBlock data = initial_data_block(runtime.system);
    PntToolBlock tool = initial_tool_block(runtime.system);
    Options options;
    CurrentObject current;
    // The file state works on both blocks, which is why data and tool are declared before it.
    FileState file{data, tool};
    RecentFiles recent{runtime.files};

    // Neighbours.
    Labels labels{runtime.messages};
    Messages messages{runtime};
    // This member and the database have no initialiser here because the constructor's arguments
    // supply it. They are still built at this point, before the screens and the header.
    ConfigFile config_file;
    DatabaseClient database;
    GuiClient gui{runtime.programs};
    WinxClient winx{runtime};
    Screens screens{runtime, data, messages};
    FormEditorClient editor{runtime, screens, messages};
    SiblingPrograms sibling_programs{runtime.programs, messages};
    Pointer pointer{gui, screens, editor};
    Header header{database, data, messages};
    // The tool calls join the neighbours to the state: they take the tool block, the current
    // object and the file state besides the clients. The siblings and the generation below both
    // take this one object.
    ToolCalls tools{sibling_programs, screens, editor, pointer, tool, current, file};

    // What travels together.
    Clients clients{gui, screens, editor, database, pointer};
    Document document{data, tool, options, file, header};
    Siblings siblings{sibling_programs, tools, winx};
    Messaging messaging{messages, labels, notices, perform};
    Help help{sibling_programs, screens, pointer, notices};

    // Settings.
    MouseButtons mouse_buttons{data, labels};
    Configuration configuration{runtime.system, config_file, labels, options, data, tool, mouse_buttons, recent};

    // Selection.
    UndoState undo{screens};
    // The order in this group follows a chain: the status line needs the undo state, the window
    // selection needs the status line, and the control selection needs the window selection. The
    // selection then joins them.
    StatusLine status_line{clients, labels, current, file, undo};
    WindowSelection windows{clients, current, status_line, notices};
    ControlSelection controls{editor, screens, runtime.heaps, current, windows};
    Selection selection{current, windows, controls, undo, status_line};

    // The surface.
    Workspace workspace{runtime.system, clients, options, selection};
    SurfaceHandler surface{clients, selection, file, messaging};
    ModalWait modal_wait{clients, tool, surface, perform};
    ObjectList object_list{clients, messaging, selection, surface, help};

    // Files.
    FirstWindow first_window{clients, document, windows, messages};
    FirstWindowChoice first_window_choice{clients, labels, current, first_window};
    ScreensetFile screenset{runtime.files, runtime.file_names, runtime.known_versions, database, document, messages};
    ScreensetView view{clients, header, workspace, first_window, selection, notices};
    FileDisplay display{runtime.files, screens, labels, file, recent};
    FileChooser chooser{sibling_programs, labels, screens};
    Saver saver{chooser, clients, messaging, file, screenset, display, windows};
    // The opener is complete for opening files, but its offer for a new screenset is only set in
    // the constructor's body, once the wizard exists.
    Opener opener{runtime.file_names, clients, file, screenset, display, view};
    Files files{screenset, view, first_window, display, saver, opener};
    UnsavedWork unsaved_work{screens, messaging, file, display, saver};
    OpenCommands open_commands{unsaved_work, chooser, file, recent, opener};
    FileCommands file_commands{unsaved_work, sibling_programs, messages, perform, options, file, saver};
    TimedBackup backup{runtime, document, saver, status_line, messages, notices};
    ScreensetProperties screenset_properties{clients, document, options, mouse_buttons, messages};

    // Siblings.
    ColourDialog colour_dialog{siblings, editor, document, current};
    DefinitionEditors definition_editors{tools, data, tool, options, notices};
    SettingsEditors settings_editors{siblings, document, config_file, messages};
    UserTools user_tools{screens, siblings, document, current, messaging};
    OptionalTools optional_tools{siblings, pointer, document, definition_editors, notices};
    // The generators and the resource files further down share this object, so a change to its
    // rules for writing touches both.
    OutsideWrites outside_writes{runtime, messages, file};
    GeneratedOutput generated_output{chooser, file, screenset, screens, labels};
    ScreensetGeneration generation{database, tools, notices};
    // The wizard's save and the batch job take this same part, so it serves more than the
    // interactive command that asks for a file.
    DataCopybook data_copybook{generated_output, sibling_programs, messaging, document};
    Generators generators{generated_output, generation, sibling_programs, screens, messages, file, tool,
                          outside_writes};
    TestPlayer test_player{runtime, options, sibling_programs, messages};
    TestControl test_control{tool, file};
    TestRun test_run{runtime.heaps, clients, messaging, test_control, test_player};
    // The copied object stays in this part's own heap for as long as the part lives. Nothing in it
    // drops the copy when another screenset is opened, so a paste can follow.
    Transfers transfers{runtime, clients, siblings, document, messaging, selection};
    ScreensetExchange exchange{runtime, gui, siblings, document, messaging, view, status_line};

    // Properties.
    Pictures pictures{runtime, clients, sibling_programs, messaging, options};
    ResourceFiles resource_files{runtime.files, clients, chooser, messaging, file, pictures, outside_writes};
    Portability portability{screens, runtime.messages};
    // The property dialogs and the notebook pages both take these tools, so what a sheet needs
    // from a peer can be added here once.
    SheetTools sheet_tools{runtime, gui, screens, editor, database, messages, pictures, current, sibling_programs};
    NotebookPages notebook_pages{sheet_tools};
    // Its generate_class_program is set in the constructor's body, because the class generation
    // that it calls is declared much further down.
    DialogLoop dialog_loop{screens, modal_wait, database.names, messaging, runtime.messages, help, portability};
    PropertyDialogs properties{sheet_tools, dialog_loop, pointer, selection, file, first_window, notices};
    DataTool data_tool{runtime.environment, tool, screens, messages};
    SwitchEditor switch_editor{siblings,   clients,       definition_editors, document, selection,
                               properties, colour_dialog, data_tool,          notices};

    // Editing.
    MoveAndSize move_and_size{clients, transfers, selection, file, notices};
    OleNumbers ole_numbers{database, messages, screens, notices};
    Dependents dependents{runtime.heaps, clients, sibling_programs, messages, current};
    Deletion deletion{clients, messaging, selection, file, first_window, definition_editors, dependents};
    WindowCommands window_commands{clients, selection, surface};
    Alignment alignment{clients, document, selection, messages};
    ControlOrder control_order{clients, messaging, selection, file, help};
    OleCommands ole_commands{editor, sibling_programs, messaging, current, file};
    KindChange kind_change{clients, messaging, selection, file};
    FontDialog fonts{clients, document, messaging, selection};

    // Creation.
    NewObjects new_objects{clients, options};
    WindowCreator window_creator{clients, messages, selection, workspace, new_objects, properties, first_window};
    // Four later parts depend on it: the viewer, the verbs, the user controls and the wizard's
    // grid.
    ActivexControls activex{runtime, sibling_programs, editor, file, messaging};
    ActivexViewer activex_viewer{runtime.programs, screens, current, activex, notices};
    ActivexVerbs activex_verbs{runtime.programs, sibling_programs, clients, current, definition_editors, activex};
    UserControls user_controls{clients, sibling_programs, messaging, new_objects, activex, definition_editors};
    ControlCreator control_creator{clients,       messages,   selection,   new_objects,
                                   user_controls, properties, portability, ole_numbers};
    // The object creator comes last in its group because it takes both the window creator and the
    // control creator.
    ObjectCreator creator{screens, file, status_line, window_creator, control_creator, notices};

    // Wizards and class programs.
    ClassGeneration classes{runtime, siblings, screens, file, saver, messages};
    WizardGrid wizard_grid{clients, selection, activex};
    WizardImport wizard_import{runtime.heaps, database, siblings, document, view, messages};
    WizardScreenset wizard_screenset{runtime.file_names, clients, file, screenset, first_window, wizard_grid, current};
    WizardSave wizard_save{tool, file, saver, display, data_copybook, classes};
    // The wizard is put together from its import, screenset and save steps, which must precede it.
    // It also takes the opener, whose callback leads back to it.
    HandOver wizard{runtime.programs, pointer, options, opener, wizard_import, wizard_screenset, wizard_save, messages};

    // The run.
    PressTracker press_tracker{gui, winx, mouse_buttons};
    MouseHandler mouse{clients, selection, press_tracker, move_and_size, activex_verbs, perform};
    Desktop desktop{gui, document, current, definition_editors, object_list, control_order};
    BatchTools batch_tools{sibling_programs, database, tool, messages};
    // The batch job uses the same screenset file and data copybook as the interactive parts, but
    // takes the console and the missed writes from the services.
    BatchJob batch_job{screenset, batch_tools,     data_copybook,        optional_tools,
                       tool,      runtime.console, runtime.missed_writes};
    BatchRun batch{batch_job, runtime.files, screenset, sibling_programs, tool, options, messages};
    // The main loop is built last and so destroyed first, while the file commands, the mouse, the
    // surface and the other parts that it takes still exist.
    MainLoop main_loop{clients, file_commands, mouse, surface, switch_editor, backup, messaging};
};

}  // namespace qv::painter
