/*
 * Duplicates the current control and measures how far the person drags an outline. A copy starts
 * as the original's record and data, is given its own box, name and blobs, and only then goes to
 * the builder, which stores it and makes its window. The destination and the name are settled
 * before anything is written, so a failure there leaves the store as it was. The target window
 * must be entered before the builder runs, because the copy is added to whatever window is then
 * current.
 */
#include "formeditor/controls/control_copier.h"

namespace qv::formeditor {

FemStatus ControlCopier::copy(const Call& call) {
    FemParmBlock& block = call.block;
    const Current& current = surface_.current;
    if (!current.is_marked()) return FemStatus::nothing_current;
    if (current.focus != Focus::object || !current.has_control()) return FemStatus::not_one_control;
    auto copy = selector_.current_control();
    if (!copy) return copy.error();
    const auto place = destination(block);
    if (!place) return place.error();
    const auto name = surface_.names.for_copy(prefix_of(copy->record), copy->name.view(), block);
    if (!name) return name.error();

    // The box is read while the copy still names the original's window, since the size of a
    // control that fits its content comes from there.
    Kind& kind = builder_.kind_of(copy->record);
    kind.set_box(*copy, GuiRect::at(place->position, kind.box(*copy).size()));
    kind.detach_copy(*copy);
    copy->name = *name;
    copy->parent = 0;
    FemStatus status = copy_blobs(copy->data);
    if (!failed(status)) status = selector_.enter_window(place->window, block);
    if (!failed(status)) status = builder_.add(*copy, current.window);
    if (failed(status)) return status;

    // Uses are counted once the copy is stored, so a failed copy adds none. Equal foreground and
    // background colours count twice, and 0 is not counted.
    for (const ColorReference color : {copy->record.foreground, copy->record.background}) {
        if (color != 0U) surface_.store.add_color_use(color);
    }
    status = builder_.furnish(*copy, current.window);
    // The copy becomes current even if furnishing failed; the earlier failure is the one returned.
    keep_first(status, selector_.select_control(*copy, call));
    return status;
}

// Stores nothing and answers only the distance: a start at x 100 and an end at x 148 give a
// `dragged_x` of 48.
FemStatus ControlCopier::track(const Call& call) {
    FemParmBlock& block = call.block;
    GuiClient& gui = surface_.gui;
    const GuiHandle window =
        block.parent != GuiHandle::none ? selector_.painted_window(block.parent) : surface_.workspace.parent_for_new();
    if (window != GuiHandle::none) gui.windows.show(window);

    const Tracking tracking{.step = surface_.grid.step()};
    const FemGeometry& from = block.geometry;
    const bool whole_window = block.area<CopyArea>().tracked == CopyArea::whole_window;
    const GuiRect start = whole_window ? gui.windows.read(block.object).value_or({}).bounds.rect()
                                       : raised({from.x, from.y, from.width, from.height}, from.offset);
    const auto end = whole_window ? gui.input.track_object(block.object, tracking)
                                  : gui.input.track_rectangle(window, start, tracking);
    if (!end) return FemStatus::cancelled;
    block.dragged_x() = as_word(end->x - start.x);
    block.dragged_y() = as_word(end->y - start.y);
    return FemStatus::ok;
}

Outcome<PointerPlace> ControlCopier::destination(const FemParmBlock& block) const {
    if (block.area<CopyArea>().to_pointer != 1) {
        return PointerPlace{surface_.current.window, {block.geometry.x, block.geometry.y}};
    }
    const auto place = surface_.gui.input.window_under_pointer();
    // A window that is not among the surface's own has no record to take the copy.
    if (!place || !surface_.windows.find(place->window)) return FemStatus::no_window_under_pointer;
    return *place;
}

// Gives every nonzero handle after the first a blob of its own, so that the two controls do not
// share one. The first handle is cleared instead of copied, which needs at least one element; an
// empty list is therefore refused.
FemStatus ControlCopier::copy_blobs(VariableData& data) {
    if (data.blobs.empty()) return FemStatus::damaged;
    data.blobs.front() = 0;
    for (RecordHandle& handle : data.blobs) {
        if (handle == 0U) continue;
        const auto bytes = surface_.store.blob(handle);
        const auto written = bytes ? surface_.store.write_blob(0, *bytes) : bytes.error();
        if (!written) return passed_on(written.error());
        handle = *written;
    }
    return FemStatus::ok;
}

}  // namespace qv::formeditor
