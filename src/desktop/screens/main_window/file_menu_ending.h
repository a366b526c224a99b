// The end of the File menu, which the painter keeps itself: the recent files and Exit.
#pragma once

#include "desktop/screens/main_window/menus.h"

namespace qv::desktop {

class FileMenuEnding {
public:
    FileMenuEnding(PainterScreens& screens, QMenu& menu);

private:
    void add_item();
    void keep(QAction* action);
    void change_text();
    void remove();

    PainterScreens& screens_;
    QMenu& menu_;
    std::map<std::uint32_t, QAction*> items_;
    std::uint32_t last_item_ = 0;
};

}  // namespace qv::desktop
