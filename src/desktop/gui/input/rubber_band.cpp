/*
 * Draws the tracked rectangle as a see-through child of a surface or, without one, as a hollow
 * window on the screen that grabs the input when it first appears.
 */
#include "desktop/gui/input/rubber_band.h"

#include <QGuiApplication>
#include <QPainter>

#include "desktop/gui/drawing/design_colours.h"

namespace qv::desktop {

RubberBand::RubberBand(QWidget* surface) : QWidget(surface, surface ? Qt::Widget : Qt::ToolTip) {
    // The band lies right under the pointer, so over a surface it must let the mouse through.
    setAttribute(Qt::WA_TransparentForMouseEvents, surface != nullptr);
}

void RubberBand::show_at(const QRect& rect) {
    // A lasso can start without any size: 0 by 5 becomes 1 by 5.
    setGeometry(QRect(rect.topLeft(), rect.size().expandedTo({1, 1})));
    // Not every desktop can blend a window with what lies under it, so there the band is hollow.
    if (isWindow()) setMask(QRegion(this->rect()) - QRegion(this->rect().adjusted(2, 2, -2, -2)));
    // The grabs below are made only as the band appears, not at each move.
    if (isVisible()) return;

    show();
    if (isWindow() && QGuiApplication::platformName() != "offscreen") {
        grabMouse();
        grabKeyboard();
    }
}

void RubberBand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor wash = design_colours::accent;
    if (!isWindow()) wash.setAlpha(40);
    painter.fillRect(rect(), wash);
    painter.setPen(design_colours::accent);
    // The inset of half a pixel centres the pen on whole pixels, so the line stays sharp and
    // inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace qv::desktop
