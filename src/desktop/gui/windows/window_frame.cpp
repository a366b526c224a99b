// The frame's measures and layout. window_frame_painting.cpp draws it.
#include "desktop/gui/windows/window_frame.h"

#include <QApplication>
#include <QEvent>
#include <QWheelEvent>

#include "desktop/gui/drawing/text_font.h"

namespace qv::desktop {
namespace {

constexpr int thick_border = 4;
constexpr int caption_height = 24;
constexpr int menu_bar_height = 20;
constexpr int menu_item_padding = 8;
// Measured from the frame's outer edge along both axes, so a point on the border within 16 pixels
// of a corner belongs to two edges and sizes the window diagonally.
constexpr int corner_reach = 16;

int along(Qt::Orientation orientation, QSize size) {
    return orientation == Qt::Vertical ? size.height() : size.width();
}

}  // namespace

// A bar's value drives the client's place: each valueChanged, from the person, the wheel or
// setValue(), runs follow_bars().
WindowFrame::WindowFrame() {
    client_->setBackgroundRole(QPalette::Window);
    client_->setAutoFillBackground(true);
    client_->setFocusPolicy(Qt::ClickFocus);
    for (QScrollBar* const scroll_bar : {across_, down_}) {
        scroll_bar->setContextMenuPolicy(Qt::NoContextMenu);
        scroll_bar->setSingleStep(character_cell.height);
        connect(scroll_bar, &QScrollBar::valueChanged, this, [this] { follow_bars(); });
    }
}

// A title, size or dialog border gives 4 pixels on each side; otherwise the plain border style
// gives 1, and no style 0. A title adds its 24 at the top alone, so a titled window has 4 left, 28
// top, 4 right and 4 bottom.
QMargins WindowFrame::border_of(WindowStyles style) {
    const bool titled = style.has(WindowStyle::title_bar);
    const bool thick = titled || style.has(WindowStyle::size_border) || style.has(WindowStyle::dialog_border);
    const int width = thick ? thick_border : int{style.has(WindowStyle::border)};
    return {width, width + (titled ? caption_height : 0), width, width};
}

// Made when first asked for. Asking changes no measure, because has_menu_bar() stays false until
// the menu has an item.
QMenu& WindowFrame::menu() {
    if (!menu_) menu_ = new QMenu(this);
    return *menu_;
}

void WindowFrame::add_tool_bar(QWidget& bar) {
    bar.setParent(this);
    tool_bars_.emplace_back(&bar);
    watch_bar(bar);
}

void WindowFrame::set_status_bar(QWidget& bar) {
    // The old bar's queued destroyed signal arrives after the new bar is in place, so the layout
    // that it asks for already counts the new one.
    delete status_bar_;
    bar.setParent(this);
    bar.show();
    status_bar_ = &bar;
    watch_bar(bar);
}

void WindowFrame::watch_bar(QWidget& bar) {
    bar.installEventFilter(this);
    // Queued, so that the layout runs after the bar's destructor has finished. When the frame
    // itself dies, its child bars go after its own members, and a direct call would then use those
    // members; a queued one is dropped with the frame.
    connect(
        &bar, &QObject::destroyed, this, [this] { follow_window_bars(); }, Qt::QueuedConnection);
    follow_window_bars();
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
    // These two events tell of a bar's own showing and hiding, even while the window is hidden.
    // That matches isHidden(), by which the bars are counted, so hiding the whole window does not
    // change the layout.
    const bool turned = event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent;
    if (turned && watched != this) follow_window_bars();
    return QWidget::eventFilter(watched, event);
}

void WindowFrame::follow_window_bars() {
    // A deleted bar has left a null pointer here. With a listener the resizing is left to it:
    // PaintedWindow places itself again at its bounds, which comes back to set_view_size().
    std::erase(tool_bars_, nullptr);
    if (bars_changed) return bars_changed();
    set_view_size(view_size_);
}

std::vector<QWidget*> WindowFrame::shown_tool_bars() const {
    std::vector<QWidget*> shown;
    for (QWidget* const bar : tool_bars_) {
        if (bar && !bar->isHidden()) shown.push_back(bar);
    }
    return shown;
}

// Taken from the size hints, as a bar that was just shown may not have its final height yet.
// lay_out_window_bars() gives it this same height.
int WindowFrame::tool_bars_height() const {
    int height = 0;
    for (const QWidget* const bar : shown_tool_bars()) height += bar->sizeHint().height();
    return height;
}

int WindowFrame::status_bar_height() const {
    return status_bar_ && !status_bar_->isHidden() ? status_bar_->sizeHint().height() : 0;
}

// The view keeps its size and the frame changes around it: giving a bare window a title makes it 8
// pixels wider and 32 higher.
void WindowFrame::set_window_style(WindowStyles style) {
    style_ = style;
    set_view_size(view_size_);
}

void WindowFrame::set_title(const QString& title) {
    title_ = title;
    setWindowTitle(title);
    // Inside the workspace the frame is no window of the desktop's, and a screen reader would find it nameless.
    setAccessibleName(title);
    update();
}

void WindowFrame::set_icon(const QIcon& icon) {
    icon_ = icon;
    update();
}

void WindowFrame::set_emphasis(Emphasis emphasis) {
    // Emphasis colours only the border and caption, so the view is left out of the repaint, and an
    // unchanged emphasis repaints nothing.
    if (std::exchange(emphasis_, emphasis) != emphasis) update(QRegion(rect()) - view_->geometry());
}

void WindowFrame::set_see_through() {
    see_through_ = true;
    client_->setAutoFillBackground(false);
    update();
}

void WindowFrame::set_managed() {
    managed_ = true;
    // The client must not fill itself, or it would cover the workspace colour that paintEvent()
    // puts under the view.
    client_->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void WindowFrame::set_virtual_size(QSize size) {
    virtual_size_ = size;
    set_view_size(view_size_);
}

// For a managed frame the size is ignored, and lay_out() works it out from the widget. Otherwise
// the view size must be stored before surround() is asked, because that decides on scroll bars by
// comparing it with the virtual size. A titled view of 200 by 100 without bars makes a frame of
// 208 by 132.
void WindowFrame::set_view_size(QSize size) {
    if (!managed_) {
        view_size_ = size;
        resize(size.grownBy(surround()));
    }
    lay_out();
}

// A managed frame has only its tool bars here. For another, the top adds up: 4 of border, 24 of
// caption and 20 of menu bar put the view at 48, before any tool bars.
QMargins WindowFrame::border() const {
    const QMargins bars(0, tool_bars_height(), 0, 0);
    if (managed_) return bars;
    return border_of(style_) + QMargins(0, has_menu_bar() ? menu_bar_height : 0, 0, 0) + bars;
}

QMargins WindowFrame::surround() const {
    return border() + QMargins(0, 0, has_bar(Qt::Vertical) ? scroll_bar_thickness : 0,
                               (has_bar(Qt::Horizontal) ? scroll_bar_thickness : 0) + status_bar_height());
}

// The order settles overlaps: a size border wins over the caption that it crosses, and the close
// button over the caption around it. The other two buttons count as caption, so a press on them
// can drag the window.
WindowFrame::Part WindowFrame::part_at(QPoint point) const {
    if (const Qt::Edges edges = edges_at(point)) return {.edges = edges};
    for (const auto& [button, place] : caption_buttons()) {
        if (button == WindowStyle::system_menu && place.contains(point)) return {.close_button = true};
    }
    for (const auto& [item, place] : menu_items()) {
        if (place.contains(point)) return {.menu = item};
    }
    return {.caption = style_.has(WindowStyle::title_bar) && point.y() <= caption_rect().bottom()};
}

void WindowFrame::pop_up(QAction& item) {
    for (const auto& [candidate, place] : menu_items()) {
        if (candidate == &item && item.menu()) item.menu()->popup(mapToGlobal(place.bottomLeft()));
    }
}

void WindowFrame::resizeEvent(QResizeEvent*) {
    // Only a layout sizes a frame from outside in. The others are laid out by set_view_size(),
    // which has already fixed the view.
    if (managed_) lay_out();
}

void WindowFrame::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    const bool sideways = std::abs(turn.x()) > std::abs(turn.y()) || event->modifiers().testFlag(Qt::ShiftModifier);
    const Qt::Orientation orientation = sideways ? Qt::Horizontal : Qt::Vertical;
    // An ignored wheel event goes on to the parent widget, so an enclosing window can scroll when
    // this one has nowhere to go.
    if (!scrolls(orientation)) return event->ignore();

    QScrollBar& scroll_bar = bar(orientation);
    // Multiplied before dividing, so that small turns count: a turn of 30 at 3 lines a notch moves
    // 30 * 3 / 120, or three quarters of a single step. A positive turn lowers the value.
    const int distance = (turn.x() + turn.y()) * scroll_bar.singleStep() * QApplication::wheelScrollLines();
    scroll_bar.setValue(scroll_bar.value() - distance / QWheelEvent::DefaultDeltasPerStep);
}

void WindowFrame::lay_out() {
    if (managed_) {
        // Which bars it needs depends on the room, and the room on the bars.
        view_size_ = size();
        // With the full size as a first guess, surround() can tell which bars are needed. A frame
        // of 400 by 300 around a virtual 300 by 500, without other bars, gets a vertical bar and a
        // view of 384 by 300. Bars larger than the frame leave a view of zero, not a negative one.
        view_size_ = size().shrunkBy(surround()).expandedTo({0, 0});
    }
    const QRect view(QPoint(border().left(), border().top()), view_size_);
    view_->setGeometry(view);
    // The client fills the view at least; where it is larger, its parent view_ clips it.
    client_->resize(view_size_.expandedTo(virtual_size_));
    lay_out_bar(Qt::Vertical, {view.right() + 1, view.top(), scroll_bar_thickness, view.height()});
    lay_out_bar(Qt::Horizontal, {view.left(), view.bottom() + 1, view.width(), scroll_bar_thickness});
    lay_out_window_bars(view);
    // When a view grows until nothing scrolls, no bar value need change, so the client is put back
    // at 0 here.
    follow_bars();
    update();
}

/// Across the frame inside its border: the tool bars in the order they came, the status bar at the bottom.
void WindowFrame::lay_out_window_bars(const QRect& view) {
    const QMargins edge = managed_ ? QMargins() : border_of(style_);
    const int width = this->width() - edge.left() - edge.right();
    // Two tool bars of 24 and 30 under a title without a menu put the view at 82, so they start at
    // 28 and 52.
    int top = view.top() - tool_bars_height();
    for (QWidget* const bar : shown_tool_bars()) {
        bar->setGeometry(edge.left(), top, width, bar->sizeHint().height());
        top += bar->height();
    }
    if (status_bar_height() == 0) return;
    const int below_view = view.bottom() + 1 + (has_bar(Qt::Horizontal) ? scroll_bar_thickness : 0);
    status_bar_->setGeometry(edge.left(), below_view, width, status_bar_height());
}

void WindowFrame::lay_out_bar(Qt::Orientation orientation, const QRect& rect) {
    QScrollBar& scroll_bar = bar(orientation);
    scroll_bar.setGeometry(rect);
    scroll_bar.setVisible(has_bar(orientation));
    // A bar that is only part of the design is as inert as the controls are.
    scroll_bar.setAttribute(Qt::WA_TransparentForMouseEvents, !scrolls(orientation));
    if (!scrolls(orientation)) return;
    // A virtual height of 500 in a view of 300 gives a range of 0 to 200, which ends with the last
    // row at the bottom of the view.
    scroll_bar.setRange(0, along(orientation, virtual_size_ - view_size_));
    scroll_bar.setPageStep(along(orientation, view_size_));
}

void WindowFrame::follow_bars() {
    // A bar that no longer scrolls keeps its old range and value, so its value is used only while
    // scrolls() holds.
    client_->move(scrolls(Qt::Horizontal) ? -across_->value() : 0, scrolls(Qt::Vertical) ? -down_->value() : 0);
}

bool WindowFrame::scrolls(Qt::Orientation orientation) const {
    return along(orientation, virtual_size_) > along(orientation, view_size_);
}

bool WindowFrame::has_bar(Qt::Orientation orientation) const {
    return scrolls(orientation) || style_.has(orientation == Qt::Vertical ? WindowStyle::vertical_scroll_bar
                                                                          : WindowStyle::horizontal_scroll_bar);
}

// Starts at the outer edge and takes in the top border, so it is 28 high and a press on the
// topmost row still hits it.
QRect WindowFrame::caption_rect() const {
    if (!style_.has(WindowStyle::title_bar)) return {};
    return {thick_border, 0, width() - 2 * thick_border, thick_border + caption_height};
}

QRect WindowFrame::menu_bar_rect() const {
    const QMargins edge = border_of(style_);
    return {edge.left(), edge.top(), width() - edge.left() - edge.right(), menu_bar_height};
}

/// From the right.
std::vector<std::pair<WindowStyle, QRect>> WindowFrame::caption_buttons() const {
    std::vector<std::pair<WindowStyle, QRect>> buttons;
    QRect place = caption_rect();
    if (place.isEmpty()) return buttons;
    // Each button is 24 wide, and a missing one leaves no gap. In a frame 200 wide they start at
    // 172, 148 and 124; one that would begin left of the border is left out.
    place.setLeft(place.right() + 1 - caption_height);
    for (const WindowStyle button :
         {WindowStyle::system_menu, WindowStyle::maximise_button, WindowStyle::minimise_button}) {
        if (!style_.has(button) || place.left() < thick_border) continue;
        buttons.emplace_back(button, place);
        place.translate(-caption_height, 0);
    }
    return buttons;
}

std::vector<std::pair<QAction*, QRect>> WindowFrame::menu_items() const {
    std::vector<std::pair<QAction*, QRect>> items;
    if (!has_menu_bar()) return items;
    // The same font that paintEvent() sets, so that the places found for the mouse fit the drawn
    // labels.
    const QFontMetrics metrics(TextFont().qt());
    QRect place = menu_bar_rect();
    for (QAction* const item : menu_->actions()) {
        // A bar's own pull-down has no label and is not shown.
        if (!item->isVisible()) continue;
        place.setWidth(metrics.size(Qt::TextShowMnemonic, item->text()).width() + 2 * menu_item_padding);
        items.emplace_back(item, place);
        place.translate(place.width(), 0);
    }
    return items;
}

Qt::Edges WindowFrame::edges_at(QPoint point) const {
    const QRect inside = rect().adjusted(thick_border, thick_border, -thick_border, -thick_border);
    Qt::Edges edges;
    if (managed_ || !style_.has(WindowStyle::size_border) || inside.contains(point)) return edges;
    edges.setFlag(Qt::LeftEdge, point.x() < corner_reach);
    // In a frame narrower than 32 the two reaches would overlap and a point could be both left and
    // right. At a width of 24 the right one starts at 16 instead of 8.
    edges.setFlag(Qt::RightEdge, point.x() >= std::max(width() - corner_reach, corner_reach));
    edges.setFlag(Qt::TopEdge, point.y() < corner_reach);
    edges.setFlag(Qt::BottomEdge, point.y() >= std::max(height() - corner_reach, corner_reach));
    return edges;
}

}  // namespace qv::desktop
