#include "desktop/gui/windows/painted_window.h"

#include <QLayout>
#include <QScreen>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/input/input_events.h"
#include "desktop/gui/input/tracked_rectangle.h"
#include "interfaces/fem_records.h"
#include "platform/platform_messages.h"

namespace qv::desktop {
namespace {

constexpr GuiSize smallest_client = to_units(QSize(3 * character_cell.width, character_cell.height));

TrackRecord dragging_of(Qt::Edges edges) {
    TrackRecord options{.minimum_width = smallest_client.width, .minimum_height = smallest_client.height};
    options.flags.set(TrackFlag::sizing, edges != Qt::Edges());
    options.flags.set(TrackFlag::left_edge, edges.testFlag(Qt::LeftEdge));
    options.flags.set(TrackFlag::right_edge, edges.testFlag(Qt::RightEdge));
    options.flags.set(TrackFlag::top_edge, edges.testFlag(Qt::TopEdge));
    options.flags.set(TrackFlag::bottom_edge, edges.testFlag(Qt::BottomEdge));
    return options;
}

}  // namespace

PaintedWindow::PaintedWindow(Gui& gui, GuiObject* parent, const Lat2ObjectRecord& record, const QString& title)
    : SurfaceObject(gui, *new WindowFrame, GuiObjectType::window, parent) {
    tag = record.tag;
    take_input_of(client());
    frame().setWindowFlag(Qt::FramelessWindowHint, !parent);
    frame().setVisible(false);
    PaintedWindow::set_text(title);
    frame().set_window_style(record.style);
    frame().bars_changed = [this] { menus_changed(); };

    // A window without a frame is seen as a part of its parent, and so takes its colours.
    if (!frame().border().isNull()) {
        for (const ColourRole role : {ColourRole::foreground, ColourRole::background}) set_colour(role, {});
    }
    if (record.style.has(WindowStyle::scrolling)) {
        frame().set_virtual_size(
            to_pixels(GuiSize{static_cast<int>(record.virtual_width), static_cast<int>(record.virtual_height)}));
        if (QLayout* const layout = parent ? parent->client().layout() : nullptr) {
            frame().set_managed();
            layout->addWidget(&frame());
        }
    }
    PaintedWindow::place(record.bounds.rect());
    if (record.style.has(WindowStyle::visible)) frame().show();
}

void PaintedWindow::set_text(const QString& text) {
    frame().set_title(text);
    // A screen reader names the window by its title; one without a title is still named for what it is, and the
    // windows that hold the design are the design surface.
    if (!text.trimmed().isEmpty()) return;
    const bool holds_the_design = tag == workspace_tag || tag == workspace_holder_tag;
    const auto name = holds_the_design ? platform::Message::design_surface : platform::Message::untitled_window;
    frame().setAccessibleName(from_message(platform::message_text(gui().runtime.messages, name)));
}

GuiRect PaintedWindow::bounds() const {
    return frame().managed() ? to_units(QRect(frame().pos(), frame().view_size())) : bounds_;
}

void PaintedWindow::place(const GuiRect& bounds) {
    const GuiRect before = std::exchange(bounds_, within_reach(bounds));
    if (!frame().managed()) frame().move(to_pixels(bounds_.position()));
    frame().set_view_size(to_pixels(bounds_.size()));
    placed(before);
}

GuiRect PaintedWindow::outline() const {
    const GuiSize surround = to_units(QSize(0, 0).grownBy(frame().surround()));
    const GuiRect rect = bounds();
    return {rect.x, rect.y, rect.width + surround.width, rect.height + surround.height};
}

WindowStyles PaintedWindow::window_style() const {
    WindowStyles style = frame().window_style();
    style.set(WindowStyle::visible, !frame().isHidden());
    style.set(WindowStyle::minimised, frame().isMinimized());
    return style;
}

void PaintedWindow::set_window_style(WindowStyles style) {
    frame().set_window_style(style);
    notify(WindowMessage::sized);
}

void PaintedWindow::activate() {
    GuiObject::activate();
    become_active();
}

void PaintedWindow::set_marked(bool marked) {
    marked_ = marked;
    if (marked) become_active();
    show_emphasis();
    GuiObject::set_marked(marked && frame().border().left() <= 1);
}

/// Only a window with a thick frame shows that it is active, so only such a one takes that from another.
void PaintedWindow::become_active() {
    if (frame().border().left() <= 1) return;
    auto* const previous = gui().objects.find_as<PaintedWindow>(std::exchange(gui().active_window, handle()));
    if (previous) previous->show_emphasis();
    show_emphasis();
}

void PaintedWindow::show_emphasis() {
    using Emphasis = WindowFrame::Emphasis;
    const Emphasis unmarked = gui().active_window == handle() ? Emphasis::active : Emphasis::idle;
    frame().set_emphasis(marked_ ? Emphasis::selected : unmarked);
}

bool PaintedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &frame() && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        event->type() == QEvent::Move ? moved_by_window_manager() : sized_by_window_manager();
        return false;
    }
    if (event->type() != QEvent::Close) return SurfaceObject::eventFilter(watched, event);
    gui().events.post(window_event(handle(), WindowChange::close_requested));
    event->ignore();
    return true;
}

