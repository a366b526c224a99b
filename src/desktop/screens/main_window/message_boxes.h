// The messages that the painter leaves to its screens to show.
#pragma once

#include "desktop/screens/painter/painter_screens.h"

namespace qv::desktop {

class MessageBoxes : public Screen {
public:
    explicit MessageBoxes(PainterScreens& screens);

private:
    MessageAnswer show(const QString& text, MessageButtons buttons);
    void ask_whether_to_go_on();

    PainterScreens& screens_;
};

}  // namespace qv::desktop
