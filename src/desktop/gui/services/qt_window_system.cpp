/*
 * Answers questions about windows and changes them by handle, looking each handle up in the object
 * table at the time of the call. Places on the screen are given in pixels, while an object's own
 * bounds are in units, so moving a window converts between the two. Keys sent to a window try its
 * shortcuts, menus and widget before they go to the event queue.
 */
#include "desktop/gui/services/qt_window_system.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/drawing/layers.h"
#include "desktop/gui/input/input_events.h"

namespace qv::desktop {
namespace {

// Only the type changes: unlike to_units, this keeps the numbers as pixels.
GuiRect in_pixels(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

/// Qt offers a key only to the shortcuts of the active window, which in desktop mode is a painted one.
bool run_shortcut(QWidget& window, const QKeySequence& keys) {
    for (QAction* const action : window.findChildren<QAction*>()) {
        if (!action->isEnabled() || !action->shortcuts().contains(keys)) continue;
        action->trigger();
        return true;
    }
    // Shortcuts that stand alone have no action to trigger, so their signal is emitted directly.
    for (QShortcut* const shortcut : window.findChildren<QShortcut*>()) {
        if (!shortcut->isEnabled() || !shortcut->keys().contains(keys)) continue;
        Q_EMIT shortcut->activated();
        return true;
    }
    return false;
}

bool open_menu(QWidget& window, const QKeySequence& keys) {
    auto* const bar = window.findChild<QMenuBar*>();
    for (QAction* const menu : bar ? bar->actions() : QList<QAction*>()) {
        // The key comes from the ampersand in the title: "&File" answers to Alt+F.
        if (QKeySequence::mnemonic(menu->text()) != keys) continue;
        window.activateWindow();
        bar->setActiveAction(menu);
        return true;
    }
    return false;
}

}  // namespace

std::optional<WindowClass> QtWindowSystem::class_of(GuiHandle window) {
    const GuiObject* const object = gui_.objects.find(window);
    if (!object) return std::nullopt;
    switch (object->type()) {
    case GuiObjectType::window: return WindowClass::window;
    case GuiObjectType::notebook: return WindowClass::notebook;
    case GuiObjectType::progress: return WindowClass::other;
    default: return WindowClass::control;
    }
}

void QtWindowSystem::subclass(GuiHandle window, WindowProcedure procedure) {
    GuiObject* const object = gui_.objects.find(window);
    // The first procedure stays; later calls for the same window change nothing.
    if (object && !object->procedure) object->procedure = std::move(procedure);
}

std::optional<GuiRect> QtWindowSystem::screen_rect(GuiHandle window) {
    const GuiObject* const object = gui_.objects.find(window);
    return object ? std::optional(in_pixels(object->screen_rect())) : std::nullopt;
}

std::optional<GuiPoint> QtWindowSystem::client_origin(GuiHandle window) {
    const GuiObject* const object = gui_.objects.find(window);
    if (!object) return std::nullopt;
    const QPoint origin = object->client().mapToGlobal(QPoint());
    return GuiPoint{origin.x(), origin.y()};
}

std::optional<GuiRect> QtWindowSystem::work_area() {
    const QScreen* const screen = QApplication::primaryScreen();
    return screen ? std::optional(in_pixels(screen->availableGeometry())) : std::nullopt;
}

GuiPoint QtWindowSystem::pointer() {
    // The position belongs to the last event delivered, not to where the mouse is now, so it
    // agrees with the event being handled.
    const QPoint place = gui_.events.delivered().pointer;
    return {place.x(), place.y()};
}

bool QtWindowSystem::is_minimised(GuiHandle window) {
    const GuiObject* const object = gui_.objects.find(window);
    return object && object->widget().isMinimized();
}

void QtWindowSystem::move_on_screen(GuiHandle window, GuiPoint position) {
    GuiObject* const object = gui_.objects.find(window);
    if (!object) return;
    // Only the distance is converted, then added to the bounds, so the origin of the parent need
    // not be known. From (100, 50) to (140, 50), the 40 pixels across are turned into units and
    // added to x.
    const GuiPoint distance = to_units(QPoint(position.x, position.y) - object->screen_rect().topLeft());
    const GuiRect now = object->bounds();
    object->place({now.x + distance.x, now.y + distance.y, now.width, now.height});
}

void QtWindowSystem::set_visible(GuiHandle window, bool visible) {
    if (const GuiObject* const object = gui_.objects.find(window)) object->widget().setVisible(visible);
}

void QtWindowSystem::raise(GuiHandle window) {
    if (GuiObject* const object = gui_.objects.find(window)) object->raise();
}

void QtWindowSystem::lower(GuiHandle window) {
    if (GuiObject* const object = gui_.objects.find(window)) object->lower();
}

void QtWindowSystem::add_size_border(GuiHandle window) {
    GuiObject* const object = gui_.objects.find(window);
    // Adds to the present style; the other style bits stay.
    if (object) object->set_window_style(object->window_style() | WindowStyle::size_border);
}

void QtWindowSystem::show_handles(GuiHandle window, std::span<const HandleSquare> squares) {
    if (GuiObject* const object = gui_.objects.find(window)) object->marks().set_handles(squares);
    // Without handles nothing is left to size, so a sizing cursor must not linger. This happens
    // even when the window is not found.
    if (squares.empty()) gui_.hover_cursor.clear();
}

void QtWindowSystem::set_cursor(SizingCursor cursor) {
    // The position in this list is the value of SizingCursor, so the two must keep the same order.
    // A value outside the list makes `at` throw.
    constexpr std::array shapes{Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    gui_.hover_cursor.show(shapes.at(static_cast<std::size_t>(cursor)));
}

void QtWindowSystem::send_key(GuiHandle target, const WindowCall& key) {
    const auto combination = QKeyCombination::fromCombined(key.first);
    // `second` holds one UTF-16 unit; zero means that the key types nothing.
    const QString text = key.second != 0 ? QString(QChar(static_cast<char16_t>(key.second))) : QString();
    QKeyEvent event(QEvent::KeyPress, combination.key(), combination.keyboardModifiers(), text);

    const GuiObject* const object = gui_.objects.find(target);
    // Only adopted widgets are offered the key directly. For other objects, and for an unknown
    // handle, it goes straight to the queue.
    if (object && object->ownership() == Ownership::adopted) {
        QWidget& widget = object->widget();
        // The target may be a part of its window, such as a work area, whose shortcuts and menus are the window's.
        QWidget& window = *widget.window();
        // The order matters: shortcut, then menu, then the widget itself, and the first to take
        // the key ends the search, so it is not acted on twice.
        if (!window.isActiveWindow() && run_shortcut(window, combination)) return;
        if (key.message == WindowMessage::system_key_down && open_menu(window, combination)) return;
        // A key event starts out accepted, and a widget that has no use for it ignores it. Such a
        // key still goes to the queue below.
        if (QApplication::sendEvent(&widget, &event) && event.isAccepted()) return;
    }
    gui_.events.post(key_event(event, key.window, target));
}

}  // namespace qv::desktop
