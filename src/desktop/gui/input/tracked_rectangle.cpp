/*
 * Works out where a rectangle lies while it is moved or sized, one axis at a time. Dragging,
 * pulling and nudging all come down to a total distance from the start, which shift_by rounds to
 * the step and limits. Only the shift changes and the starting ends stay as they were, so rounding
 * does not build up during a drag.
 */
#include "desktop/gui/input/tracked_rectangle.h"

#include <cmath>

namespace qv::desktop {
namespace {

// Halves go up, below zero too: with step 10, 15 gives 20 and -15 gives -10.
int nearest_multiple(int value, int step) {
    return static_cast<int>(std::floor(static_cast<double>(value) / step + 0.5)) * step;
}

// Rounds down, also below zero: with step 10, -14 gives -20, where integer division would lead to
// -10.
int multiple_up_to(int value, int step) {
    return static_cast<int>(std::floor(static_cast<double>(value) / step)) * step;
}

// Rounds up by mirroring: with step 10, 14 gives 20 and -14 gives -10.
int multiple_from(int value, int step) {
    return -multiple_up_to(-value, step);
}

}  // namespace

TrackedRectangle::TrackedRectangle(const GuiRect& start, const TrackRecord& options, const GuiRect& area) {
    TrackFlags flags = options.flags;
    const TrackFlags all_edges{TrackFlag::left_edge, TrackFlag::right_edge, TrackFlag::top_edge,
                               TrackFlag::bottom_edge};
    if (!flags.has(TrackFlag::sizing)) {
        // With all edges moving, both ends of an axis get the same shift and the size stays.
        flags = all_edges;
    } else if ((flags & all_edges).empty()) {
        // Sizing without a named edge means the bottom right corner.
        flags = {TrackFlag::right_edge, TrackFlag::bottom_edge};
    }
    // A step below 1 becomes 1 because it is a divisor. The edge option is read from `options`, as
    // `flags` may have been replaced above.
    x_ = {start.x,
          start.right(),
          flags.has(TrackFlag::left_edge),
          flags.has(TrackFlag::right_edge),
          std::max<int>(options.step_x, 1),
          options.minimum_width,
          area.x,
          area.right(),
          options.flags.has(TrackFlag::to_the_edge)};
    y_ = {start.y,
          start.bottom(),
          flags.has(TrackFlag::top_edge),
          flags.has(TrackFlag::bottom_edge),
          std::max<int>(options.step_y, 1),
          options.minimum_height,
          area.y,
          area.bottom(),
          options.flags.has(TrackFlag::to_the_edge)};
}

Qt::Edges TrackedRectangle::edges() const {
    Qt::Edges edges;
    // An axis whose two ends both move adds no edge, so a plain move gives none at all.
    if (x_.low_moves != x_.high_moves) edges |= x_.low_moves ? Qt::LeftEdge : Qt::RightEdge;
    if (y_.low_moves != y_.high_moves) edges |= y_.low_moves ? Qt::TopEdge : Qt::BottomEdge;
    return edges;
}

GuiRect TrackedRectangle::rect() const {
    const auto [left, right] = x_.ends();
    const auto [top, bottom] = y_.ends();
    return GuiRect::between(left, top, right, bottom);
}

// The distance counts from the start and replaces the last shift: with step 1 and no limit met, 12
// and then 15 ends at 15, not 27.
void TrackedRectangle::drag_by(GuiPoint distance) {
    x_.shift_by(distance.x);
    y_.shift_by(distance.y);
}

void TrackedRectangle::pull_to(GuiPoint point) {
    drag_by({point.x - x_.grip(), point.y - y_.grip()});
}

void TrackedRectangle::nudge(int steps_x, int steps_y) {
    // The old shift is added because drag_by expects a total. A step smaller than a pixel would
    // not show, so a nudge is at least one pixel.
    drag_by({x_.shift + steps_x * std::max(x_.step, units_per_pixel),
             y_.shift + steps_y * std::max(y_.step, units_per_pixel)});
}

void TrackedRectangle::Axis::shift_by(int distance) {
    const int to_edge = area_low - grip();
    // With the area from 0, the grip at 25 and step 10, the lowest shift is -20, or -25 when the
    // edge may be reached. The limit is never above 0, so a start outside the area is not forced
    // inwards.
    shift =
        std::max(nearest_multiple(distance, step), std::min(reaches_edge ? to_edge : multiple_from(to_edge, step), 0));
    // This is how far the rectangle may shrink. From 10 to 60 with minimum 20 it is 30: at step 10
    // the high end stops at 30, or the low end at 40.
    const int spare = high - low - minimum;
    if (low_moves && high_moves) {
        // The low end stays at least a pixel short of the area's far edge, while the high end may
        // pass it.
        shift = std::min(shift, std::max(multiple_up_to(area_high - units_per_pixel - low, step), 0));
    } else if (minimum > 0) {
        // Without a minimum the rectangle is a lasso, whose corner may swing round to the other side.
        shift = low_moves ? std::min(shift, multiple_up_to(spare, step)) : std::max(shift, multiple_from(-spare, step));
    }
}

std::pair<int, int> TrackedRectangle::Axis::ends() const {
    // The ends are put in order, as a lasso may cross over: 10 and 30 with the high end shifted by
    // -50 give -20 and 10. The braces choose the form of minmax that returns values, not
    // references to temporaries.
    return std::minmax({low + (low_moves ? shift : 0), high + (high_moves ? shift : 0)});
}

}  // namespace qv::desktop
