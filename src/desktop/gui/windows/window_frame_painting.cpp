/*
 * Draws the frame in one of two ways. A managed frame gets a plain fill with the workspace colour
 * under its view; any other gets its border, then its menu bar and caption where it has them. The
 * border must come first, since it covers the whole widget. Menu items and caption buttons are
 * placed by the same functions that part_at() uses, so what is drawn is what the mouse hits. One
 * painter passes through all the steps, and its font, pen and brush carry over from one to the
 * next.
 */
#include <QPainter>

#include "desktop/gui/drawing/design_colours.h"
#include "desktop/gui/drawing/text_font.h"
#include "desktop/gui/windows/window_frame.h"

namespace qv::desktop {
namespace {

constexpr double corner_radius = 5;
constexpr int icon_size = 16;
constexpr int caption_padding = 6;
constexpr double glyph_size = 8;

QColor frame_colour(WindowFrame::Emphasis emphasis) {
    if (emphasis == WindowFrame::Emphasis::selected) return design_colours::accent;
    return emphasis == WindowFrame::Emphasis::active ? design_colours::active_frame : design_colours::idle_frame;
}

// Draws with the caller's pen and brush. Around a centre of (183, 13) the box runs from 179.5 to
// 187.5 across and from 10.5 to 18.5 down.
void paint_glyph(QPainter& painter, WindowStyle button, QPoint centre) {
    // Half a pixel off, so that a thin line covers whole pixels.
    const QRectF box(centre + QPointF(0.5 - glyph_size / 2, 1.5 - glyph_size / 2), QSizeF(glyph_size, glyph_size));
    if (button == WindowStyle::system_menu) {
        painter.drawLines({QLineF(box.topLeft(), box.bottomRight()), QLineF(box.bottomLeft(), box.topRight())});
    } else if (button == WindowStyle::maximise_button) {
        painter.drawRect(box);
    } else {
        painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
    }
}

}  // namespace

void WindowFrame::paintEvent(QPaintEvent*) {
    if (see_through_) return;
    QPainter painter(this);
    painter.setFont(TextFont().qt());
    if (managed_) {
        painter.fillRect(rect(), palette().window());
        // The palette counts as dark when its background is darker than its text.
        const bool dark = palette().window().color().lightness() < palette().windowText().color().lightness();
        return painter.fillRect(view_->geometry(), dark ? design_colours::dark_workspace : design_colours::workspace);
    }
    paint_border(painter);
    if (has_menu_bar()) paint_menu_bar(painter);
    if (style_.has(WindowStyle::title_bar)) paint_caption(painter);
}

void WindowFrame::paint_border(QPainter& painter) const {
    const QMargins edge = border_of(style_);
    // A border of 0 or 1 does not tell active from idle; only selection changes its colour.
    const bool thin = edge.left() <= 1;
    const QColor colour =
        thin && emphasis_ != Emphasis::selected ? design_colours::thin_border : frame_colour(emphasis_);
    // A top-level window has nothing behind its corners to show through.
    const double radius = thin || isWindow() ? 0 : corner_radius;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(rect(), radius, radius);
    // Only the inside is filled, so the strip behind the caption keeps the frame colour and
    // paint_caption() needs no background of its own.
    painter.fillRect(rect().marginsRemoved(edge), palette().window());
}

void WindowFrame::paint_caption(QPainter& painter) const {
    // drawRect() also fills, so the brush left by paint_border() is cleared to leave the maximise
    // button an outline.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(emphasis_ == Emphasis::idle ? design_colours::idle_title : QColor(Qt::white));

    QRect room = caption_rect().adjusted(caption_padding, 0, -caption_padding, 0);
    for (const auto& [button, place] : caption_buttons()) {
        paint_glyph(painter, button, place.center());
        // The buttons come from the right, so the last one seen sets where the title must end.
        room.setRight(place.left());
    }
    if (!icon_.isNull() && room.width() > icon_size) {
        // In the 28 pixels of the caption this puts the icon at 6, with 6 left below it.
        icon_.paint(&painter, QRect(room.left(), room.center().y() + 1 - icon_size / 2, icon_size, icon_size));
        room.setLeft(room.left() + icon_size + caption_padding);
    }

    QFont font = painter.font();
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.drawText(room, Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(title_, Qt::ElideRight, room.width()));
}

void WindowFrame::paint_menu_bar(QPainter& painter) const {
    const QRect strip = menu_bar_rect();
    painter.save();
    // Items are placed without regard to the frame's width, so those that run past the strip are
    // cut off here.
    painter.setClipRect(strip);
    painter.fillRect(strip, palette().base());
    painter.fillRect(QRect(strip.bottomLeft(), QSize(strip.width(), 1)), design_colours::idle_frame);
    for (const auto& [item, place] : menu_items()) {
        painter.setPen(palette().color(item->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(place, Qt::AlignCenter | Qt::TextShowMnemonic, item->text());
    }
    painter.restore();
}

}  // namespace qv::desktop
