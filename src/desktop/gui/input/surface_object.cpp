/*
 * Filters the input of its widget, and of other parts given to take_input_of, so that the widgets
 * do not act on it themselves. A move without a button is offered as a set_cursor message and, if
 * not taken, goes to hover; other mouse input goes to mouse, which posts it. A key press is
 * offered to notify first and posted only when that returns false.
 */
#include "desktop/gui/input/surface_object.h"

#include "desktop/gui/input/input_events.h"

namespace qv::desktop {

SurfaceObject::SurfaceObject(Gui& gui, QWidget& widget, GuiObjectType type, GuiObject* parent)
    : GuiObject(gui, widget, type, parent, Ownership::created) {
    take_input_of(widget);
}

void SurfaceObject::take_input_of(QWidget& part) {
    // Without tracking Qt sends moves only while a button is down, and neither hover nor the
    // handles' cursors would work.
    part.setMouseTracking(true);
    part.installEventFilter(this);
}

bool SurfaceObject::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        if (const auto& move = *static_cast<QMouseEvent*>(event); move.buttons() == Qt::NoButton) {
            // The cast relies on the filter being installed on widgets alone, as take_input_of
            // does.
            if (!is_over_handle(move)) hover(*static_cast<QWidget*>(watched), move.position().toPoint());
            break;
        }
        [[fallthrough]];
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: mouse(*static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event)); break;
    case QEvent::KeyPress:
        // Tab still leads from the surface to the painter's own widgets.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) return false;
        key(*static_cast<QKeyEvent*>(event));
        break;
    // The override cursor holds for the whole application, so it would otherwise stay on over
    // other widgets.
    case QEvent::Leave: gui().hover_cursor.clear(); return false;
    case QEvent::ContextMenu:
    case QEvent::HoverEnter:
    case QEvent::HoverMove: break;
    case QEvent::Wheel:
        // Passed by a control, it reaches the window that scrolls.
        if (type() == GuiObjectType::window) return false;
        // The widget does not see the event, but as it is ignored Qt offers it to the parent
        // widget next.
        event->ignore();
        return true;
    default: return false;
    }
    // An event left unaccepted could go on to the parent widget and be handled a second time
    // there.
    event->accept();
    return true;
}

void SurfaceObject::mouse(QWidget&, const QMouseEvent& event) {
    // Nothing is posted for an unknown button or an object without a window.
    if (auto queued = mouse_event(event, *this)) gui().events.post(std::move(*queued));
}

bool SurfaceObject::is_over_handle(const QMouseEvent& event) {
    const QPoint pointer = event.globalPosition().toPoint();
    return notify(WindowMessage::set_cursor, pointer.x(), pointer.y());
}

void SurfaceObject::key(const QKeyEvent& event) {
    const bool is_system_key = event.modifiers().testFlag(Qt::AltModifier);
    const int character = event.text().isEmpty() ? 0 : event.text().front().unicode();
    // The first number holds the key code with the modifiers' bits added, the second the
    // character, or 0 when the key has no text.
    if (!notify(is_system_key ? WindowMessage::system_key_down : WindowMessage::key_down,
                event.keyCombination().toCombined(), character)) {
        gui().events.post(key_event(event, handle(), handle()));
    }
}

}  // namespace qv::desktop
