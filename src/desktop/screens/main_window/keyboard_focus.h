// Keeps the keyboard somewhere in the main window. Where nothing in it has the focus, as at the start or once a dialog
// over it has gone, the design surface takes it, so that keys act on the design and a screen reader says where the
// person is.
#pragma once

#include "desktop/screens/painter/painter_screens.h"

namespace qv::desktop {

class KeyboardFocus : public Screen {
public:
    explicit KeyboardFocus(PainterScreens& screens) : screens_(screens) {}

    void refresh() override;

private:
    PainterScreens& screens_;
};

}  // namespace qv::desktop
