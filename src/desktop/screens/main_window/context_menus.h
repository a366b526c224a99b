// The menus that pop up on an object of the surface.
#pragma once

#include "desktop/screens/main_window/menus.h"

namespace qv::desktop {

class ContextMenus : public Screen {
public:
    explicit ContextMenus(PainterScreens& screens);

private:
    void pop_up(const std::vector<MenuEntry>& entries);
    /// A verb of an embedded control goes to the painter as a command of its own.
    void pick_verb(const QAction& item);

    PainterScreens& screens_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QMenu> verbs_;
};

}  // namespace qv::desktop
