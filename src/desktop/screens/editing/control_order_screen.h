// The window that lists the current window's controls in their tab order, and moves them in it.
#pragma once

#include "desktop/screens/binder/dialog_slot.h"
#include "desktop/screens/painter/painter_screens.h"

namespace qv::desktop {

class ControlOrderScreen : public Screen {
public:
    explicit ControlOrderScreen(PainterScreens& screens);

private:
    DialogSlot slot_;
};

}  // namespace qv::desktop
