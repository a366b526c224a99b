// The menus of the main window, with the items that the painter adds to File and a person's own tools.
#pragma once

#include "desktop/screens/main_window/file_menu_ending.h"

namespace qv::desktop {

class MenuBar : public Screen {
public:
    explicit MenuBar(PainterScreens& screens);

    void refresh() override;

private:
    void add_user_tools(QMenu& menu);

    PainterScreens& screens_;
    std::optional<FileMenuEnding> file_ending_;
    std::vector<QAction*> user_tools_;
};

}  // namespace qv::desktop
