// The one queue between Qt, which pushes, and the programs, which pull. Slots and filters only post to it.
#pragma once

#include <any>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>

#include <QPoint>

#include "interfaces/lat2_event_record.h"
#include "runtime/stop_request.h"

namespace qv::desktop {

struct QueuedEvent {
    GuiHandle window = GuiHandle::none;
    GuiHandle object = GuiHandle::none;  ///< The control, or the window again.
    Lat2EventRecord record;
    /// What one of the painter's own screens asks for, in a type of its own. `LATTIS2` leaves such events alone.
    std::any request;

    QPoint pointer;  ///< On the screen, for a mouse event.
    int key = 0;     ///< Qt's code, for a key event.
    Qt::KeyboardModifiers modifiers;
    bool captured = false;  ///< Input that came during tracking. It belongs to no window and only tracking sees it.
    /// The program has been asked to end: once that has come, every wait hands back this at once.
    bool stop = false;

    bool is_mouse() const { return !request.has_value() && record.type == EventType::mouse; }
    bool is_input() const { return is_mouse() || (!request.has_value() && record.type == EventType::key); }
};

/// The mouse and the keys as of the event last taken: the real ones may have moved on while the program was busy.
struct InputState {
    QPoint pointer;
    QPoint press;  ///< Where a button last went down.
    bool button_held = false;
    bool press_spent = false;  ///< That press has ended a tracking, and so does not take hold of anything.
    Qt::KeyboardModifiers modifiers;
};

class EventQueue {
public:
    using Filter = std::function<bool(const QueuedEvent&)>;

    explicit EventQueue(const StopRequest& stop) : stop_(stop) {}

    /// Of several moves of the mouse in a row, only the last is kept.
    void post(QueuedEvent event);
    void post_request(std::any request) { post({.request = std::move(request)}); }
    /// Ahead of everything else, for what must be done before the next event is.
    void post_request_first(std::any request) { events_.push_front({.request = std::move(request)}); }

    /// The next event or request. Until there is one the windows stay alive, and no processor time is used.
    QueuedEvent wait();
    /// The first that the filter accepts. The others keep their places.
    QueuedEvent wait_for(const Filter& wanted);
    /// None when nothing has come within `limit`.
    std::optional<QueuedEvent> wait_for(const Filter& wanted, std::chrono::milliseconds limit);
    bool stopping() const { return stop_.requested(); }
    /// The same without waiting.
    std::optional<QueuedEvent> take(const Filter& wanted);
    const QueuedEvent* peek(const Filter& wanted) const;
    /// The events that `claims` accepts go to `receiver` instead, whenever a program comes to take one.
    void divert(Filter claims, std::function<void(const QueuedEvent&)> receiver);
    void clear() { events_.clear(); }

    /// Lets Qt do what it has to do now.
    void pump();
    /// Lets Qt wait for something to do, and do it.
    void sleep();
    /// Lets Qt do what comes within `patience`, as soon as it comes.
    void sleep_at_most(std::chrono::milliseconds patience);

    const InputState& delivered() const { return delivered_; }
    void spend_press() { delivered_.press_spent = true; }

private:
    void deliver_diverted();
    void note_delivery(const QueuedEvent& event);

    const StopRequest& stop_;
    std::deque<QueuedEvent> events_;
    InputState delivered_;
    Filter diverted_;
    std::function<void(const QueuedEvent&)> receiver_;
};

}  // namespace qv::desktop
