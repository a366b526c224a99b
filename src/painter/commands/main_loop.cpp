#include "painter/commands/main_loop.h"

namespace qv::painter {

void MainLoop::run() {
    backup_.start_clock();
    clients_.screens.make_current();
    if (file_commands_.run_ends()) return end_run();
    for (;;) {
        // While a backup is to come, an idle painter looks now and then whether it is due.
        Command command = clients_.screens.wait(backup_.next_look());
        if (command == Command::none && switch_editor_.is_manager_window(clients_.screens.event().object)) {
            clients_.screens.event().name = editor_name::manager;
            command = Command::switch_editor;
        }
        if (command != Command::none) {
            messaging_.perform(command);
            switch_editor_.tell_manager_of_changes();
        } else if (const auto event = SurfaceEvent::of(clients_.screens.event(), clients_.gui)) {
            handle(*event);
        }
        clients_.screens[pnt::dialog_in_progress] = false;

        // The person has saved, or chosen not to: nothing is left to recover.
        if (file_commands_.run_ends()) return end_run();
        if (command != Command::switch_editor) backup_.run_if_due();
    }
}

void MainLoop::end_run() {
    if (file_commands_.unsaved_work_kept()) return backup_.write_now();
    backup_.discard();
}

void MainLoop::handle(const SurfaceEvent& event) {
    switch (event.record.type) {
    case EventType::mouse: mouse_.handle(event); break;
    case EventType::window_state: surface_.window_changed(event); break;
    case EventType::key: surface_.key_pressed(event); break;
    case EventType::control: surface_.control_notified(event); break;
    default: return;
    }
    messaging_.notices.send(Notice::surface_event_handled);
}

}  // namespace qv::painter
