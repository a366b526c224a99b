// The dialogs that lay out a selection in rows or columns, and that set the grid.
#pragma once

#include "desktop/screens/binder/dialog_slot.h"
#include "desktop/screens/painter/painter_screens.h"

namespace qv::desktop {

class AlignmentScreens : public Screen {
public:
    explicit AlignmentScreens(PainterScreens& screens);

private:
    DialogSlot slot_;
};

}  // namespace qv::desktop
