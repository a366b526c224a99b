/*
 * Paints the title first and then the frame around it, with the title's gap cut out of the clip
 * region.
 */
#include "desktop/gui/drawing/titled_frame.h"

#include <QPainter>
#include <QWidget>

#include "desktop/gui/drawing/design_colours.h"

namespace qv::desktop {

void paint_titled_frame(QWidget& widget, const QString& title, int ascent, const QColor& title_background) {
    constexpr int indent = 8;
    constexpr int padding = 4;
    constexpr double radius = 4;
    const QFontMetrics metrics = widget.fontMetrics();
    // A title 40 pixels wide gets a gap of 48; an empty one gets none, and the top line runs
    // unbroken.
    const int gap_width = title.isEmpty() ? 0 : metrics.horizontalAdvance(title) + 2 * padding;
    const QRect gap(indent, 0, gap_width, metrics.height());

    QPainter painter(&widget);
    if (title_background.isValid()) painter.fillRect(gap, title_background);
    painter.drawText(indent + padding, ascent, title);
    // Must follow the title and its background, which this clip would cut away.
    painter.setClipRegion(QRegion(widget.rect()) - gap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(design_colours::idle_frame);
    painter.drawRoundedRect(QRectF(widget.rect()).adjusted(0.5, gap.center().y() + 1.5, -0.5, -0.5), radius, radius);
}

}  // namespace qv::desktop
