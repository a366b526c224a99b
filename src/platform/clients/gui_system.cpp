/*
 * Starts and ends a program's use of the GUI interface, and offers unit conversion, the clipboard
 * and message boxes. One program calls `initialise` and the others `join`, before their other
 * calls. Answers are written into the record or length that was sent, so the methods read them
 * from there after the call.
 */
#include "platform/clients/gui_system.h"

namespace qv {

GuiResult<Lat2InitRecord> GuiSystem::initialise() {
    // The instance must be 0 before the query goes out. `join` leaves the number as it finds it.
    gui_.set_instance(0);
    return gui_.query<Lat2InitRecord>(Lat2Function::initialise, GuiHandle::none);
}

GuiResult<Lat2InitRecord> GuiSystem::join() {
    return gui_.query<Lat2InitRecord>(Lat2Function::join, GuiHandle::none);
}

Lat2Status GuiSystem::start_up_done() {
    return gui_.call(Lat2Function::start_up_done);
}

Lat2Status GuiSystem::close_instance() {
    return gui_.call(Lat2Function::close_instance);
}

void GuiSystem::shut_down() {
    // This calls a program by its name and not an interface function, so there is no status to
    // hand back.
    gui_.programs().call("SHUT-DOWN");
}

GuiPoint GuiSystem::convert(GuiPoint point, UnitConversion conversion) {
    // The conversion happens in the record, which starts with the given point and is read back
    // afterwards.
    Lat2PointRecord record{point.x, point.y, conversion};
    gui_.call(Lat2Function::convert_units, GuiHandle::none, bytes_of(record));
    return {record.x, record.y};
}

GuiResult<int> GuiSystem::colour_depth() {
    const auto display = gui_.query<Lat2DisplayRecord>(Lat2Function::display_properties, GuiHandle::none);
    if (!display) return display.error();
    return int{display->colour_depth};
}

GuiResult<std::string> GuiSystem::clipboard_text() {
    // Opening comes first and asks for the text format. When it fails, nothing is read and its
    // error is the result.
    const auto opened =
        gui_.query<Native<ClipboardFormat>>(Lat2Function::open_clipboard, GuiHandle::none, ClipboardFormat::text);
    if (!opened) return opened.error();

    auto text = GuiText::room_for(UINT16_MAX);
    // The length goes in as the room in the area and comes back as the length of the text, which
    // is all that is kept.
    const auto length =
        gui_.query<Native<std::uint16_t>>(Lat2Function::read_clipboard, GuiHandle::none, text.length(), text);
    if (!length) return length.error();
    return text.first(*length);
}

Lat2Status GuiSystem::set_clipboard_text(std::string_view text) {
    GuiText area(text);
    Native<std::uint16_t> length{area.length()};
    return gui_.call(Lat2Function::write_clipboard, GuiHandle::none, bytes_of(length), area);
}

GuiResult<MessageAnswer> GuiSystem::message_box(GuiHandle owner, std::uint32_t style_bits, std::string_view title,
                                                std::string_view text) {
    GuiText heading(title);
    GuiText body(text);
    Lat2MessageBoxRecord record{.style = style_bits, .title_length = heading.length(), .text_length = body.length()};
    // `exchange` is used because the owner goes in the second handle. The answer is read from the
    // record once the status is ok.
    const Lat2Status status =
        gui_.exchange(Lat2Function::message_box, GuiHandle::none, owner, bytes_of(record), heading, body).status;
    if (status != Lat2Status::ok) return status;
    return record.answer.value();
}

}  // namespace qv
