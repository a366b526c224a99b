/*
 * Keeps a tab bar along one side of a drawn frame and works out where the pages lie inside it. The
 * bar's shape and thickness drive all the geometry: frame_rect makes room for the strip, page_area
 * takes the border off that, and paintEvent draws the same rectangle. Changing the style or the
 * tab size does not move the bar; lay_out does, so it has to follow such a change or a new widget
 * size.
 */
#include "desktop/gui/controls/notebook_widget.h"

#include <QStyleOption>
#include <QStylePainter>

namespace qv::desktop {
namespace {

constexpr int frame_width = 2;
constexpr int tab_padding = 8;

}  // namespace

class NotebookWidget::Tabs : public QTabBar {
public:
    using QTabBar::QTabBar;

    bool upright() const { return shape() == RoundedEast || shape() == RoundedWest; }
    /// The same with and without tabs, so that the pages do not move when the first is added.
    int thickness() const { return std::max(least_size.height(), font().pixelSize() * 4 / 3 + tab_padding); }

    // A default QSize is -1 by -1, which loses against the measured sizes until set_tab_size gives
    // a real one.
    QSize least_size;

private:
    QSize tabSizeHint(int index) const override {
        const QSize natural = QTabBar::tabSizeHint(index);
        // Worked out as if the tab lay flat, length before thickness. With an upright bar, a
        // natural 30 by 90, a least size of 60 by 20 and a 12 pixel font, this is 90 by 24,
        // returned as 24 by 90.
        const QSize lying(std::max(upright() ? natural.height() : natural.width(), least_size.width()), thickness());
        return upright() ? lying.transposed() : lying;
    }
};

NotebookWidget::NotebookWidget() : tabs_(new Tabs(this)) {
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideRight);
    // The frame is painted around the chosen tab, so the whole widget has to follow a change, not
    // just the bar.
    connect(tabs_, &QTabBar::currentChanged, this, [this] { update(); });
}

QTabBar& NotebookWidget::tabs() const {
    return *tabs_;
}

void NotebookWidget::set_style(NotebookStyles style) {
    // Later tests win: right beats left, left beats bottom, and no flag means the top.
    QTabBar::Shape shape = QTabBar::RoundedNorth;
    if (style.has(NotebookStyle::tabs_bottom)) shape = QTabBar::RoundedSouth;
    if (style.has(NotebookStyle::tabs_left)) shape = QTabBar::RoundedWest;
    if (style.has(NotebookStyle::tabs_right)) shape = QTabBar::RoundedEast;
    tabs_->setShape(shape);
}

void NotebookWidget::set_tab_size(QSize size) {
    tabs_->least_size = size;
    // The one setter that makes the bar measure its tabs again even when nothing changes.
    tabs_->setIconSize(tabs_->iconSize());
}

// With tabs 28 thick on top, 200 by 100 gives a frame at (0, 26) of 200 by 74 and pages at (2, 28)
// of 196 by 70.
QRect NotebookWidget::page_area(QSize size) const {
    const QRect area = frame_rect(size).adjusted(frame_width, frame_width, -frame_width, -frame_width);
    // A notebook smaller than its borders gets an empty area, not a negative size.
    return {area.topLeft(), area.size().expandedTo({0, 0})};
}

int NotebookWidget::tab_at(QPoint point) const {
    return tabs_->tabAt(point - tabs_->pos());
}

void NotebookWidget::lay_out() {
    const int thickness = tabs_->thickness();
    QRect strip(QPoint(), tabs_->upright() ? QSize(thickness, height()) : QSize(width(), thickness));
    if (tabs_->shape() == QTabBar::RoundedSouth) strip.moveBottom(rect().bottom());
    if (tabs_->shape() == QTabBar::RoundedEast) strip.moveRight(rect().right());
    tabs_->setGeometry(strip);
    update();
}

void NotebookWidget::paintEvent(QPaintEvent*) {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.rect = frame_rect(size());
    option.shape = tabs_->shape();
    option.tabBarSize = tabs_->size();
    option.tabBarRect = tabs_->geometry();
    option.selectedTabRect = tabs_->tabRect(tabs_->currentIndex()).translated(tabs_->pos());
    QStylePainter(this).drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

/// The tabs overlap the frame, so that the chosen one joins its page.
QRect NotebookWidget::frame_rect(QSize size) const {
    const int inset = tabs_->thickness() - frame_width;
    // The bar has one shape, so a single side is inset. The margins below go left, top, right,
    // bottom, and the shapes must keep that order.
    const auto on = [&](QTabBar::Shape side) { return tabs_->shape() == side ? inset : 0; };
    return QRect(QPoint(), size)
        .marginsRemoved(
            {on(QTabBar::RoundedWest), on(QTabBar::RoundedNorth), on(QTabBar::RoundedEast), on(QTabBar::RoundedSouth)});
}

}  // namespace qv::desktop
