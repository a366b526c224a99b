#include "formeditor/kinds/user_controls.h"

#include "formeditor/core/gui_failures.h"
#include "formeditor/kinds/embedded_data.h"
#include "formeditor/kinds/field_binding.h"
#include "formeditor/kinds/group_boxes.h"

namespace qv::formeditor {
namespace {

constexpr GuiPoint label_position{2, 50};

ControlClass class_of(const ControlRecord& control) {
    return static_cast<ControlClass>(control.style.value());
}

bool has_sample(const ControlRecord& control) {
    return class_of(control) > ControlClass::user_control;
}

ClassText class_text_of(const Control& control) {
    return ClassText::split(LabelItem::parse(control.data.items).value_or(LabelItem{}).text);
}

}  // namespace

Outcome<Control> UserControls::draft(const Call& call) {
    const GuiHandle window = surface_.current.window;
    auto box = surface_.tracker.place(window, least_size());
    if (box) box = surface_.tracker.size_new(window, *box, least_size(), 0);
    if (!box) return box.error();

    Control control = drafted(ControlKind::user_control, ControlStyles::from_bits(call.block.control_class), *box);
    control.data.items = LabelItem{}.encode();
    return control;
}

Outcome<GuiHandle> UserControls::make_window(Control& control, GuiHandle parent) {
    if (!LabelItem::parse(control.data.items)) return FemStatus::damaged;
    const auto window = surface_.gui.windows.create(parent, {.bounds = bounds_for(control),
                                                             .style = WindowStyle::clipped,
                                                             .tag = as_window_tag({.letter = TagLetter::container})});
    if (!window) return FemStatus::not_created;
    surface_.marks.adopt_window(*window);
    surface_.gui.windows.show(*window);
    return *window;
}

FemStatus UserControls::furnish(const Control& control, GuiHandle parent) {
    const ClassText text = class_text_of(control);
    if (!text.activex_class.empty() && surface_.live_activex) {
        const auto saved = embedded_data(surface_.store, control);
        if (saved) create_activex(surface_, parent, window_of(control), text.activex_class, *saved);
        return saved.error();
    }
    if (!has_sample(control.record)) {
        if (text.activex_class.empty()) show_label(control);
        return FemStatus::ok;
    }
    const SampleAnswer answer = show_sample(control);
    if (!answer.shown()) show_label(control);
    if (answer.refusal != 0) {
        show_message(surface_, MessageIcon::warning, message_text(surface_.runtime, "qvpaint", answer.refusal));
    }
    return FemStatus::ok;
}

FemStatus UserControls::describe(const Control& control, const Call& call) {
    answer_selected(control, call);
    FemStatus status = answer_caption(control, call);
    keep_first(status, answer_saved_data(control, call.block));
    return status;
}

void UserControls::answer_selected(const Control& control, const Call& call) {
    call.block.control_class = static_cast<std::uint8_t>(control.record.style);
    call.block.area<BindingArea>().binding = binding_of(surface_.store, control.record);
}

Outcome<Showing> UserControls::amend(Control& control, const Call& call) {
    const FemParmBlock& block = call.block;
    control.data.items = wanted_caption(call);
    store_binding(surface_.store, block.area<BindingArea>().binding, control.record);

    ConstBytes saved;
    if (block.saved_data_heap != 0U) {
        const VirtualHeap* const heap = surface_.runtime.heaps.find(static_cast<HeapId>(block.saved_data_heap.value()));
        if (heap) saved = slice(heap->contents(), 1, block.saved_data_length);
        if (!heap || saved.size() != block.saved_data_length) return FemStatus::no_memory;
    }
    if (const FemStatus status = store_embedded_data(surface_.store, control, saved); failed(status)) return status;
    if (has_sample(control.record) && !is_movable(control.record)) {
        // The bar that the caller has just shown took its own place, which is the one to keep.
        const SampleAnswer placed = call_sample_painter(surface_, CcpFunction::resize, window_of(control),
                                                        class_of(control.record), box(control));
        if (placed.program_present && placed.taken != box(control)) set_box(control, placed.taken);
    }
    return Showing::in_place;
}

FemStatus UserControls::show_box(const Control& control) {
    place_container(control);
    if (!class_text_of(control).activex_class.empty()) place_activex(surface_, window_of(control));
    if (has_sample(control.record)) {
        call_sample_painter(surface_, CcpFunction::resize, window_of(control), class_of(control.record), box(control));
    }
    return FemStatus::ok;
}

bool UserControls::is_movable(const ControlRecord& control) const {
    return class_of(control) != ControlClass::status_bar && class_of(control) != ControlClass::tool_bar;
}

FemStatus UserControls::change_class(Control control, ControlClass wanted) {
    if (wanted == ControlClass::group_box) return FemStatus::type_not_allowed;
    const Control before = control;
    if (has_sample(before.record)) {
        call_sample_painter(surface_, CcpFunction::remove, window_of(control), class_of(before.record), {});
    }
    surface_.gui.texts.erase(window_of(control), label_position);
    set_bordered(control, false);

    control.record.style = number_of(wanted);
    if (!has_sample(control.record)) {
        show_label(control);
        return surface_.controls.update(control);
    }
    if (show_sample(control).shown()) return FemStatus::ok;
    if (!has_sample(before.record) || !show_sample(before).shown()) show_label(before);
    return FemStatus::type_not_allowed;
}

SampleAnswer UserControls::show_sample(Control control) {
    const SampleAnswer answer =
        call_sample_painter(surface_, CcpFunction::create, window_of(control), class_of(control.record), box(control));
    if (!answer.shown()) return answer;
    if (!is_movable(control.record)) set_box(control, answer.taken);
    surface_.controls.update(control);
    return answer;
}

void UserControls::show_label(const Control& control) {
    set_bordered(control, true);
    surface_.fonts.give(window_of(control), Lat2FontRecord::of(FontFlag::system_proportional));
    surface_.gui.texts.draw(window_of(control), label_position, class_text_of(control).label);
}

void UserControls::set_bordered(const Control& control, bool on) {
    WindowStyles style = WindowStyle::clipped;
    style.set(WindowStyle::border, on);
    surface_.gui.windows.set_style(window_of(control), style);
    place_container(control);
}

void UserControls::place_container(const Control& control) {
    const GuiRect outer = stored_box(control);
    const GuiSize client = surface_.workspace.client_size(outer.size(), window_of(control));
    surface_.gui.windows.place(window_of(control), GuiRect::at(outer.position(), client));
}

FemStatus UserControls::answer_saved_data(const Control& control, FemParmBlock& block) {
    if (block.return_saved_data != 1 || block.saved_data_heap != 0U || control.data.blobs.size() < 2) {
        return FemStatus::ok;
    }
    const auto saved = embedded_data(surface_.store, control);
    if (!saved) return saved.error();
    ScopedHeap heap(surface_.runtime.heaps);
    if (!heap) return FemStatus::no_heap;
    if (!heap->write(1, *saved)) return FemStatus::no_memory;
    block.saved_data_heap = number_of(heap.release());
    block.saved_data_length = static_cast<std::uint32_t>(saved->size());
    return FemStatus::ok;
}

}  // namespace qv::formeditor
