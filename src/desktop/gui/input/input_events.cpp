/*
 * Builds queue events from Qt's mouse and key events and from changes of a window, and leaves the
 * posting to the caller. The plain mouse form finds the action and keeps the place on the screen.
 * The form for an object starts from that result, converts the place to the window's client area
 * in the interface's units and adds the handles.
 */
#include "desktop/gui/input/input_events.h"

#include "desktop/gui/core/conversions.h"

namespace qv::desktop {
namespace {

struct ButtonActions {
    Qt::MouseButton button;
    MouseAction press;
    MouseAction release;
    MouseAction double_click;
};

constexpr std::array button_actions{
    ButtonActions{Qt::LeftButton, MouseAction::left_press, MouseAction::left_release, MouseAction::left_double_click},
    ButtonActions{Qt::MiddleButton, MouseAction::middle_press, MouseAction::middle_release,
                  MouseAction::middle_double_click},
    ButtonActions{Qt::RightButton, MouseAction::right_press, MouseAction::right_release,
                  MouseAction::right_double_click},
};

std::optional<MouseAction> action_of(const QMouseEvent& event) {
    // Moves are settled first because Qt gives them no button, so no row of the table would match.
    if (event.type() == QEvent::MouseMove) return MouseAction::move;
    for (const ButtonActions& actions : button_actions) {
        if (actions.button != event.button()) continue;
        if (event.type() == QEvent::MouseButtonPress) return actions.press;
        // Whatever is neither a press nor a release counts as a double click, so callers must pass
        // only mouse button and move events.
        return event.type() == QEvent::MouseButtonRelease ? actions.release : actions.double_click;
    }
    return std::nullopt;
}

std::int16_t to_coordinate(int pixels) {
    // The limit comes before the narrowing: 40000 units become 32767, where the cast alone would
    // wrap to -25536.
    return static_cast<std::int16_t>(std::clamp(to_units(pixels), INT16_MIN, INT16_MAX));
}

}  // namespace

std::optional<QueuedEvent> mouse_event(const QMouseEvent& event) {
    const auto action = action_of(event);
    if (!action) return std::nullopt;
    // Qt's buttons() tells what is down after the event. Releasing the only button gives false,
    // releasing one of two gives true.
    const MouseDetail detail{.action = *action, .button_held = event.buttons() != Qt::NoButton};
    return QueuedEvent{.record = Lat2EventRecord::of(EventType::mouse, detail),
                       .pointer = event.globalPosition().toPoint(),
                       .modifiers = event.modifiers()};
}

std::optional<QueuedEvent> mouse_event(const QMouseEvent& event, const GuiObject& object) {
    auto queued = mouse_event(event);
    // The search goes one step up: a control's parent is taken as its window, and without a parent
    // there is no event.
    const GuiObject* const window = object.type() == GuiObjectType::window ? &object : object.parent_object();
    if (!queued || !window) return std::nullopt;

    // The place on the screen is mapped, not the event's own position, because that is relative to
    // whichever widget received it.
    const QPoint place = window->client().mapFromGlobal(queued->pointer);
    // This is a local copy, so the record must be built again once the place and type are filled
    // in.
    MouseDetail detail = queued->record.mouse();
    detail.x = to_coordinate(place.x());
    detail.y = to_coordinate(place.y());
    detail.object_type = object.type();
    queued->record = Lat2EventRecord::of(EventType::mouse, detail);
    queued->window = window->handle();
    queued->object = object.handle();
    return queued;
}

QueuedEvent key_event(const QKeyEvent& event, GuiHandle window, GuiHandle object) {
    // Only the first character counts. A key without text, or a character outside Latin-1, gives
    // 0, and then the key code has to tell which key it was.
    KeyDetail detail{.character = event.text().isEmpty() ? '\0' : event.text().front().toLatin1()};
    if (event.key() == Qt::Key_Insert) {
        detail.key = event.modifiers().testFlag(Qt::KeypadModifier) ? SpecialKey::keypad_insert : SpecialKey::insert;
    }
    return {.window = window,
            .object = object,
            .record = Lat2EventRecord::of(EventType::key, detail),
            .key = event.key(),
            .modifiers = event.modifiers()};
}

// The window stands as its own object. Pointer, key and modifiers keep their defaults.
QueuedEvent window_event(GuiHandle window, WindowChange change, int x_or_width, int y_or_height, WindowState state) {
    const WindowDetail detail{x_or_width, y_or_height, change, state};
    return {window, window, Lat2EventRecord::of(EventType::window_state, detail)};
}

}  // namespace qv::desktop
