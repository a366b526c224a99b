// The list of the screenset's windows, which stays open beside the surface, and the chooser of the first window.
#pragma once

#include "desktop/screens/binder/dialog_slot.h"
#include "desktop/screens/painter/painter_screens.h"

namespace qv::desktop {

class ObjectListScreen : public Screen {
public:
    explicit ObjectListScreen(PainterScreens& screens);

private:
    DialogSlot slot_;
};

class FirstWindowScreen : public Screen {
public:
    explicit FirstWindowScreen(PainterScreens& screens);

private:
    DialogSlot slot_;
};

}  // namespace qv::desktop
