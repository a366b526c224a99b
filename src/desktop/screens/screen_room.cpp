#include "desktop/screens/screen_room.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace qv::desktop {
namespace {

/// How much a frame adds to a window, which is known only once a window has been framed.
QSize frame_of(const QWidget& window) {
    for (const QWidget* framed = &window; framed; framed = framed->parentWidget()) {
        const QWidget* const top = framed->window();
        if (top->isVisible()) return top->frameGeometry().size() - top->size();
        framed = top;
    }
    // Until it is shown, a window that stands on its own is framed as the painter's windows are.
    for (const QWidget* const top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->isWindow() && !top->isMinimized())
            return top->frameGeometry().size() - top->size();
    }
    return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight)};
}

/// Fewest lines of a page that stay in sight when its window is made small.
constexpr int fewest_lines = 4;

/// Where a span of `length` that should start at `wanted` starts within [first, first + room).
int kept_within(int wanted, int length, int first, int room) {
    const int start = std::max(wanted, first);
    if (start + length <= first + room) return start;
    return length < room ? first + room - length : first;
}

}  // namespace

PageScroller::PageScroller(QWidget* page) {
    setWidget(page);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // Tab goes to the fields on the page; the page itself is no stop, which would have nothing to say.
    setFocusPolicy(Qt::NoFocus);
    // The page shows through, as if it were not held.
    viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
}

QSize PageScroller::sizeHint() const {
    return widget()->sizeHint().expandedTo(widget()->minimumSize());
}

QSize PageScroller::minimumSizeHint() const {
    const QSize page = widget()->minimumSizeHint();
    return {page.width(), std::min(page.height(), fewest_lines * fontMetrics().height())};
}

QSize room_for(const QWidget& window) {
    const QScreen* const screen = window.screen();
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableGeometry().size() - frame_of(window);
}

void fit_to_screen(QWidget& window) {
    const QSize room = room_for(window);
    const QSize asked = window.sizeHint().expandedTo(window.minimumSizeHint());
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize wanted = asked;
    if (asked.height() > room.height()) wanted.rwidth() += bar;
    if (asked.width() > room.width()) wanted.rheight() += bar;
    window.resize(wanted.boundedTo(room));
}

namespace {

/// Places a window whose frame is taken to add `frame`.
void place_framed(QWidget& window, QPoint wanted, QSize frame) {
    const QScreen* screen = QApplication::screenAt(wanted);
    if (!screen) screen = window.screen();
    if (!screen) return window.move(wanted);
    const QRect free = screen->availableGeometry();
    window.resize(window.size().boundedTo(free.size() - frame));
    // Contents that need more than the free part keep the window larger; it then starts at the free part's edge.
    const QSize framed = window.size() + frame;
    window.move(kept_within(wanted.x(), framed.width(), free.x(), free.width()),
                kept_within(wanted.y(), framed.height(), free.y(), free.height()));
}

/// The frame of a window that is not on the screen yet is only a guess, the window manager's borders beside it
/// included. Once the window first paints, it has been framed: where its real frame differs from the guess, the
/// window is placed again with it.
class PlacingOnceFramed : public QObject {
public:
    PlacingOnceFramed(QWidget& window, QPoint wanted, QSize guessed)
        : QObject(&window), window_(window), wanted_(wanted), guessed_(guessed) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::Paint) return false;
        window_.removeEventFilter(this);
        deleteLater();
        const QSize frame = window_.frameGeometry().size() - window_.size();
        if (frame != guessed_) place_framed(window_, wanted_, frame);
        return false;
    }

private:
    QWidget& window_;
    QPoint wanted_;
    QSize guessed_;
};

}  // namespace

void place_on_screen(QWidget& window, QPoint wanted) {
    const QSize frame = frame_of(window);
    place_framed(window, wanted, frame);
    if (!window.isVisible()) new PlacingOnceFramed(window, wanted, frame);
}

}  // namespace qv::desktop
