#include "painter/edit/window_commands.h"

namespace qv::painter {

void WindowCommands::hide_current() {
    const GuiHandle window = selection_.current.window.handle;
    if (!selection_.current.exists() || window == GuiHandle::none) return;
    if (selection_.current.kind == ObjectKind::notebook_page ||
        selection_.current.window.kind == ObjectKind::notebook_page)
        return;
    clients_.editor.deselect();
    surface_.hide(window);
    selection_.windows.clear();
}

void WindowCommands::next() {
    if (selection_.current.window.handle == GuiHandle::none) {
        for (const StoredObject& window : clients_.database.windows.all().value_or({})) {
            const auto shown = GuiHandle{window.block.window.value()};
            if (shown != GuiHandle::none && window.block.object_class() != ObjectClass::notebook_page) {
                return selection_.windows.select(shown);
            }
        }
        return;
    }
    const auto next = clients_.editor.next_window();
    if (clients_.editor.check(next) && next->handle != GuiHandle::none &&
        next->handle != selection_.current.window.handle) {
        selection_.windows.select(next->handle);
    }
}

}  // namespace qv::painter
