// Keeps the painter's own windows within the screen that they open on, however large its scale makes their contents.
#pragma once

#include <QScrollArea>

namespace qv::desktop {

/// Holds a page of fields, or a played window's client, which scrolls when its window cannot be large enough for all of
/// it.
class PageScroller : public QScrollArea {
public:
    explicit PageScroller(QWidget* page);

    /// As large as the page would be on its own, or as its least size, so that a window with room shows it without a
    /// scroll bar.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

/// The largest size of the window whose frame then still fits in the free part of its screen.
QSize room_for(const QWidget& window);

/// Before a window is first shown: gives it the size that it asks for, or as much of that as its screen has room for,
/// with room beside or below its pages for a scroll bar when they must scroll.
void fit_to_screen(QWidget& window);

/// Moves a top-level window's frame to `wanted` on the screen that holds that point, and where it would stick out,
/// shrinks the window to the free part of that screen and moves it back in: no further than it sticks out, or to the
/// free part's left or top edge when it is as large as that part.
void place_on_screen(QWidget& window, QPoint wanted);

}  // namespace qv::desktop
