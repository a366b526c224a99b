// Events and the state of the keys.
#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

// Requests are passed over and keep their place for a wait that accepts them. Captured input is
// refused as well, but EventQueue::take drops what it meets of that on the way to a match.
bool is_window_event(const QueuedEvent& event) {
    return !event.captured && !event.request.has_value();
}

void deliver(const QueuedEvent* event, Lat2ParmBlock& block, Lat2EventRecord& record) {
    // The caller's choice not to wait lies in the record that the event overwrites, so it is saved
    // first and put back. Without this a call that reuses the record would lose it.
    const std::uint32_t no_wait = record.no_wait;
    // With no event, the type and both handles are set to none, so nothing of the previous answer
    // stays behind.
    record = event ? event->record : Lat2EventRecord{.type = EventType::none};
    record.no_wait = no_wait;
    block.handle = event ? event->window : GuiHandle::none;
    block.handle_2 = event ? event->object : GuiHandle::none;
}

void take_event(Gui& gui, Lat2ParmBlock& block, Lat2EventRecord& record) {
    const auto event = gui.events.take(is_window_event);
    deliver(event ? &*event : nullptr, block, record);
}

void next_event(Gui& gui, Lat2ParmBlock& block, Lat2EventRecord& record) {
    // One pump lets Qt post what is pending, then at most one event is taken; the answer may be of
    // type none.
    if (record.no_wait != 0) {
        gui.events.pump();
        return take_event(gui, block, record);
    }
    const QueuedEvent event = gui.events.wait_for(is_window_event);
    deliver(&event, block, record);
}

void peek_event(Gui& gui, Lat2ParmBlock& block, Lat2EventRecord& record) {
    gui.events.pump();
    // The event stays queued and is not noted as delivered, so key_state and pointer_position
    // still answer for the event last taken.
    deliver(gui.events.peek(is_window_event), block, record);
}

// There is no pump here: only what has already been posted counts.
Lat2Status poll_event(Gui& gui) {
    return gui.events.peek(is_window_event) ? Lat2Status::event_waiting : Lat2Status::ok;
}

Lat2Status give_up_waiting(const Lat2EventRecord& record) {
    return record.no_wait != 0 ? Lat2Status::event_waiting : Lat2Status::ok;
}

/// Events only ever wait in the queue, so there is none to hold back around a yield and no second pump to switch to.
void change_nothing() {}

void key_state(Gui& gui, KeyStates& keys) {
    // These are the keys as of the event last taken, so a program that is slow to handle a click
    // still sees the Shift that was held with it.
    const Qt::KeyboardModifiers modifiers = gui.events.delivered().modifiers;
    keys = {};
    keys.set(KeyState::shift, modifiers.testFlag(Qt::ShiftModifier));
    keys.set(KeyState::control, modifiers.testFlag(Qt::ControlModifier));
    keys.set(KeyState::alt, modifiers.testFlag(Qt::AltModifier));
}

}  // namespace

void add_event_functions(FunctionTable& table) {
    table.add(Lat2Function::next_event, next_event);
    table.add(Lat2Function::peek_event, peek_event);
    table.add(Lat2Function::key_state, key_state);
    table.add(Lat2Function::poll_event, poll_event);
    table.add(Lat2Function::take_event, take_event);
    table.add(Lat2Function::give_up_waiting, give_up_waiting);
    for (const Lat2Function code : {Lat2Function::begin_yield, Lat2Function::end_yield,
                                    Lat2Function::enter_class_library_mode, Lat2Function::leave_class_library_mode}) {
        table.add(code, change_nothing);
    }
}

}  // namespace qv::desktop
