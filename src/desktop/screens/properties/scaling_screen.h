// The dialog that says which kinds of control are sized when a selection around them is.
#pragma once

#include "desktop/screens/binder/dialog_slot.h"
#include "desktop/screens/painter/painter_screens.h"

namespace qv::desktop {

class ScalingScreen : public Screen {
public:
    explicit ScalingScreen(PainterScreens& screens);

private:
    DialogSlot slot_;
};

}  // namespace qv::desktop
