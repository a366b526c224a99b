/*
 * Keeps events in one deque between Qt and the code that waits for them. Posting appends an event
 * and wakes the dispatcher; a wait alternates between take, which searches the deque with a
 * filter, and sleep, which runs Qt until something happens. Taking first hands diverted events to
 * their receiver, then notes the pointer, button and keys of what its own search removes, which is
 * what delivered() reports. A stop request is checked before each search of a wait, so it goes
 * ahead of events still queued.
 */
#include "desktop/gui/input/event_queue.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

namespace qv::desktop {
namespace {

bool is_move(const QueuedEvent& event) {
    return event.is_mouse() && event.record.mouse().action == MouseAction::move;
}

void process_events(QEventLoop::ProcessEventsFlags flags) {
    QCoreApplication::processEvents(flags);
    // No event loop runs above this one to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

/// A request carries the keys held as it is made, as a menu choice made with the copy key held does.
void EventQueue::post(QueuedEvent event) {
    if (event.request.has_value()) event.modifiers = QGuiApplication::keyboardModifiers();
    // Only a move directly behind another of the same captured state replaces it. Move, move,
    // press, move becomes move, press, move, so the place just before the press is kept.
    if (!events_.empty() && is_move(events_.back()) && is_move(event) && events_.back().captured == event.captured) {
        events_.pop_back();
    }
    events_.push_back(std::move(event));
    // This ends a sleep in progress, so that the waiter searches again. It needs the thread's
    // event dispatcher, so nothing may be posted before the application object exists.
    QAbstractEventDispatcher::instance()->wakeUp();
}

QueuedEvent EventQueue::wait() {
    return wait_for([](const QueuedEvent& event) { return !event.captured; });
}

QueuedEvent EventQueue::wait_for(const Filter& wanted) {
    while (true) {
        if (stopping()) return {.stop = true};
        if (auto event = take(wanted)) return std::move(*event);
        sleep();
    }
}

std::optional<QueuedEvent> EventQueue::wait_for(const Filter& wanted, std::chrono::milliseconds limit) {
    // Nothing is connected to the timer. Its timeout is itself something for Qt to do, which ends
    // the sleep, and isActive() then tells that the limit has passed.
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.start(limit);
    while (true) {
        if (stopping()) return QueuedEvent{.stop = true};
        // The queue is searched before the alarm is checked, so an event that arrives in the same
        // turn as the timeout is still returned.
        if (auto event = take(wanted)) return event;
        if (!alarm.isActive()) return std::nullopt;
        sleep();
    }
}

// Empty `claims` end the diversion. Otherwise `receiver` must be callable, as it is called without
// a check.
void EventQueue::divert(Filter claims, std::function<void(const QueuedEvent&)> receiver) {
    diverted_ = std::move(claims);
    receiver_ = std::move(receiver);
}

/// The receiver may change the queue, so each search starts again.
void EventQueue::deliver_diverted() {
    while (diverted_) {
        const auto found = std::find_if(events_.begin(), events_.end(), diverted_);
        if (found == events_.end()) return;
        // The event is out of the deque before the receiver runs, so a nested take cannot find it
        // again.
        const QueuedEvent event = std::move(*found);
        events_.erase(found);
        receiver_(event);
    }
}

std::optional<QueuedEvent> EventQueue::take(const Filter& wanted) {
    deliver_diverted();
    for (auto next = events_.begin(); next != events_.end();) {
        const bool found = wanted(*next);
        // Captured input that the filter refuses is dropped, but only up to the match. With a
        // captured move before a key press, a filter for uncaptured events erases the move, notes
        // it as delivered and returns the key press.
        if (!found && !next->captured) {
            ++next;
            continue;
        }
        QueuedEvent event = std::move(*next);
        next = events_.erase(next);
        note_delivery(event);
        if (found) return event;
    }
    return std::nullopt;
}

// The result points into the deque, so it holds only until the queue next changes.
const QueuedEvent* EventQueue::peek(const Filter& wanted) const {
    const auto found = std::find_if(events_.begin(), events_.end(), wanted);
    return found == events_.end() ? nullptr : &*found;
}

void EventQueue::pump() {
    process_events(QEventLoop::AllEvents);
}

void EventQueue::sleep() {
    process_events(QEventLoop::WaitForMoreEvents);
}

void EventQueue::sleep_at_most(std::chrono::milliseconds patience) {
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.start(patience);
    process_events(QEventLoop::WaitForMoreEvents);
}

void EventQueue::note_delivery(const QueuedEvent& event) {
    delivered_.modifiers = event.modifiers;
    if (!event.is_mouse()) return;

    const MouseDetail mouse = event.record.mouse();
    delivered_.pointer = event.pointer;
    delivered_.button_held = mouse.button_held != 0;
    // Moves and releases leave the press alone, so it stays the starting point throughout a drag.
    // A new press or double click replaces it and makes it unspent again.
    if (mouse.action == MouseAction::move || is_release(mouse.action)) return;
    delivered_.press = event.pointer;
    delivered_.press_spent = false;
}

}  // namespace qv::desktop
