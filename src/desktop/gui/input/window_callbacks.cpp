/*
 * Takes the events of registered windows out of the queue's usual course and passes them to a
 * procedure in a program. The map of procedures serves both sides: the test given to the queue
 * asks whether a window is in it, and deliver then looks up the address there. Certain keys reach
 * the procedure as scroll requests instead of key events.
 */
#include "desktop/gui/input/window_callbacks.h"

namespace qv::desktop {
namespace {

struct ScrollKey {
    Qt::Key key;
    ScrollAction plain;
    ScrollAction with_control;
};

constexpr ScrollKey scroll_keys[] = {
    {Qt::Key_Up, ScrollAction::line_up, ScrollAction::page_up},
    {Qt::Key_Down, ScrollAction::line_down, ScrollAction::page_down},
    {Qt::Key_Left, ScrollAction::line_left, ScrollAction::left_end},
    {Qt::Key_Right, ScrollAction::line_right, ScrollAction::right_end},
    {Qt::Key_PageUp, ScrollAction::page_up, ScrollAction::page_left},
    {Qt::Key_PageDown, ScrollAction::page_down, ScrollAction::page_right},
    {Qt::Key_Home, ScrollAction::top, ScrollAction::document_start},
    {Qt::Key_End, ScrollAction::bottom, ScrollAction::document_end},
};

// Only key events are looked up in the table; the rest pass unchanged. Page Up becomes page_up,
// and with Control held page_left.
Lat2EventRecord record_for_callback(const QueuedEvent& event) {
    const auto* found = std::ranges::find(scroll_keys, event.key, &ScrollKey::key);
    if (event.record.type != EventType::key || found == std::end(scroll_keys)) return event.record;
    const bool control = event.modifiers.testFlag(Qt::ControlModifier);
    return Lat2EventRecord::of(EventType::scroll_request, control ? found->with_control : found->plain);
}

}  // namespace

WindowCallbacks::WindowCallbacks(ProgramTable& programs, EventQueue& events) : programs_(programs) {
    // Both functions hold `this`, so the object must stay where it is for as long as the queue may
    // call them.
    events.divert([this](const QueuedEvent& event) { return procedures_.contains(event.window); },
                  [this](const QueuedEvent& event) { deliver(event); });
}

void WindowCallbacks::change(Registration registration, GuiHandle window, Address procedure) {
    if (registration == Registration::remove) {
        procedures_.erase(window);
    } else if (window != GuiHandle::none) {
        // Registering a window again replaces its procedure.
        procedures_[window] = procedure;
    }
}

void WindowCallbacks::deliver(const QueuedEvent& event) {
    Native<GuiHandle> window = event.window;
    Native<GuiHandle> object = event.object;
    Lat2EventRecord record = record_for_callback(event);
    // `at` throws for a window without an entry, so this relies on the test given to divert.
    programs_.call(procedures_.at(event.window), {bytes_of(window), bytes_of(object), bytes_of(record)});
}

}  // namespace qv::desktop
