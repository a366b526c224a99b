/*
 * Makes ActiveX controls on painted windows and keeps their saved data in the screenset. PROGOCX
 * does the work on the control through a parameter block; the data comes back in a buffer, goes
 * into a heap and is handed to the form editor with the control's text. Controls made here are
 * remembered with their windows, so that their data can be collected again when edits are flushed.
 * For a data grid the wizard has two steps: create_for_wizard makes it, and define_grid_columns
 * then fills in and saves the control made last.
 */
#include "painter/create/activex_controls.h"

#include "interfaces/lat2_control_records.h"
#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/user_controls.h"
#include "interfaces/progocx_parm_block.h"
#include "painter/properties/sheets/user_control_sheet.h"

namespace qv::painter {
namespace {

// Stands between a space and the class name in the text that store() writes. class_of() gets the
// name back by parsing that text.
constexpr char class_separator = '\xFF';
/// What the ActiveX support reports for a control that it could not make.
constexpr std::uint32_t saved_data_header_size = 16;

OcxPlacementText placement(std::string_view class_name, const FemGeometry& geometry) {
    // The form editor measures in finer units than pixels. The division drops any remainder, so a
    // position between two pixels moves towards zero.
    const auto pixels = [](std::int16_t units) { return static_cast<std::int16_t>(units / units_per_pixel); };
    OcxPlacementText text{.class_text = class_name};
    text.x = pixels(geometry.x);
    text.y = pixels(geometry.y);
    text.width = pixels(geometry.width);
    text.height = pixels(geometry.height);
    return text;
}

}  // namespace

ActivexControls::ActivexControls(Runtime& runtime, SiblingPrograms& siblings, FormEditorClient& editor, FileState& file,
                                 Messaging& messaging)
    : runtime_(runtime), siblings_(siblings), editor_(editor), file_(file), messaging_(messaging) {
    // Both listeners hold a pointer to this object, so it must outlive the sending of notices.
    messaging.notices.on(Notice::flush_edits, [this] { collect(); });
    // The handles belong to windows of the closed screenset. If they stayed, the next flush would
    // ask for controls that are no longer part of the work.
    messaging.notices.on(Notice::screenset_closed, [this] { known_.clear(); });
}

bool ActivexControls::create(GuiHandle window, GuiHandle control, std::string_view class_name) {
    const std::uint32_t size = make(window, control, class_name);
    // make() has already turned a bare header into 0, so this catches every control that could not
    // be made.
    if (size <= saved_data_header_size) return false;
    const auto data = fetch(control, size);
    // Marked as first data because the screenset has nothing yet for this control: if the heap
    // fails, keep() still stores its class.
    if (!data || !keep(window, control, class_name, *data, Keeping::first_data)) return false;
    bring_to_top(control);
    return true;
}

bool ActivexControls::create_for_wizard(GuiHandle window, GuiHandle control, std::string_view class_name) {
    if (class_name != data_grid_class) return create(window, control, class_name);
    // A grid gets its defaults here but is not saved yet. Its data is kept by define_grid_columns,
    // once the columns are in.
    if (make(window, control, class_name) <= saved_data_header_size) return false;
    ProgocxParmBlock defaults{.function = OcxFunction::grid_defaults, .control = control};
    defaults.text = class_name;
    siblings_.call("PROGOCX", {bytes_of(defaults)});
    bring_to_top(control);
    return true;
}

/// The size of what it would save, which is no more than a header when nothing could be made.
std::uint32_t ActivexControls::make(GuiHandle window, GuiHandle control, std::string_view class_name) {
    ProgocxParmBlock request{.function = OcxFunction::open_container, .control = window};
    siblings_.call("PROGOCX", {bytes_of(request)});

    // The block is filled anew, so nothing from the call that opened the window's container is
    // carried into the one that creates the control.
    request = {.function = OcxFunction::create_from_buffer, .control = control};
    *view_as<OcxPlacementText>(bytes_of(request.text)) = placement(class_name, editor_.geometry());
    siblings_.call("PROGOCX", {bytes_of(request)});
    if (request.data_size <= saved_data_header_size) return 0;
    known_[control] = window;
    // Remembered for define_grid_columns, which is given no handles. Each control made replaces
    // the one before.
    made_ = {window, control, std::string(class_name)};
    return request.data_size;
}

/// A column's first byte counts from 1 in the wizard's list and from 0 for the grid.
bool ActivexControls::define_grid_columns(unsigned count, ConstBytes entries) {
    if (made_.control == GuiHandle::none) return false;
    // Stops at the stated count or when less than a whole head is left, whichever comes first.
    for (unsigned column = 0; column < count && entries.size() >= sizeof(GridColumnHead); ++column) {
        // The last byte of the head counts the bytes that follow it: with 10 there, the entry is
        // the head and 10 more. An entry is thus never shorter than its head, and the loop always
        // moves on.
        const std::size_t length = sizeof(GridColumnHead) + entries[sizeof(GridColumnHead) - 1];
        // An entry that claims more than is left ends the list. The columns already sent stay, and
        // the grid is still placed and saved.
        if (length > entries.size()) break;
        ProgocxParmBlock request{.function = OcxFunction::grid_columns, .control = made_.control};
        const Bytes room = bytes_of(request).subspan(offsetof(ProgocxParmBlock, text));
        // An entry too long for the block is cut to fit, but the step to the next one below uses
        // its full length, so the following entries are still found.
        const ConstBytes entry = entries.first(std::min(length, room.size()));
        std::ranges::copy(entry, room.begin());
        // Changed in the copy, so the caller's list keeps its own count: the wizard's column 1
        // goes out as 0.
        room[0] = static_cast<std::uint8_t>(room[0] - 1);
        siblings_.call("PROGOCX", {bytes_of(request)});
        entries = entries.subspan(length);
    }

    ProgocxParmBlock placed{.function = OcxFunction::place_control, .control = made_.control};
    *view_as<OcxPlacementText>(bytes_of(placed.text)) = placement(made_.class_name, editor_.geometry());
    siblings_.call("PROGOCX", {bytes_of(placed)});
    // The size that came back from placing the control is the size of the data to fetch, so
    // placing must come after the last column.
    return save_data(made_.window, made_.control, made_.class_name, placed.data_size);
}

void ActivexControls::bring_to_top(GuiHandle control) {
    std::uint8_t mode = 1;
    Text<16> window_class = "window";
    Text<32> method = "fromhandle";
    Native<GuiHandle> handle = control;
    Native<std::uint32_t> window_object{0};
    // The first call, with mode 1, turns the window handle into an object. The second, with mode
    // 0, sends that object a method, so window_object must be kept between them.
    runtime_.programs.call(
        "qvoo", {bytes_of(mode), bytes_of(window_class), bytes_of(method), bytes_of(handle), bytes_of(window_object)});
    mode = 0;
    method = "placeontopNoRedraw";
    Native<std::uint32_t> nothing{0};
    runtime_.programs.call("qvoo", {bytes_of(mode), bytes_of(window_object), bytes_of(method), bytes_of(nothing)});
}

std::uint32_t ActivexControls::measure(GuiHandle control) {
    // The size starts at 0, so a call that fills in nothing reads as a control that is gone.
    ProgocxParmBlock request{.function = OcxFunction::place_control, .data_size = 0, .control = control};
    runtime_.programs.call("PROGOCX", {bytes_of(request)});
    return request.data_size;
}

/// A control whose window is gone answers no size, and is forgotten. One that holds what the screenset has for it
/// leaves the screenset as it is.
void ActivexControls::collect() {
    for (auto known = known_.begin(); known != known_.end();) {
        const std::uint32_t size = measure(known->first);
        if (size == 0) {
            // Erasing gives the next entry, so the loop must not step on again, or it would pass
            // one over.
            known = known_.erase(known);
            continue;
        }
        const auto data = fetch(known->first, size);
        // The class name is left empty so that store() leaves the control's text alone. Data that
        // could not be fetched changes nothing, and the control is tried again at the next flush.
        if (data && *data != stored_data(known->second, known->first)) keep(known->second, known->first, {}, *data);
        ++known;
    }
}

/// The control's earlier data stays whenever the new data cannot be had or kept.
bool ActivexControls::save_data(GuiHandle window, GuiHandle control, std::string_view class_name, std::uint32_t size) {
    if (size == 0) return store(window, control, class_name, HeapId::none, 0) == FemStatus::ok;
    const auto data = fetch(control, size);
    return data && keep(window, control, class_name, *data);
}

/// The control writes into memory of ours.
std::optional<ByteBuffer> ActivexControls::fetch(GuiHandle control, std::uint32_t size) {
    ByteBuffer buffer(size);
    // The address is valid only while this object lives, so it has to last past the call that
    // writes through it.
    const ScopedAddress address(runtime_.addresses, buffer);
    ProgocxParmBlock request{
        .function = OcxFunction::save_data, .data_size = size, .control = control, .data = address.get()};
    siblings_.call("PROGOCX", {bytes_of(request)});
    if (request.status != ocx_status::done) return std::nullopt;
    // The size reported may differ from the one asked for. The smaller of it and the buffer
    // counts, so no bytes beyond what was written into the buffer are kept.
    buffer.resize(std::min<std::size_t>(request.data_size, buffer.size()));
    return buffer;
}

ByteBuffer ActivexControls::stored_data(GuiHandle window, GuiHandle control) {
    auto read = editor_.read_group_box(control, window, SavedData::handed_over);
    if (!read) return {};
    ByteBuffer stored;
    if (const VirtualHeap* const heap = runtime_.heaps.find(read->saved.heap)) {
        stored.resize(read->saved.length);
        heap->read(1, stored);
    }
    // The heap was handed over by the read, so it is closed here once its bytes have been copied
    // out.
    runtime_.heaps.close(read->saved.heap);
    return stored;
}

bool ActivexControls::keep(GuiHandle window, GuiHandle control, std::string_view class_name, ConstBytes data,
                           Keeping keeping) {
    ScopedHeap heap(runtime_.heaps);
    if (!heap || !heap->write(1, data)) {
        const std::string named = class_name.empty() ? class_of(window, control) : std::string(class_name);
        messaging_.messages.warn(heap ? Message::activex_data_not_kept : Message::activex_data_no_memory, {named});
        // The control keeps the data that the screenset already has for it. A new one has none: it is placed with
        // its class alone, and made from that class when its window is built again.
        if (keeping != Keeping::first_data) return false;
        file_.mark_changed();
        return store(window, control, class_name, HeapId::none, 0) == FemStatus::ok;
    }
    file_.mark_changed();
    // release() gives the heap up to store(), which closes it on both of its ways out. Without it
    // the heap would be closed a second time here.
    return store(window, control, class_name, heap.release(), static_cast<std::uint32_t>(data.size())) == FemStatus::ok;
}

/// As its text in the screenset names it.
std::string ActivexControls::class_of(GuiHandle window, GuiHandle control) {
    const auto read = editor_.read_group_box(control, window);
    if (!read) return {};
    return std::string(UserControlText::parse(read->text.view()).activex_class);
}

FemStatus ActivexControls::store(GuiHandle window, GuiHandle control, std::string_view class_name, HeapId heap,
                                 std::uint32_t size) {
    // The contents are read first and written back whole, so that only the text, its length and
    // the saved data change.
    auto read = editor_.read_group_box(control, window);
    if (!read) {
        runtime_.heaps.close(heap);
        return read.error();
    }
    GroupBoxContents& contents = *read;
    if (!class_name.empty()) contents.text = std::string(" ") + class_separator + std::string(class_name);
    // Taken from the text after it may have been replaced, so the length always matches what is
    // stored.
    contents.record.text_length = static_cast<std::uint16_t>(contents.text.view().size());
    contents.saved = {heap, size};
    const auto applied = editor_.keep_activex_data(control, window, contents);
    // The form editor keeps a copy of what the heap holds.
    runtime_.heaps.close(heap);
    return applied.error();
}

}  // namespace qv::painter
