/*
 * Runs the pointer tracking of the GUI interface and converts between stored positions and the
 * outline that is seen. A `Footing` is applied before tracking and taken off afterwards, so
 * callers get back the y that the object stores. A new object is first moved by `place` and then,
 * if it can be sized, passed to `size_new`; giving up at either step cancels the whole.
 */
#include "formeditor/core/tracker.h"

namespace qv::formeditor {
namespace {

constexpr int least_cells = 3;

std::optional<GuiRect> inside_window(std::optional<GuiRect> box) {
    // Only the position is brought back to 0; the size stays, so the box moves and is not cut.
    if (box) move_to(*box, {std::max(box->x, 0), std::max(box->y, 0)});
    return box;
}

}  // namespace

TrackFlags sizing_flags(std::uint16_t edges) {
    const TrackFlags all{TrackFlag::left_edge, TrackFlag::right_edge, TrackFlag::top_edge, TrackFlag::bottom_edge};
    // Bits that are no edges are dropped first, so a value with nothing else counts as 0.
    const TrackFlags chosen = TrackFlags::from_bits(edges) & all;
    return TrackFlags{TrackFlag::sizing, TrackFlag::inside_parent} |
           (chosen.empty() ? TrackFlags{TrackFlag::right_edge, TrackFlag::bottom_edge} : chosen);
}

Outcome<GuiRect> Tracker::place(GuiHandle window, GuiSize size, Footing footing, GuiPoint start) {
    start.y += footing.height_correction;
    const auto position = move_on_grid(window, GuiRect::at(start, size), footing);
    if (!position) return FemStatus::cancelled;
    return GuiRect::at(*position, size);
}

Outcome<GuiRect> Tracker::place_and_size(GuiHandle window, GuiSize size, Footing footing, GuiPoint start) {
    const auto placed = place(window, size, footing, start);
    if (!placed) return placed;
    const GuiSize cell = grid_.cell();
    return size_new(window, *placed, {least_cells * cell.width, least_cells * cell.height}, footing.offset);
}

Outcome<GuiRect> Tracker::size_new(GuiHandle window, GuiRect placed, GuiSize least, int offset) {
    const Tracking tracking{.flags = sizing_flags(0), .step = grid_.size_step(), .minimum = least};
    // The person sizes what is seen, so the box is raised by the offset for tracking and lowered
    // by it after.
    const auto sized = inside_window(gui_.input.track_rectangle(window, raised(placed, offset), tracking));
    if (!sized) return FemStatus::cancelled;
    return raised(*sized, -offset);
}

Outcome<GuiRect> Tracker::draw_freely(GuiHandle window, GuiRect start) {
    gui_.windows.show(window);
    // No step is given in either call, so the rectangle moves and grows freely.
    auto box = gui_.input.track_rectangle(window, start, {.flags = TrackFlag::inside_parent});
    if (box) box = gui_.input.track_rectangle(window, *box, {.flags = sizing_flags(0)});
    if (!box) return FemStatus::cancelled;
    return *box;
}

std::optional<GuiPoint> Tracker::move_on_grid(GuiHandle window, GuiRect box, Footing footing) {
    const GuiPoint snapped = grid_.snap(GuiPoint{box.x, box.y - footing.height_correction});
    // With y 3, correction 3, offset 10 and step 4, the grid line is 0; y goes from 3 to 11, and
    // the outline's top lies at 1. If it is not moved, 11 comes back, still 3 below a grid line.
    const int y = grid_.clear_of_top(snapped.y + footing.height_correction, footing.offset);
    move_to(box, {snapped.x + footing.inset, y - footing.offset});

    if (window != GuiHandle::none) gui_.windows.show(window);
    const auto moved = inside_window(
        gui_.input.track_rectangle(window, box, {.flags = TrackFlag::inside_parent, .step = grid_.step()}));
    if (!moved) return std::nullopt;
    return GuiPoint{moved->x - footing.inset, moved->y + footing.offset};
}

std::optional<GuiRect> Tracker::move_outline(GuiHandle window, GuiRect start) {
    // The start is not snapped, unlike in `move_on_grid`, so an object off the grid stays as far
    // off it while it moves.
    return inside_window(
        gui_.input.track_rectangle(window, start, {.flags = TrackFlag::to_the_edge, .step = grid_.step()}));
}

std::optional<GuiRect> Tracker::size_outline(GuiHandle window, GuiRect start, std::uint16_t edges, GuiSize least) {
    return inside_window(gui_.input.track_rectangle(window, start, {sizing_flags(edges), grid_.size_step(), least}));
}

std::optional<GuiRect> Tracker::size_object(GuiHandle object, std::uint16_t edges, GuiSize least) {
    return inside_window(gui_.input.track_object(object, {sizing_flags(edges), grid_.step(), least}));
}

}  // namespace qv::formeditor
