// The font and colours that the screenset gives a played window or control.
#pragma once

#include <QWidget>

#include "desktop/player/test_image.h"

namespace qv::desktop {

void apply_style(QWidget& widget, const ImageObject& object, const TestImage& image);

}  // namespace qv::desktop
