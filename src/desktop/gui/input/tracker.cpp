/*
 * Runs its own loop over the input queue until a rectangle is accepted or refused. Each event
 * becomes an outcome in on_mouse or on_key, which change the one TrackedRectangle on the way; the
 * loop then redraws the band, tells the listener and waits for more. How the pointer acts depends
 * on dragging_ and keeps_grip_, both settled at construction from the last delivered input.
 */
#include "desktop/gui/input/tracker.h"

#include <QScreen>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/input/input_capture.h"

namespace qv::desktop {
namespace {

/// A hand that only clicks still moves a little.
constexpr int click_tolerance = 3;

/// So that a window crosses the workspace in a few dozen presses, not hundreds.
constexpr int steps_with_shift = 8;

// A widget's own rectangle starts at (0, 0), which matches the mapFromGlobal in follow. Without a
// surface the area spans all screens, and pointer positions are used as they come.
GuiRect area_of(const QWidget* surface) {
    return to_units(surface ? surface->rect() : QGuiApplication::primaryScreen()->virtualGeometry());
}

}  // namespace

// The order in which the members are declared matters: keeps_grip_ is worked out from rectangle_,
// and starts_with_button_held reads keeps_grip_, so dragging_ must come after both.
Tracker::Tracker(Gui& gui, QWidget* surface, const GuiRect& start, const TrackRecord& options, Grip grip)
    : gui_(gui),
      surface_(surface),
      rectangle_(start, options, area_of(surface)),
      band_(surface),
      keeps_grip_(!rectangle_.sizing() || grip == Grip::where_pressed),
      dragging_(starts_with_button_held()),
      press_(gui.events.delivered().press) {}

std::optional<GuiRect> Tracker::run() {
    const bool placing = !dragging_ && !rectangle_.sizing();
    const InputCapture capture(gui_.events, placing ? surface_ : nullptr);
    gui_.hover_cursor.show(placing ? Qt::CrossCursor : cursor_for(rectangle_.edges()));
    // The pointer may have moved since the press, so the first rectangle shown already takes that
    // distance in.
    if (dragging_) follow(gui_.events.delivered().pointer);

    Outcome outcome = Outcome::going_on;
    std::optional<GuiRect> told;
    while (outcome == Outcome::going_on) {
        band_.show_at(to_pixels(rectangle_.rect()));
        // `told` starts empty, so the first pass reports the starting rectangle; after that only a
        // change is reported.
        if (shown_ && told != rectangle_.rect()) shown_(*(told = rectangle_.rect()));
        const QueuedEvent event = gui_.events.wait_for(&QueuedEvent::is_input);
        outcome = event.stop         ? Outcome::refused
                  : event.is_mouse() ? on_mouse(event)
                                     : on_key(event.key, event.modifiers);
    }
    gui_.hover_cursor.clear();
    return outcome == Outcome::accepted ? std::optional(rectangle_.rect()) : std::nullopt;
}

/// The release of the press last delivered may have gone to a menu or a dialog, and so never reached the queue.
bool Tracker::starts_with_button_held() const {
    const InputState& input = gui_.events.delivered();
    if (!input.button_held || (input.press_spent && keeps_grip_)) return false;
    const QueuedEvent* const next = gui_.events.peek(&QueuedEvent::is_mouse);
    if (!next) return QGuiApplication::mouseButtons() != Qt::NoButton;
    const MouseDetail mouse = next->record.mouse();
    // The next mouse event waiting tells whether the button was still down at this point: a
    // release or a move with it held says yes, a new press says that the old one had ended.
    return is_release(mouse.action) || (mouse.action == MouseAction::move && mouse.button_held != 0);
}

Tracker::Outcome Tracker::on_mouse(const QueuedEvent& event) {
    const MouseAction action = event.record.mouse().action;
    if (is_release(action) && !dragging_) return Outcome::going_on;
    follow(event.pointer);
    if (action == MouseAction::move) return Outcome::going_on;

    if (is_release(action)) {
        dragging_ = false;
        // A click alone does not finish sizing at the pointer. Pressed at (100, 100) and released
        // at (102, 101), the distance is 3, so the loop goes on without a drag until the next
        // press.
        return keeps_grip_ || left_the_press_ ? Outcome::accepted : Outcome::going_on;
    }
    gui_.events.spend_press();
    const bool is_left = action == MouseAction::left_press || action == MouseAction::left_double_click;
    // A press during a drag refuses, even one of the left button.
    return is_left && !dragging_ ? Outcome::accepted : Outcome::refused;
}

Tracker::Outcome Tracker::on_key(int key, Qt::KeyboardModifiers modifiers) {
    const int steps = modifiers.testFlag(Qt::ShiftModifier) ? steps_with_shift : 1;
    switch (key) {
    case Qt::Key_Escape: return Outcome::refused;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Outcome::accepted;
    case Qt::Key_Left: rectangle_.nudge(-steps, 0); break;
    case Qt::Key_Right: rectangle_.nudge(steps, 0); break;
    case Qt::Key_Up: rectangle_.nudge(0, -steps); break;
    case Qt::Key_Down: rectangle_.nudge(0, steps); break;
    default: break;
    }
    return Outcome::going_on;
}

void Tracker::follow(QPoint pointer) {
    // Once set this stays set, so coming back to the start does not turn a drag into a click.
    left_the_press_ = left_the_press_ || (pointer - press_).manhattanLength() > click_tolerance;
    if (dragging_ && keeps_grip_) {
        // The distance is the whole way from the press, not from the last event, so repeated calls
        // do not add up.
        rectangle_.drag_by(to_units(pointer - press_));
    } else if (left_the_press_ || !rectangle_.sizing()) {
        rectangle_.pull_to(to_units(surface_ ? surface_->mapFromGlobal(pointer) : pointer));
    }
}

}  // namespace qv::desktop
