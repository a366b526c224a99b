/*
 * Moves and sizes windows and brings their records into line with what is on the surface. move()
 * and size() let the person drag an outline, change the real window and then the record;
 * record_position() and record_size() only write down bounds that the call brings. Positions
 * arrive in the coordinates of the real parent and are stored counted from the window's origin.
 * store() is the last step of each route and refreshes the selection where the window itself is
 * selected.
 */
#include "formeditor/windows/window_geometry.h"

namespace qv::formeditor {
namespace {

// For a scrolling window the size on the surface is that of the whole area it scrolls, kept in the
// second pair; width and height stay as they are.
void take_size(StoredObject& window, GuiSize size) {
    FsiObjectBlock& block = window.block;
    const bool scrolls = styles_of(window).has(WindowStyle::scrolling);
    (scrolls ? block.second_width : block.width) = to_word(size.width);
    (scrolls ? block.second_height : block.height) = to_word(size.height);
}

}  // namespace

FemStatus WindowGeometry::move() {
    auto window = current_window();
    if (!window) return window.error();
    Tracking tracking{.step = surface_.grid.step()};
    tracking.flags.set(TrackFlag::inside_parent, !surface_.workspace.on_desktop());
    const auto outline = surface_.gui.input.track_object(real_window(*window), tracking);
    if (!outline) return FemStatus::ok;

    surface_.gui.windows.move(real_window(*window), outline->position());
    take_position(*window, outline->position());
    return store(*window);
}

FemStatus WindowGeometry::size(const Call& call) {
    auto window = current_window();
    if (!window) return window.error();
    const GuiHandle real = real_window(*window);
    const FrameMetrics frame = surface_.gui.windows.frame(real).value_or({});
    const GuiSize bars = scroll_bars_of(*window);
    const GuiSize cell = surface_.grid.cell();
    // What frame and scroll bars take from the outer size. With a border of 4, a top of 24 and
    // bars of 16 it is 24 by 44, so an outline of 324 by 244 leaves 300 by 200.
    const GuiSize around{2 * frame.border + bars.width, frame.border + frame.top + bars.height};
    const GuiSize least = surface_.workspace.counts_characters()
                              ? GuiSize{3 * cell.width, 2 * cell.height + frame.top}
                              : GuiSize{around.width + cell.width, around.height + cell.height};
    const auto outer =
        surface_.gui.input.track_object(real, {sizing_flags(call.block.size_edges), surface_.grid.step(), least});
    if (!outer) return FemStatus::ok;

    const Lat2Bounds wanted =
        Lat2Bounds::of({outer->x, outer->y, outer->width - around.width, outer->height - around.height});
    surface_.gui.windows.place(real, wanted.rect());
    take_position(*window, outer->position());
    // The size is read back from the real window, which need not have taken exactly what was
    // wanted.
    take_size(*window, surface_.gui.windows.read(real).value_or({.bounds = wanted}).bounds.rect().size());
    // A window never runs larger than the area that it scrolls.
    const GuiSize shown = shown_size(*window);
    // A scrolling window stored as 400 wide is cut to 300 if its area shrinks to 300, and stays at
    // 400 if the area becomes 500.
    window->block.width = to_word(std::min<int>(window->block.width, shown.width));
    window->block.height = to_word(std::min<int>(window->block.height, shown.height));
    return store(*window);
}

FemStatus WindowGeometry::record_position(const Call& call) {
    auto window = surface_.windows.named_in(call.block);
    if (!window) return FemStatus::ok;
    // Without a parent a relative position has nothing to count from, so none is recorded.
    if (window->block.flags.has(ObjectFlag::relative_to_parent) && window->parent == 0) return FemStatus::ok;
    take_position(*window, call.second.read<Lat2ObjectRecord>().bounds.rect().position());
    return store(*window);
}

FemStatus WindowGeometry::record_size(const Call& call) {
    auto window = surface_.windows.named_in(call.block);
    if (!window) return FemStatus::ok;
    take_size(*window, call.second.read<Lat2ObjectRecord>().bounds.rect().size());
    return store(*window);
}

Outcome<StoredObject> WindowGeometry::current_window() {
    auto window = surface_.windows.read(surface_.current.record);
    if (!window || is_a(*window, ObjectClass::notebook_page)) return FemStatus::nothing_current;
    surface_.gui.windows.show(real_window(*window));
    return window;
}

GuiSize WindowGeometry::scroll_bars_of(const StoredObject& window) {
    if (!is_a(window, ObjectClass::window) || surface_.workspace.counts_characters()) return {};
    const int thickness = surface_.gui.controls.scroll_bar_thickness();
    return {styles_of(window).has(WindowStyle::vertical_scroll_bar) ? thickness : 0,
            styles_of(window).has(WindowStyle::horizontal_scroll_bar) ? thickness : 0};
}

void WindowGeometry::take_position(StoredObject& window, GuiPoint position) const {
    const WindowRecords& windows = surface_.windows;
    set_stored_position(window,
                        surface_.workspace.map(position, windows.gui_parent_of(window), windows.origin_of(window)));
}

FemStatus WindowGeometry::store(const StoredObject& window) {
    const FemStatus status = surface_.windows.update(window);
    const Current& current = surface_.current;
    // Another window, a selected control or text, or a suspended selection needs no refresh here.
    if (current.record == window.handle && current.focus == Focus::window && !current.suspended) selector_.refresh();
    return status;
}

}  // namespace qv::formeditor
