/*
 * Creates, changes, measures and reads controls by filling a typed record, passing it through
 * `gui_` with a text where one is needed, and taking the answer from that record. Three templates
 * carry the texts: `create_with_text` for new controls, `send_text` for changes and measurements,
 * `read_text` for fetching. No control's state is kept here, so a read asks the interface again.
 * Failures come back as the interface's status.
 */
#include "platform/clients/gui_controls.h"

namespace qv {
namespace {

// This record takes the right and bottom edges, not a width and a height, so a rectangle has to be
// converted before it is sent.
Lat2GroupBoxRecord group_box_record(const GuiRect& bounds) {
    return {bounds.x, bounds.y, bounds.right(), bounds.bottom()};
}

// Serves any record that has `bounds`; an error passes through, so that the size of a failed
// measurement is never read.
template <Record T>
GuiResult<GuiSize> size_in(const GuiResult<T>& record) {
    if (!record) return record.error();
    return record->bounds.rect().size();
}

}  // namespace

template <Record T>
GuiResult<GuiHandle> GuiControls::create_with_text(Lat2Function function, GuiHandle window, T record,
                                                   std::string_view text) {
    // `area` owns the bytes that the call sees, so it has to live until the call returns. Its
    // length replaces whatever `text_length` the caller's record had.
    GuiText area(text);
    record.text_length = area.length();
    return gui_.create(function, window, bytes_of(record), area);
}

// Gives back the record as the function left it. The measurements read their bounds from it; the
// setters want only the status and take `error()`, which is `ok` after a success.
template <Record T>
GuiResult<T> GuiControls::send_text(Lat2Function function, GuiHandle control, T record, std::string_view text) {
    GuiText area(text);
    record.text_length = area.length();
    return gui_.query(function, control, record, area);
}

template <Record T>
GuiResult<std::string> GuiControls::read_text(Lat2Function function, GuiHandle control) {
    // The length goes out as the room available and comes back as the length of the text. The room
    // is 65,535 bytes, the most that the 16-bit length can state, so no first call is needed to
    // ask for the size. If `text_length` returns as 5, the first 5 bytes are kept and the padding
    // is dropped.
    auto area = GuiText::room_for(UINT16_MAX);
    const auto record = gui_.query(function, control, T{.text_length = area.length()}, area);
    if (!record) return record.error();
    return area.first(record->text_length);
}

Lat2Status GuiControls::destroy(GuiHandle control) {
    return gui_.call(Lat2Function::destroy_control, control);
}

GuiResult<int> GuiControls::base_line(GuiHandle control) {
    const auto metrics = gui_.query<Lat2PointRecord>(Lat2Function::control_metrics, control);
    if (!metrics) return metrics.error();
    return int{metrics->y};
}

GuiResult<GuiHandle> GuiControls::create_button(GuiHandle window, Lat2ButtonRecord record, std::string_view text) {
    return create_with_text(Lat2Function::create_button, window, record, text);
}

Lat2Status GuiControls::set_button(GuiHandle button, Lat2ButtonRecord record, std::string_view text) {
    // Two calls are needed: the first sends the record with the text, the second sends the state.
    // The second is made only after the first succeeded, so a failure of the first is the status
    // returned. `send_text` works on a copy, so the second call gets the record as the caller
    // filled it.
    const Lat2Status status = send_text(Lat2Function::set_button, button, record, text).error();
    return status == Lat2Status::ok ? gui_.call(Lat2Function::set_button_state, button, bytes_of(record)) : status;
}

GuiResult<Lat2ButtonRecord> GuiControls::read_button(GuiHandle button) {
    return gui_.query<Lat2ButtonRecord>(Lat2Function::read_button, button);
}

GuiResult<GuiSize> GuiControls::measure_button(Lat2ButtonRecord record, std::string_view text) {
    // No button has to exist: the record and the text describe it, and the handle stays `none`.
    return size_in(send_text(Lat2Function::measure_button, GuiHandle::none, record, text));
}

GuiResult<GuiHandle> GuiControls::create_scroll_bar(GuiHandle window, Lat2ScrollBarRecord record) {
    return gui_.create(Lat2Function::create_scroll_bar, window, bytes_of(record));
}

GuiResult<Lat2ScrollBarRecord> GuiControls::read_scroll_bar(GuiHandle scroll_bar) {
    return gui_.query<Lat2ScrollBarRecord>(Lat2Function::read_scroll_bar, scroll_bar);
}

Lat2Status GuiControls::set_scroll_range(GuiHandle scroll_bar, Lat2ScrollBarRecord record) {
    return gui_.call(Lat2Function::set_scroll_range, scroll_bar, bytes_of(record));
}

Lat2Status GuiControls::set_window_scroll_range(GuiHandle window, Lat2ScrollBarRecord record) {
    // The window goes in as the second handle with no first one. That is what sets this call apart
    // from `set_scroll_range`, which uses the same function with a control as the first handle.
    return gui_.exchange(Lat2Function::set_scroll_range, GuiHandle::none, window, bytes_of(record)).status;
}

Lat2Status GuiControls::set_window_scroll_position(GuiHandle window, Orientation orientation, int position, int page) {
    Lat2ScrollBarRecord record{.orientation = orientation, .position = to_word(position), .page = to_word(page)};
    return gui_.exchange(Lat2Function::set_scroll_position, GuiHandle::none, window, bytes_of(record)).status;
}

Lat2Status GuiControls::set_window_scroll_steps(GuiHandle window, Orientation orientation, int line, int page) {
    // The line step travels in `position`: a line of 1 and a page of 20 go out as position 1 and
    // page 20. Unlike for the range and the position, the window is the first handle here.
    Lat2ScrollBarRecord record{.orientation = orientation, .position = to_word(line), .page = to_word(page)};
    return gui_.call(Lat2Function::set_scroll_steps, window, bytes_of(record));
}

int GuiControls::scroll_bar_thickness() {
    // The bar asked about is vertical, so its thickness is the width of the bounds that come back.
    Lat2ScrollBarRecord record{.orientation = Orientation::vertical};
    gui_.call(Lat2Function::measure_scroll_bar, GuiHandle::none, bytes_of(record));
    return record.bounds.width;
}

GuiResult<GuiHandle> GuiControls::create_field(GuiHandle window, Lat2FieldRecord record, std::string_view text) {
    return create_with_text(Lat2Function::create_field, window, record, text);
}

GuiResult<Lat2FieldRecord> GuiControls::read_field(GuiHandle field) {
    return gui_.query<Lat2FieldRecord>(Lat2Function::read_field, field);
}

GuiResult<std::string> GuiControls::field_text(GuiHandle field) {
    return read_text<Lat2FieldRecord>(Lat2Function::read_field_text, field);
}

Lat2Status GuiControls::set_field_text(GuiHandle field, std::string_view text) {
    // Only the text and its length matter to the caller here; the rest of the record goes out with
    // its defaults.
    return send_text(Lat2Function::set_field_text, field, Lat2FieldRecord{}, text).error();
}

GuiResult<GuiSize> GuiControls::measure_field(ControlStyles style, std::string_view text) {
    return size_in(send_text(Lat2Function::measure_field, GuiHandle::none, Lat2FieldRecord{.style = style}, text));
}

GuiResult<GuiSize> GuiControls::field_allowances() {
    const auto allowances = gui_.query<Lat2PointRecord>(Lat2Function::field_allowances, GuiHandle::none);
    if (!allowances) return allowances.error();
    // The two thicknesses come back as a point: x is the left one and becomes the width, y is the
    // top one and becomes the height.
    return GuiSize{allowances->x, allowances->y};
}

GuiResult<GuiHandle> GuiControls::create_list(GuiHandle window, Lat2ListRecord record) {
    return gui_.create(Lat2Function::create_list, window, bytes_of(record));
}

GuiResult<Lat2ListRecord> GuiControls::read_list(GuiHandle list) {
    return gui_.query<Lat2ListRecord>(Lat2Function::read_list, list);
}

GuiResult<GuiHandle> GuiControls::create_selection_box(GuiHandle window, Lat2SelectionBoxRecord record) {
    // The empty text sets `text_length` to 0, whatever the record held. A first text is given
    // afterwards with `set_selection_text`.
    return create_with_text(Lat2Function::create_selection_box, window, record, {});
}

GuiResult<Lat2SelectionBoxRecord> GuiControls::read_selection_box(GuiHandle box) {
    return gui_.query<Lat2SelectionBoxRecord>(Lat2Function::read_selection_box, box);
}

GuiResult<std::string> GuiControls::selection_text(GuiHandle box) {
    // The text is read with an item record, although `set_selection_text` sends a selection box
    // record.
    return read_text<Lat2ItemRecord>(Lat2Function::read_selection_text, box);
}

Lat2Status GuiControls::set_selection_text(GuiHandle box, std::string_view text) {
    return send_text(Lat2Function::set_selection_text, box, Lat2SelectionBoxRecord{}, text).error();
}

GuiResult<GuiHandle> GuiControls::create_group_box(GuiHandle window, const GuiRect& bounds, std::string_view title) {
    return create_with_text(Lat2Function::create_group_box, window, group_box_record(bounds), title);
}

Lat2Status GuiControls::set_group_box(GuiHandle box, const GuiRect& bounds, std::string_view title) {
    return send_text(Lat2Function::set_group_box, box, group_box_record(bounds), title).error();
}

GuiResult<GuiHandle> GuiControls::create_label(GuiHandle window, GuiPoint base_line, std::string_view text) {
    // The point lies on the text's base line, not at the label's top corner. No size is given,
    // since the text decides it.
    return create_with_text(Lat2Function::create_label, window, Lat2LabelRecord{base_line.x, base_line.y}, text);
}

GuiResult<std::string> GuiControls::label_text(GuiHandle label) {
    return read_text<Lat2LabelRecord>(Lat2Function::read_label_text, label);
}

Lat2Status GuiControls::set_label_text(GuiHandle label, std::string_view text) {
    return send_text(Lat2Function::set_label_text, label, Lat2LabelRecord{}, text).error();
}

GuiResult<Lat2TextRecord> GuiControls::label_extent(GuiHandle label) {
    return gui_.query<Lat2TextRecord>(Lat2Function::label_extent, label);
}

GuiResult<GuiHandle> GuiControls::create_progress(GuiHandle window, const GuiRect& bounds) {
    // The record gives the bounds alone; the text "0%" is what the control shows until
    // `set_progress` replaces it.
    return create_with_text(Lat2Function::create_progress, window, Lat2ProgressRecord{Lat2Bounds::of(bounds)}, "0%");
}

// The text is not derived from `percent`: a caller that wants 40 shown as "40%" has to pass both,
// and keep them in step.
Lat2Status GuiControls::set_progress(GuiHandle progress, int percent, std::string_view text) {
    return send_text(Lat2Function::set_progress, progress, Lat2ProgressRecord{.percent = to_word(percent)}, text)
        .error();
}

}  // namespace qv
