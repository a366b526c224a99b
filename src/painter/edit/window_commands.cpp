#include "painter/edit/window_commands.h"

namespace qv::painter {

void WindowCommands::hide_current() {
    const GuiHandle window = current_.window.handle;
    if (!current_.exists() || window == GuiHandle::none) return;
    if (current_.kind == ObjectKind::notebook_page || current_.window.kind == ObjectKind::notebook_page) return;
    editor_.deselect();
    surface_.hide(window);
    windows_.clear();
}

void WindowCommands::next() {
    if (current_.window.handle == GuiHandle::none) {
        for (const StoredObject& window : database_.windows.all().value_or({})) {
            const auto shown = GuiHandle{window.block.window.value()};
            if (shown != GuiHandle::none && window.block.object_class() != ObjectClass::notebook_page) {
                return windows_.select(shown);
            }
        }
        return;
    }
    editor_.block().record = 0;
    const auto next = editor_.act(FemFunction::window_next, GuiHandle::none, GuiHandle::none);
    if (editor_.check(next) && next->handle != GuiHandle::none && next->handle != current_.window.handle) {
        windows_.select(next->handle);
    }
}

}  // namespace qv::painter
