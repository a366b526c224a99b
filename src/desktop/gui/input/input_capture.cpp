/*
 * Filters the events of the whole application and turns mouse and key input into captured events
 * on the queue. A mouse event is read at the window and held back at the widget, while a key press
 * is posted and stopped where it is first met. A press off the surface, or a window closed from
 * outside, posts an Escape and takes the filter off, after which Qt delivers input as usual.
 */
#include "desktop/gui/input/input_capture.h"

#include <QCoreApplication>
#include <QWindow>

#include "desktop/gui/input/input_events.h"

namespace qv::desktop {

InputCapture::InputCapture(EventQueue& events, const QWidget* surface) : events_(events), surface_(surface) {
    // QObject's destructor takes the filter off again, so the capture ends with this object.
    QCoreApplication::instance()->installEventFilter(this);
}

bool InputCapture::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // Read at the window, which gets the event even when the widget that was pressed is gone; but stopped only at
        // the widget, so that Qt still knows which buttons are down.
        if (watched->isWindowType()) capture_mouse(*watched, *static_cast<QMouseEvent*>(event));
        return watched->isWidgetType();
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu: return watched->isWidgetType();
    case QEvent::KeyPress: post(key_event(*static_cast<QKeyEvent*>(event))); return true;
    // Accepting this makes Qt send the key as an ordinary press instead of firing a shortcut, so
    // that it is captured too.
    case QEvent::ShortcutOverride: event->accept(); return true;
    case QEvent::Close:
        // A close() called by the program itself is not spontaneous and does not end the capture.
        if (event->spontaneous()) give_up();
        return false;
    default: return false;
    }
}

void InputCapture::capture_mouse(const QObject& window, const QMouseEvent& event) {
    // The filter goes while the press is still at the window, so the widget beneath receives it
    // normally.
    if (event.type() == QEvent::MouseButtonPress && !hits_surface(window, event)) return give_up();
    if (auto queued = mouse_event(event)) post(std::move(*queued));
}

bool InputCapture::hits_surface(const QObject& window, const QMouseEvent& event) const {
    if (!surface_) return true;
    const QWidget* const top = surface_->window();
    // A press in another top-level window hits nothing here and so counts as outside.
    const QWidget* const hit = top->windowHandle() == &window ? top->childAt(event.position().toPoint()) : nullptr;
    return hit && (hit == surface_ || surface_->isAncestorOf(hit));
}

void InputCapture::post(QueuedEvent event) {
    event.captured = true;
    events_.post(std::move(event));
}

void InputCapture::give_up() {
    post(key_event(QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier)));
    QCoreApplication::instance()->removeEventFilter(this);
}

}  // namespace qv::desktop
