// The dialogs of the screenset's own properties and of the mouse buttons, which the painter serves with one command.
#pragma once

#include "desktop/screens/binder/dialog_slot.h"
#include "desktop/screens/painter/painter_screens.h"

namespace qv::desktop {

class ScreensetPropertiesScreen : public Screen {
public:
    explicit ScreensetPropertiesScreen(PainterScreens& screens);

private:
    DialogSlot slot_;
};

class MouseButtonsScreen : public Screen {
public:
    explicit MouseButtonsScreen(PainterScreens& screens);

private:
    DialogSlot slot_;
};

}  // namespace qv::desktop
