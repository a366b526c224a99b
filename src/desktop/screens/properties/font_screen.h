// The font dialog, in which the current objects get a face, a size and a style, or a font tag of the screenset.
#pragma once

#include "desktop/screens/binder/dialog_slot.h"
#include "desktop/screens/painter/painter_screens.h"

namespace qv::desktop {

/// Opened from a property dialog, for its object.
Form font_form_over_properties();

class FontScreen : public Screen {
public:
    explicit FontScreen(PainterScreens& screens);

private:
    DialogSlot slot_;
};

}  // namespace qv::desktop
