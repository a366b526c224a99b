// The font and colours that the screenset gives a played window or control.
#pragma once

#include <optional>

#include <QWidget>

#include "desktop/player/test_image.h"

namespace qv::desktop {

void apply_style(QWidget& widget, const ImageObject& object, const TestImage& image);
/// Gives the widget's text, or its face, the colour; whichever is absent stays as it is.
void colour_widget(QWidget& widget, std::optional<QColor> foreground, std::optional<QColor> background);

}  // namespace qv::desktop
