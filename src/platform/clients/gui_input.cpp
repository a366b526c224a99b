/*
 * Fetches events, reads the keys and the pointer, and runs the tracking of rectangles and objects.
 * Where the answer includes handles, the code uses `exchange`, because `query` returns the record
 * alone; both tracking methods share `track`.
 */
#include "platform/clients/gui_input.h"

namespace qv {

GuiResult<GuiEvent> GuiInput::next_event() {
    Lat2EventRecord record;
    const auto block = gui_.exchange(Lat2Function::next_event, GuiHandle::none, GuiHandle::none, bytes_of(record));
    if (block.status != Lat2Status::ok) return block.status.value();
    // The handles come from the parameter block and the details from the record, so both are
    // joined into one event.
    return GuiEvent{block.handle, block.handle_2, record};
}

void GuiInput::yield() {
    // The peek has to stand between the begin and the end of the yield. What it finds is not used,
    // and the statuses are ignored.
    Lat2EventRecord waiting;
    gui_.call(Lat2Function::begin_yield);
    gui_.call(Lat2Function::peek_event, GuiHandle::none, bytes_of(waiting));
    gui_.call(Lat2Function::end_yield);
}

KeyStates GuiInput::key_state() {
    // A failed query counts as no key states at all, so callers have no error to handle.
    return gui_.query<KeyStates>(Lat2Function::key_state, GuiHandle::none).value_or({});
}

GuiResult<GuiPoint> GuiInput::pointer_in(GuiHandle window) {
    const auto pointer = gui_.query<Lat2PointerRecord>(Lat2Function::pointer_position, window);
    if (!pointer) return pointer.error();
    return GuiPoint{pointer->x, pointer->y};
}

// Uses the same function as `pointer_in`, but without a window; the one under the pointer then
// comes back as the block's handle.
GuiResult<PointerPlace> GuiInput::window_under_pointer() {
    Lat2PointerRecord pointer;
    const auto block =
        gui_.exchange(Lat2Function::pointer_position, GuiHandle::none, GuiHandle::none, bytes_of(pointer));
    if (block.status != Lat2Status::ok) return block.status.value();
    return PointerPlace{block.handle, {pointer.x, pointer.y}};
}

Lat2Status GuiInput::set_pointer(GuiHandle window, std::string_view name) {
    GuiText text(name);
    Lat2PointerRecord record{.name_length = text.length()};
    return gui_.call(Lat2Function::set_pointer, window, bytes_of(record), text);
}

std::optional<GuiRect> GuiInput::track_rectangle(GuiHandle window, const GuiRect& start, const Tracking& tracking) {
    return track(Lat2Function::track_rectangle, window, start, tracking);
}

std::optional<GuiRect> GuiInput::track_object(GuiHandle object, const Tracking& tracking) {
    return track(Lat2Function::track_object, object, {}, tracking);
}

std::optional<GuiRect> GuiInput::track(Lat2Function function, GuiHandle handle, const GuiRect& start,
                                       const Tracking& tracking) {
    // The record works both ways: it takes the start, steps and limits in, and brings the final
    // bounds and flags out. `track_object` passes an empty start.
    TrackRecord record{.object = handle,
                       .bounds = Lat2Bounds::of(start),
                       .step_x = to_word(tracking.step.width),
                       .step_y = to_word(tracking.step.height),
                       .flags = tracking.flags,
                       .minimum_width = to_word(tracking.minimum.width),
                       .minimum_height = to_word(tracking.minimum.height)};
    const Lat2Status status = gui_.exchange(function, handle, handle, bytes_of(record)).status;
    // An `ok` status is not enough, since a refusal is told by a flag in the returned record. Both
    // cases give no rectangle, and the caller cannot tell them apart.
    if (status != Lat2Status::ok || record.flags.has(TrackFlag::refused)) return std::nullopt;
    return record.bounds.rect();
}

}  // namespace qv
