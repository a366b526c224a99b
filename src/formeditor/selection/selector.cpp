/*
 * Moves the current window, object or selection from one state to the next and redraws the marks
 * to match. A change drops what was current, fills in surface_.current and calls refresh(), which
 * puts up new marks and works out the current box and offset. Marking a text lifts it into a
 * window of its own and unmark() paints it back, so the old objects and record must still be in
 * place when drop() runs. Two heaps, opened by start(), carry the selection list and the window's
 * texts to the caller.
 */
#include "formeditor/selection/selector.h"

namespace qv::formeditor {
namespace {

/// Its mark stands at its left edge and its words reach from its top to its bottom, where handles would cover them.
bool fills_its_edges(const ControlRecord& control) {
    return control.kind == ControlKind::check_box || control.kind == ControlKind::radio_button;
}

// The edges move out on both sides, so the size grows by twice the margin: {10, 20, 30, 40} with
// margin 3 becomes {7, 17, 36, 46}.
GuiRect grown(const GuiRect& box, int margin) {
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

}  // namespace

FemStatus Selector::start() {
    selection_list_ = ScopedHeap(surface_.runtime.heaps);
    text_list_ = ScopedHeap(surface_.runtime.heaps);
    return selection_list_ && text_list_ ? FemStatus::ok : FemStatus::no_heap;
}

void Selector::stop() {
    forget_window();
    selection_list_ = {};
    text_list_ = {};
}

Outcome<Control> Selector::current_control() {
    const Current& current = surface_.current;
    if (!current.has_control()) return FemStatus::nothing_current;
    if (const FemStatus status = surface_.controls.open(current.record); failed(status)) return status;
    return surface_.controls.load(current.object.control);
}

FemStatus Selector::enter_window(GuiHandle window, FemParmBlock& block) {
    Current& current = surface_.current;
    // A press on a lifted text arrives with the text's own window. Turned into the window it was
    // painted on, it matches the current one and the selection survives.
    window = window == GuiHandle::none ? current.window : painted_window(window);
    if (window != current.window || window == GuiHandle::none) {
        const auto entered = surface_.windows.find(window);
        if (!entered) return entered.error();
        // Must come before the record changes, since unmark() opens the texts of current.record
        // and would otherwise look for the lifted ones in the new window.
        drop();
        current.window = window;
        current.record = entered->handle;
        block.window_name = is_unnamed(entered->name) ? "" : entered->name.view();
        surface_.gui.windows.show(window);
    }
    return objects_.open();
}

void Selector::select_window(const StoredObject& window) {
    drop();
    surface_.current.window = real_window(window);
    surface_.current.record = window.handle;
    surface_.current.focus = Focus::window;
    refresh();
}

void Selector::select(const SurfaceObject& object) {
    Current& current = surface_.current;
    // The pointer may be pressing on the window that a text is lifted into, which must therefore stay.
    std::erase(current.selection, object);
    if (current.focus != Focus::object || current.object != object) drop();
    current.focus = Focus::object;
    current.object = object;
    refresh();
}

FemStatus Selector::select_control(const Control& control, const Call& call) {
    select(SurfaceObject::of_control(window_of(control)));
    call.block.object = window_of(control);
    call.block.record = control.slot;
    call.block.master_field = control.record.bound_field;
    call.block.font_index = control.record.font;
    call.answer_name(control.name);
    builder_.kind_of(control.record).answer_selected(control, call);
    return FemStatus::ok;
}

void Selector::select_text(std::size_t index, const Call& call) {
    select(SurfaceObject::of_text(index));
    // The offset answered below counts within the copy written here, so the texts are published
    // first.
    publish_texts();
    call.block.font_index = texts_[index].header.font_index;
    call.block.text_heap = text_list_.id();
    call.block.text_offset() = static_cast<std::int16_t>(texts_.position_of(index));
}

void Selector::select_several(const std::vector<SurfaceObject>& objects) {
    drop();
    if (objects.empty()) return;
    surface_.current.focus = Focus::selection;
    surface_.current.selection = objects;
    surface_.current.object = objects.front();
    refresh();
}

FemStatus Selector::toggle(const SurfaceObject& object, const Call& call) {
    Current& current = surface_.current;
    current.selection = current.objects();
    if (!current.in_selection(object)) {
        current.selection.push_back(object);
        // Remembers what was current before, so that taking the new object out again returns to
        // it. With A and B selected and A current, adding C and removing it makes A current, not
        // B, the last in the list.
        current.previous = current.in_selection(current.object) ? std::optional(current.object) : std::nullopt;
        current.object = object;
    } else if (call.block.add_only == 0) {
        surface_.marks.clear();
        std::erase(current.selection, object);
        // refresh() no longer sees this text once it has left the selection, so its window has to
        // be put down here or it would stay lifted.
        if (object.is_text()) texts_.put_down(object.text);
        if (current.object == object && !current.selection.empty()) {
            const bool back_again = current.previous && current.in_selection(*current.previous);
            current.object = back_again ? *current.previous : current.selection.back();
            current.previous.reset();
        }
    }
    current.focus = current.selection.empty() ? Focus::nothing : Focus::selection;
    refresh();
    report_selection(call.block);
    call.block.answer = current.selection.empty() ? 1 : 0;
    return FemStatus::ok;
}

FemStatus Selector::delete_objects(std::vector<SurfaceObject> objects) {
    const Current before = surface_.current;
    drop();
    // From the back, since deleting a text moves those behind it up.
    std::ranges::stable_sort(objects, std::greater{}, &SurfaceObject::text);
    FemStatus status = FemStatus::ok;
    for (const SurfaceObject& object : objects) keep_first(status, objects_.remove(object));

    // With several objects some may be gone by now, so only a lone one is made current again. The
    // loop above goes on after a failure.
    if (failed(status) && objects.size() == 1) {
        surface_.current = before;
        refresh();
    }
    return status;
}

void Selector::drop() {
    unmark();
    surface_.current.drop_object();
}

void Selector::forget_window() {
    drop();
    surface_.current.forget_window();
}

void Selector::suspend() {
    unmark();
    surface_.current.suspended = true;
}

FemStatus Selector::resume(FemParmBlock& block) {
    Current& current = surface_.current;
    if (current.record == 0) return FemStatus::ok;
    const bool had_one = current.focus == Focus::object;
    refresh();
    // mark_objects() drops a current object that it can no longer find or read, which is how a
    // loss shows here after refresh().
    if (had_one && !current.has_object()) return FemStatus::damaged;
    const auto control = current_control();
    block.record = control ? control->slot : current.record;
    return FemStatus::ok;
}

void Selector::refresh() {
    surface_.marks.clear();
    surface_.current.suspended = false;
    if (surface_.current.focus == Focus::window) mark_window();
    if (surface_.current.has_object()) mark_objects();
}

void Selector::report_selection(FemParmBlock& block) {
    const Current& current = surface_.current;
    if (!selection_list_ || failed(objects_.open())) return;
    publish_texts();
    ByteBuffer list;
    for (const Placement& placement : objects_.placements(current.objects())) {
        append_record(list, entry_for(placement));
        if (placement.object != current.object) continue;
        block.object = placement.window;
        block.record = placement.object.is_text() ? current.record : placement.control.slot;
        block.font_index = placement.font;
    }
    selection_list_->clear();
    // An unwritten list is reported as empty, so the count below does not promise entries that the
    // heap lacks. The count comes from the entries made, which leave out objects that are gone.
    if (!selection_list_->write(0, list)) list.clear();
    block.parent = current.window;
    block.heap = selection_list_.id();
    block.text_heap = text_list_.id();
    block.selection_count() = static_cast<std::int16_t>(list.size() / sizeof(SelectionEntry));
}

FemStatus Selector::publish_texts() {
    if (!text_list_) return FemStatus::no_heap;
    // Cleared before the texts are opened, so that a failure does not leave another window's list
    // behind. The new list goes in at 1, the base that position_of() counts from.
    text_list_->clear();
    if (const FemStatus status = texts_.open(surface_.current.record); failed(status)) return status;
    return text_list_->write(1, texts_.stored_form()) ? FemStatus::ok : FemStatus::no_memory;
}

void Selector::unmark() {
    surface_.marks.clear();
    // put_down() works on the open window, so the texts of the current record are opened first. If
    // that fails, nothing is put down.
    if (!surface_.current.has_object() || failed(texts_.open(surface_.current.record))) return;
    for (const SurfaceObject& object : surface_.current.objects()) {
        if (object.is_text()) texts_.put_down(object.text);
    }
}

void Selector::mark_window() {
    Current& current = surface_.current;
    const auto window = surface_.windows.read(current.record);
    if (!window) return;
    current.box = GuiRect::at(stored_position(*window), shown_size(*window));
    current.offset = 0;

    const GuiHandle parent = surface_.windows.gui_parent_of(*window);
    const bool plain_child =
        parent != surface_.workspace.parent_for_new() &&
        (styles_of(*window) & WindowStyles{WindowStyle::unclipped, WindowStyle::size_border}).empty();
    // A notebook page is tested first and so gets page marks even when it would also pass as a
    // plain child.
    if (is_a(*window, ObjectClass::notebook_page)) {
        surface_.marks.show_page(current.window, parent);
    } else if (plain_child) {
        surface_.marks.show_handles(current.window, parent, true);
    } else {
        surface_.marks.show_frame_marks(current.window);
    }
}

void Selector::mark_objects() {
    Current& current = surface_.current;
    objects_.open();
    // Lifting comes before placements(), which reads the window of each text: one that is still
    // painted has none to put handles on.
    for (const SurfaceObject& object : current.objects()) {
        if (object.is_text() && object.text < texts_.count()) texts_.lift(object.text);
    }
    const std::vector<Placement> placements = objects_.placements(current.objects());
    if (placements.empty()) return current.drop_object();

    if (current.focus == Focus::object) {
        const Placement& only = placements.front();
        current.box = only.box;
        current.offset = only.offset;
        // A text control has no border to spare, so marked_box() sets its handles out by a margin.
        // A lifted text has a border inside its own window and takes the handles directly.
        if (only.object.is_text() && texts_.are_controls()) {
            const GuiRect around = texts_.marked_box(only.object.text);
            return surface_.marks.show_handles_around(only.window, current.window, around, only.sizeable);
        }
        const bool on_window = surface_.gui.windows.parent(only.window).value_or(GuiHandle::none) == current.window;
        if (!only.object.is_text() && fills_its_edges(only.control.record) && on_window) {
            // One frame allowance out puts the handles just clear of the control.
            const GuiRect around = grown(only.visible(), surface_.sizes.field_frame.width);
            return surface_.marks.show_handles_around(only.window, current.window, around, only.sizeable);
        }
        surface_.marks.show_handles(only.window, current.window, only.sizeable);
        return;
    }
    // Rebuilt from what placements() found, so objects that no longer exist leave the selection.
    // The current object must be one of those left, hence the fallback to the first.
    current.selection.clear();
    std::vector<GuiHandle> windows;
    for (const Placement& placement : placements) {
        current.selection.push_back(placement.object);
        windows.push_back(placement.window);
    }
    if (!current.in_selection(current.object)) current.object = current.selection.front();
    current.box = bounds_of(placements);
    current.offset = 0;
    surface_.marks.show_selection(windows, current.window, current.box, current.framed_selection);
}

SelectionEntry Selector::entry_for(const Placement& placement) const {
    const GuiRect& box = placement.box;
    // box.y lies offset below the top edge, so depth is the part beneath it: height 20 and offset
    // 15 leave 5.
    SelectionEntry entry{.window = placement.window,
                         .record = placement.control.slot,
                         .kind = static_cast<std::uint8_t>(placement.control.record.kind.value()),
                         .x = as_word(box.x),
                         .y = as_word(box.y),
                         .depth = as_word(box.height - placement.offset),
                         .width = as_word(box.width),
                         .height = as_word(box.height),
                         .style = placement.control.record.style.value()};
    if (placement.object.is_text()) {
        // For a text the record field carries its place in the published list. The index offset
        // counts whole entries from 1: text 0 gives 1, text 2 gives twice the entry size plus 1.
        entry.record = static_cast<StoreHandle>(texts_.position_of(placement.object.text));
        entry.text_index_offset = static_cast<std::uint32_t>(placement.object.text * text_index_entry_size + 1);
        entry.kind = texts_.are_controls() ? SelectionEntry::text_control : SelectionEntry::drawn_text;
    }
    return entry;
}

}  // namespace qv::formeditor
