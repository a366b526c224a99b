// The frame of a group box: a rounded line with the title in a gap of its top edge. The design surface and the test
// run draw it alike, so that a group box plays as it was painted.
#pragma once

class QColor;
class QString;
class QWidget;

namespace qv::desktop {

/// Paints on `widget`, whose whole rectangle the frame takes. `ascent` is the height of the title's base line below
/// the top; a valid `title_background` fills the gap behind the title.
void paint_titled_frame(QWidget& widget, const QString& title, int ascent, const QColor& title_background);

}  // namespace qv::desktop