/// On the desktop the window manager moves and sizes a window too. The window keeps that place and size, and the
/// program hears of them as of a drag of the frame; a change of our own has already taken its place, in whole pixels.
bool PaintedWindow::changed_by_window_manager() const {
    return frame().isWindow() && !frame().managed() && !grip_;
}

void PaintedWindow::moved_by_window_manager() {
    if (!changed_by_window_manager() || frame().pos() == to_pixels(bounds_.position())) return;
    // A window stored where no screen is, as one made on a larger desktop may be, is placed by the window manager
    // when it is shown; only a move from where the person can see it is theirs.
    const QRect stored(to_pixels(bounds_.position()), frame().size());
    const bool placed = !frame().screen()->virtualGeometry().intersects(stored);
    bounds_ = GuiRect::at(to_units(frame().pos()), bounds_.size());
    if (!placed) gui().events.post(window_event(handle(), WindowChange::moved, bounds_.x, bounds_.y));
}

void PaintedWindow::sized_by_window_manager() {
    // A stored window may be smaller than any that the person can size it to; showing it at that size is no change.
    const QSize shown = frame().size().shrunkBy(frame().surround());
    if (!changed_by_window_manager() || shown == to_pixels(bounds_.size())) return;
    const QSize view = shown.expandedTo(to_pixels(smallest_client));
    bounds_ = GuiRect::at(bounds_.position(), to_units(view));
    frame().set_view_size(view);
    gui().events.post(window_event(handle(), WindowChange::sized, bounds_.width, bounds_.height));
}

void PaintedWindow::mouse(QWidget& part, const QMouseEvent& event) {
    const bool starts = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    if (starts && event.buttons() == event.button()) grip_.reset();
    if (grip_) {
        if (event.type() == QEvent::MouseMove) drag_frame(event.globalPosition().toPoint());
        if (event.type() == QEvent::MouseButtonRelease) release_frame(event);
        return;
    }
    if (starts && &part == &frame() && event.button() == Qt::LeftButton && !is_over_handle(event)) {
        const WindowFrame::Part hit = frame().part_at(event.position().toPoint());
        if (hit.menu) return frame().pop_up(*hit.menu);
        if (hit.caption || hit.close_button || hit.edges != Qt::Edges()) return press_frame(hit, event);
    }
    SurfaceObject::mouse(part, event);
}

void PaintedWindow::hover(QWidget& part, QPoint place) {
    const Qt::Edges edges = &part == &frame() ? frame().part_at(place).edges : Qt::Edges();
    edges ? gui().hover_cursor.show(cursor_for(edges)) : gui().hover_cursor.clear();
}

/// The program sees a whole click, which selects the window, and nothing of the drag until it is over.
void PaintedWindow::press_frame(const WindowFrame::Part& part, const QMouseEvent& event) {
    grip_ = {part, event.globalPosition().toPoint(), bounds()};
    if (part.close_button || event.type() == QEvent::MouseButtonDblClick) return;
    SurfaceObject::mouse(frame(), event);
    SurfaceObject::mouse(frame(), QMouseEvent(QEvent::MouseButtonRelease, event.position(), event.globalPosition(),
                                              event.button(), Qt::NoButton, event.modifiers()));
}

void PaintedWindow::drag_frame(QPoint pointer) {
    if (grip_->part.close_button) return;
    const QWidget* const surface = frame().parentWidget();
    const QRect area = surface ? surface->rect() : frame().screen()->virtualGeometry();
    TrackedRectangle rectangle(grip_->start, dragging_of(grip_->part.edges), to_units(area));
    rectangle.drag_by(to_units(pointer - grip_->press));
    place(rectangle.rect());
}

void PaintedWindow::release_frame(const QMouseEvent& event) {
    const FrameGrip grip = *std::exchange(grip_, std::nullopt);
    const GuiRect now = bounds();
    EventQueue& events = gui().events;
    if (grip.part.close_button && frame().part_at(event.position().toPoint()).close_button) {
        events.post(window_event(handle(), WindowChange::close_requested));
    }
    if (now.position() != grip.start.position()) events.post(window_event(handle(), WindowChange::moved, now.x, now.y));
    if (now.size() != grip.start.size())
        events.post(window_event(handle(), WindowChange::sized, now.width, now.height));
}

}  // namespace qv::desktop
