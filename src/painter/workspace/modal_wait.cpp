/*
 * Takes commands from the screens until one concerns the dialog's owner; the others are performed
 * here or dropped, and the wait goes on.
 */
#include "painter/workspace/modal_wait.h"

namespace qv::painter {

Command ModalWait::run() {
    for (;;) {
        const Command command = clients_.screens.wait();
        // On a recall the command is ignored, and only a change of window state is passed on.
        if (clients_.screens[pnt::recall]) {
            const auto event = SurfaceEvent::of(clients_.screens.event(), clients_.gui);
            if (event && event->record.type == EventType::window_state) surface_.window_changed(*event);
            continue;
        }

        switch (command) {
        case Command::none:
        case Command::object_list:
        case Command::object_list_sized:
        case Command::ask_window_state:
        case Command::product_box_closed: return command;
        case Command::font:
        case Command::font_tag_changed: perform_(command); return command;
        case Command::main_window_sized: perform_(command); break;
        case Command::switch_editor:
            if (clients_.screens.event().name == editor_name::colours) clients_.screens[pnt::reason_word] = 0;
            tool_.handing_over = 1;
            perform_(command);
            // Lowered before the next wait, so that the flag covers this one command alone.
            tool_.handing_over = 0;
            break;
        default: break;
        }
    }
}

}  // namespace qv::painter
