// Starting and ending the interface, and what belongs to no window.
#include <QApplication>
#include <QClipboard>
#include <QScreen>

#include "desktop/gui/families.h"
#include "desktop/gui/services/message_box.h"

namespace qv::desktop {
namespace {

void join(Lat2InitRecord& record) {
    // The pixel size is turned into units before it is narrowed to the record's words.
    const GuiSize screen = to_units(QApplication::primaryScreen()->size());
    record.options.clear(Lat2Option::character_mode);
    record.options.set(Lat2Option::graphical);
    record.screen_width = to_word(screen.width);
    record.screen_height = to_word(screen.height);
    record.character_width = to_word(to_units(character_cell.width));
    record.character_height = to_word(to_units(character_cell.height));
}

// Does all that `join` does, then numbers the instance one above the first: 0 gives 1. A name
// length of zero means that no resource file is named, and `file` is then left unread.
void initialise(Gui& gui, Lat2ParmBlock& block, const Lat2StartRecord& start, Lat2InitRecord& record, Bytes file) {
    join(record);
    block.instance = start.first_instance + 1;
    if (record.name_length != 0) gui.resources.use_file(bytes_in(file, record.name_length));
}

// The events are cleared last, so that anything queued while the objects are destroyed is dropped
// as well.
void shut_down(Gui& gui) {
    gui.objects.destroy_created();
    gui.events.clear();
}

// Unlike `shut_down`, this leaves the objects alive and drops only the waiting events.
void close_instance(Gui& gui) {
    gui.events.clear();
}

/// The start-up window is drawn before the slow part of the start begins.
void start_up_done(Gui& gui) {
    gui.events.pump();
}

Lat2Status convert_units(Lat2PointRecord& point) {
    if (point.conversion == UnitConversion::to_units) {
        // Pixels are held to the signed 16-bit range before the conversion, so 40000 is converted
        // as 32767.
        const auto bounded = [](int pixels) { return to_units(std::clamp(pixels, INT16_MIN, INT16_MAX)); };
        // The direction is copied into the new value because the whole record is replaced.
        point = {bounded(point.x), bounded(point.y), point.conversion};
    } else if (point.conversion == UnitConversion::to_pixels) {
        point = {to_pixels(point.x), to_pixels(point.y), point.conversion};
    } else {
        return Lat2Status::bad_record;
    }
    return Lat2Status::ok;
}

void display_properties(Lat2DisplayRecord& display) {
    display.colour_depth = static_cast<std::uint8_t>(QApplication::primaryScreen()->depth());
}

// Nothing is held open between calls. This only reports whether there is text at this moment, and
// `read_clipboard` fetches it again, so another program may have changed it in between. An empty
// text counts as unavailable.
Lat2Status open_clipboard(const Native<ClipboardFormat>& format) {
    const bool has_text = format == ClipboardFormat::text && !QApplication::clipboard()->text().isEmpty();
    return has_text ? Lat2Status::ok : Lat2Status::unavailable;
}

void read_clipboard(Native<std::uint16_t>& length, Bytes text) {
    // The length works both ways: the caller's value goes into `put_text`, and the result replaces
    // it.
    length = put_text(QApplication::clipboard()->text(), text, length);
}

void write_clipboard(const Native<std::uint16_t>& length, Bytes text) {
    QApplication::clipboard()->setText(text_in(text, length));
}

void message_box(Gui& gui, const Lat2ParmBlock& block, Lat2MessageBoxRecord& record, Bytes title, Bytes text) {
    // The record carries the style and both text lengths in and the answer out.
    record.answer = run_message_box(gui, block.handle_2, MessageStyle::from_bits(record.style),
                                    bytes_in(title, record.title_length), bytes_in(text, record.text_length));
}

}  // namespace

// The functions differ in their parameters and in whether they return a status. `join` is entered
// here in its own right besides being a step of `initialise`.
void add_system_functions(FunctionTable& table) {
    table.add(Lat2Function::initialise, initialise);
    table.add(Lat2Function::join, join);
    table.add(Lat2Function::shut_down, shut_down);
    table.add(Lat2Function::close_instance, close_instance);
    table.add(Lat2Function::start_up_done, start_up_done);
    table.add(Lat2Function::convert_units, convert_units);
    table.add(Lat2Function::display_properties, display_properties);
    table.add(Lat2Function::open_clipboard, open_clipboard);
    table.add(Lat2Function::write_clipboard, write_clipboard);
    table.add(Lat2Function::read_clipboard, read_clipboard);
    table.add(Lat2Function::message_box, message_box);
}

}  // namespace qv::desktop
