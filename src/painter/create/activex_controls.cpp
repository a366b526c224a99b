#include "painter/create/activex_controls.h"

#include "interfaces/lat2_control_records.h"
#include "interfaces/painter/data/main_window.h"
#include "interfaces/progocx_parm_block.h"

namespace qv::painter {
namespace {

constexpr char class_separator = '\xFF';
/// What the ActiveX support reports for a control that it could not make.
constexpr std::uint32_t saved_data_header_size = 16;

OcxPlacementText placement(std::string_view class_name, const FemGeometry& geometry) {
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
                                 Messages& messages, Screens& screens, const CurrentObject& current, Notices& notices)
    : runtime_(runtime),
      siblings_(siblings),
      editor_(editor),
      file_(file),
      messages_(messages),
      screens_(screens),
      current_(current) {
    notices.on(Notice::started, [this] {
        PrpvwParmBlock owner{.function = ViewerFunction::set_owner, .window = screens_[pnt::main_window].value()};
        runtime_.programs.call("QVPRPVW", {bytes_of(owner)});
    });
    notices.on(Notice::current_changed, [this] { follow_selection(); });
    notices.on(Notice::flush_edits, [this] { collect(); });
    notices.on(Notice::screenset_closed, [this] { known_.clear(); });
}

bool ActivexControls::create(GuiHandle window, GuiHandle control, std::string_view class_name) {
    ProgocxParmBlock request{.function = OcxFunction::open_container, .control = window};
    siblings_.call("PROGOCX", {bytes_of(request)});

    request = {.function = OcxFunction::create_from_buffer, .control = control};
    *view_as<OcxPlacementText>(bytes_of(request.text)) = placement(class_name, editor_.geometry());
    siblings_.call("PROGOCX", {bytes_of(request)});
    if (request.data_size <= saved_data_header_size) return false;
    known_[control] = window;
    return save_data(window, control, class_name, request.data_size);
}

std::uint32_t ActivexControls::measure(GuiHandle control) {
    ProgocxParmBlock request{.function = OcxFunction::place_control, .data_size = 0, .control = control};
    runtime_.programs.call("PROGOCX", {bytes_of(request)});
    return request.data_size;
}

void ActivexControls::follow_selection() {
    const bool user_control = current_.is_user_control();
    if (!user_control || measure(current_.handle) == 0) return;
    known_[current_.handle] = current_.window.handle;
    ProgocxParmBlock request{.function = OcxFunction::show_properties, .control = current_.handle};
    view_as<OcxPlacementText>(bytes_of(request.text))->viewer_function =
        static_cast<std::uint8_t>(ViewerFunction::show);
    runtime_.programs.call("PROGOCX", {bytes_of(request)});
}

/// A control whose window is gone answers no size, and is forgotten.
void ActivexControls::collect() {
    for (auto known = known_.begin(); known != known_.end();) {
        const std::uint32_t size = measure(known->first);
        if (size == 0) {
            known = known_.erase(known);
            continue;
        }
        save_data(known->second, known->first, {}, size);
        ++known;
    }
}

/// The control's earlier data stays whenever the new data cannot be had or kept.
bool ActivexControls::save_data(GuiHandle window, GuiHandle control, std::string_view class_name, std::uint32_t size) {
    if (size == 0) return store(window, control, class_name, HeapId::none, 0) == FemStatus::ok;

    // The control writes into memory of ours, which the heap then takes.
    ByteBuffer buffer(size);
    const ScopedAddress address(runtime_.addresses, buffer);
    ProgocxParmBlock request{
        .function = OcxFunction::save_data, .data_size = size, .control = control, .data = address.get()};
    siblings_.call("PROGOCX", {bytes_of(request)});
    if (request.status != ocx_status::done) return false;
    file_.mark_changed();

    ScopedHeap heap(runtime_.heaps);
    const ConstBytes data = ConstBytes(buffer).first(std::min<std::size_t>(request.data_size, buffer.size()));
    if (!heap || !heap->write(1, data)) {
        messages_.warn(heap ? Message::activex_data_not_kept : Message::activex_data_no_memory,
                       {std::string(class_name)});
        return false;
    }
    return store(window, control, class_name, heap.release(), request.data_size) == FemStatus::ok;
}

FemStatus ActivexControls::store(GuiHandle window, GuiHandle control, std::string_view class_name, HeapId heap,
                                 std::uint32_t size) {
    Text<256> text;
    Lat2GroupBoxRecord record;
    const auto read = editor_.act(FemFunction::group_box_get, control, window, bytes_of(record), bytes_of(text));
    if (!read) {
        runtime_.heaps.close(heap);
        return read.error();
    }
    if (!class_name.empty()) text = std::string(" ") + class_separator + std::string(class_name);
    record.text_length = static_cast<std::uint16_t>(text.view().size());
    editor_.block().saved_data_heap = number_of(heap);
    editor_.block().saved_data_length = size;
    const auto applied = editor_.act(FemFunction::group_box_apply, control, window, bytes_of(record), bytes_of(text));
    editor_.block().saved_data_heap = editor_.block().saved_data_length = 0;
    // The form editor keeps a copy of what the heap holds.
    runtime_.heaps.close(heap);
    return applied.error();
}

}  // namespace qv::painter
