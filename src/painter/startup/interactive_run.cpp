/*
 * Takes a run with windows from joining the interface to the main loop, and undoes it afterwards.
 * `start_up_and_work` goes through the stages in a fixed order, since later ones use the screen
 * size, the main window's handle and the extension flag that earlier ones produce. Three flags
 * note how far it came, and `shut_down` goes by them, so it also fits a start that broke off
 * halfway. Stops travel as exceptions up to `run`, which writes the backup before it reports or
 * rethrows them.
 */
#include "painter/startup/interactive_run.h"

#include "interfaces/font_map_request.h"
#include "interfaces/painter/data/main_window.h"
#include "painter/create/default_picture.h"
#include "painter/startup/product_information.h"

namespace qv::painter {

bool InteractiveRun::run(const Job& job) {
    // Cleared before listening begins, so that a request left from earlier does not end this run,
    // while one that arrives from now on is kept.
    painter_.runtime.stop.clear();
    listening_.emplace(painter_.runtime.stop);
    try {
        start_up_and_work(job);
        return true;
    } catch (const StopRequested&) {
        painter_.backup.write_now();
        return false;
    } catch (const FatalStop&) {
        // The person has not dropped the changes: a save that did not happen leaves them in the backup.
        painter_.backup.write_now();
        throw;
    }
}

void InteractiveRun::start_up_and_work(const Job& job) {
    const GuiSize screen = join_interface();
    // A wizard has a window of its own up while the painter starts for it.
    const GuiHandle loading_window = job.action == Action::wizard ? GuiHandle::none : show_loading_window(screen);
    start_screens();
    if (loading_window != GuiHandle::none) painter_.pointer.set(pointer_name::wait);
    start_extensions();
    // Comes after `start_screens`, because it looks up the main window's handle in the data block.
    painter_.desktop.restore(painter_.configuration.layout(), screen);
    painter_.display.show_recent_files();
    painter_.workspace.start(extensions_started_, default_picture(painter_.options).size);
    if (loading_window != GuiHandle::none) {
        painter_.gui.windows.destroy(loading_window);
        painter_.pointer.set(pointer_name::arrow);
    }
    // Refusing here leaves `fully_started_` false, so `shut_down` neither saves settings nor sends
    // `Notice::ending`.
    if (!show_product_box()) return;

    fully_started_ = true;
    painter_.notices.send(Notice::started);
    open_first_screenset(job);
    painter_.desktop.reopen_lists();
    resume_editors();
    painter_.main_loop.run();
}

void InteractiveRun::shut_down() {
    if (fully_started_) {
        // `capture` reads the live windows, so this must come before the screens quit below.
        const SavedSettings saved = painter_.configuration.save(painter_.desktop.capture());
        // Only one message appears: a failure noted for the home file goes before sections that
        // were not written.
        if (const auto& home = painter_.config_file.home_failure()) {
            painter_.messages.show_settings_not_kept(home->name, home->status);
        } else if (!saved) {
            std::string sections;
            for (const std::string& section : saved.not_written) sections += (sections.empty() ? "" : ", ") + section;
            painter_.messages.show_settings_not_written(painter_.config_file.name(),
                                                        painter_.config_file.write_failure(), sections);
        }
        painter_.notices.send(Notice::ending);
    }
    if (extensions_started_) painter_.winx.finish();
    painter_.editor.stop();
    // Without an interface there is no instance or screen to close, only the listening to end.
    if (!interface_started_) return listening_.reset();

    painter_.gui.system.close_instance();
    painter_.screens.quit();
    painter_.gui.system.shut_down();
    listening_.reset();
}

GuiSize InteractiveRun::join_interface() {
    painter_.screens.start_interface();
    // Set before the join, so that a join that fails still has its interface taken down by
    // `shut_down`.
    interface_started_ = true;
    painter_.gui.caller.set_instance(painter_.screens.instance());

    const auto joined = painter_.gui.system.join();
    if (joined) return {joined->screen_width, joined->screen_height};
    const Digits<5> status = number_of(joined.error());
    painter_.runtime.console.write_line("LATTIS2 Initialisation failure ; error : " + std::string(status.view()));
    throw FatalStop{};
}

/// Tells that the painter is on its way until its own windows are ready, under the busy pointer.
GuiHandle InteractiveRun::show_loading_window(GuiSize screen) {
    constexpr GuiSize size{1000, 320};
    // On a screen of 3000 by 2000 this gives 1000 across and 840 down.
    const GuiPoint centred{(screen.width - size.width) / 2, (screen.height - size.height) / 2};

    GuiClient& gui = painter_.gui;
    const auto window = gui.windows.create_dialog(GuiRect::at(centred, size), painter_.labels[Label::loading_title]);
    // Failing to create this window does not stop the start: the caller takes `none` as it does
    // for a wizard, and leaves the pointer alone.
    if (!window) return GuiHandle::none;
    (void)gui.resources.create_icon(*window, {100, 100}, "owicon");
    (void)gui.controls.create_label(*window, {300, 184}, painter_.labels[Label::loading]);
    gui.windows.show(*window);
    gui.input.set_pointer(*window, pointer_name::wait);
    return *window;
}

void InteractiveRun::start_screens() {
    FontMapRequest font_map{.function = FontMapFunction::switch_on, .name = painter_.options.font_tag};
    painter_.sibling_programs.call_if_installed(font_map_program,
                                                {bytes_of(font_map), bytes_of(painter_.options.font_tag)});
    // The product and help texts are put in the data block before the screens start.
    read_product_information(painter_.winx, painter_.labels, painter_.runtime.system, painter_.data);
    load_text_tables(painter_.labels, painter_.data);

    painter_.screens.start();
    painter_.gui.caller.set_instance(painter_.screens.instance());
    painter_.gui.system.start_up_done();
    painter_.tool.instance = painter_.screens.instance();
    // The handle is copied once the screens have started; the tool block and the messages both
    // take it from the data block.
    painter_.tool.main_window = painter_.data[pnt::main_window].value();
    painter_.messages.set_owner(painter_.data[pnt::main_window]);
}

void InteractiveRun::start_extensions() {
    const SystemInfo& system = painter_.runtime.system;
    // Leaving here keeps `extensions_started_` false, so the workspace starts without extensions
    // and `shut_down` does not call `finish`.
    if (!system.graphical_session || (!system.is_windows() && !system.is_os2())) return;
    const WinxStatus status = painter_.winx.initialise(painter_.data[pnt::main_window]);
    extensions_started_ = status == WinxStatus::ok || status == WinxStatus::already_initialised;
    if (!extensions_started_) {
        painter_.messages.note(Message::extensions_not_started, {system.is_windows() ? "qvwinx.dll" : "qvpmx.dll"});
    }
}

bool InteractiveRun::show_product_box() {
    PntDataBlock& data = painter_.data;
    // Waits until the box is closed. Meanwhile a question about the window state is answered
    // through the data block, and other commands are dropped.
    for (Command command{}; command != Command::product_box_closed;) {
        command = painter_.modal_wait.run();
        if (command != Command::ask_window_state) continue;
        const WindowStyles style = painter_.gui.windows.read(data[pnt::main_window]).value_or({}).style;
        data[pnt::main_window_minimised] = style.has(WindowStyle::minimised);
    }
    data[pnt::reason_word] = 0;
    return data[pnt::dialog_result] != DialogResult::refused;
}

void InteractiveRun::open_first_screenset(const Job& job) {
    Opener& opener = painter_.opener;
    // With `add_directory` the screenset is the second argument; otherwise it is the first.
    const FileArgument& named = job.files[job.action == Action::add_directory ? 1 : 0];
    if (job.action == Action::wizard) return painter_.wizard.take_over(job.files);
    if (named.given()) {
        if (job.action == Action::test) painter_.options.test_via_trap = false;
        const OpenAs as = job.action == Action::test ? OpenAs::test : OpenAs::file;
        if (opener.open(named.full_name(), as) && job.action == Action::test) test_at_start();
        // Returns even if opening failed: a named file never falls back to the last screenset or
        // to a fresh start.
        return;
    }

    // A screenset that has gone since the last run is no reason for a message.
    const DesktopLayout& last = painter_.configuration.layout();
    const std::string& pattern = painter_.options.start_up_screenset;
    // The last screenset goes first if it can still be found, then the start-up pattern, then a
    // fresh start. `no_restart` skips straight to the fresh one.
    if (job.action != Action::no_restart && !last.screenset.empty() && painter_.screenset.find(last.screenset)) {
        opener.open(last.screenset, OpenAs::file, {last.window, last.object});
    } else if (job.action != Action::no_restart && !pattern.empty()) {
        opener.open(pattern, OpenAs::pattern);
    } else {
        opener.start_fresh();
    }
}

/// The painter's own window makes way for the run, and comes back when it ends.
void InteractiveRun::test_at_start() {
    painter_.screens.run_once(procedure::slash_t_dialog);
    painter_.screens.run(procedure::unshow_main);
    painter_.perform(Command::test_run);
}

void InteractiveRun::resume_editors() {
    const DesktopLayout& last = painter_.configuration.layout();
    DefinitionEditors& editors = painter_.definition_editors;
    if (last.data_definition && last.data_definition->shown) {
        // Set before the editor runs; `Desktop::capture` reads this flag to record whether the
        // editor is open, which is what `shown` brings back here.
        editors.data_definition_open = true;
        editors.run_data_definition(DataDefinitionMode::reload);
    }
    if (last.dialog_definition && last.dialog_definition->shown) {
        editors.dialog_editor_open = true;
        editors.run_dialog_editor(DialogEditorRequest::resume);
    }
}

}  // namespace qv::painter
