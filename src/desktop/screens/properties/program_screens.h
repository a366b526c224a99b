// The dialogs that start another program, and that add programs of the person's own to the Tools menu.
#pragma once

#include "desktop/screens/binder/dialog_slot.h"
#include "desktop/screens/painter/painter_screens.h"

namespace qv::desktop {

class RunProgramScreen : public Screen {
public:
    explicit RunProgramScreen(PainterScreens& screens);

private:
    DialogSlot slot_;
};

class UserToolsScreen : public Screen {
public:
    explicit UserToolsScreen(PainterScreens& screens);

private:
    DialogSlot slot_;
};

}  // namespace qv::desktop
