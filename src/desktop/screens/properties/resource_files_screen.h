// The dialog that names the files which the screenset needs beside itself.
#pragma once

#include "desktop/screens/binder/dialog_slot.h"
#include "desktop/screens/painter/painter_screens.h"

namespace qv::desktop {

class ResourceFilesScreen : public Screen {
public:
    explicit ResourceFilesScreen(PainterScreens& screens);

private:
    DialogSlot slot_;
};

}  // namespace qv::desktop
