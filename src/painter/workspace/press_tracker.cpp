/*
 * Follows a press by reading the input itself until the button is released, the pointer has moved
 * far enough for a drag, or no event comes. The role and the edges are settled at the press; the
 * kind and the corner are set only when a drag begins, so a plain click keeps the defaults of
 * Gesture.
 */
#include "painter/workspace/press_tracker.h"

namespace qv::painter {
namespace {

/// A hand that presses a button moves this much without meaning to.
constexpr int drag_threshold = 4 * units_per_pixel;

// Whatever is neither a left nor a middle press counts as the right button.
MouseButton button_of(MouseAction press) {
    if (press == MouseAction::left_press) return MouseButton::left;
    return press == MouseAction::middle_press ? MouseButton::middle : MouseButton::right;
}

// A corner handle moves two edges and a side handle one. The empty set means that no handle was
// hit, which drag_kind relies on.
TrackFlags edges_of(SelectionHandle handle) {
    using enum TrackFlag;
    switch (handle) {
    case SelectionHandle::top_left: return {top_edge, left_edge};
    case SelectionHandle::top: return top_edge;
    case SelectionHandle::top_right: return {top_edge, right_edge};
    case SelectionHandle::right: return right_edge;
    case SelectionHandle::bottom_right: return {bottom_edge, right_edge};
    case SelectionHandle::bottom: return bottom_edge;
    case SelectionHandle::bottom_left: return {bottom_edge, left_edge};
    case SelectionHandle::left: return left_edge;
    default: return {};
    }
}

DragCorner corner_towards(GuiPoint pointer, GuiPoint start) {
    // An equal coordinate counts as right or bottom: from (100, 100), a pointer at (100, 90) gives
    // top_right.
    if (pointer.x < start.x) return pointer.y < start.y ? DragCorner::top_left : DragCorner::bottom_left;
    return pointer.y < start.y ? DragCorner::top_right : DragCorner::bottom_right;
}

Gesture::Kind drag_kind(const Gesture& gesture, const SurfaceEvent& press) {
    // A handle goes before the role of the button.
    if (!gesture.edges.empty()) return Gesture::Kind::handle;
    if (gesture.role == ButtonRole::move) return Gesture::Kind::move;
    if (gesture.role == ButtonRole::size) return Gesture::Kind::size;

    const bool on_background =
        press.control == GuiHandle::none && !press.inner_window && gesture.start.x > 0 && gesture.start.y > 0;
    // A drag with the selecting button that starts on a control or in an inner window remains a
    // click.
    return gesture.role == ButtonRole::select && on_background ? Gesture::Kind::area : Gesture::Kind::click;
}

}  // namespace

Gesture PressTracker::track(const SurfaceEvent& press) {
    Gesture gesture{.role = buttons_.role_of(button_of(press.record.mouse().action)),
                    .start = press.point(),
                    .edges = edges_of(winx_.handle_under_pointer())};

    while (const auto event = gui_.input.next_event()) {
        const Lat2EventRecord& record = event->record;
        if (record.type == EventType::control && record.source == GuiObjectType::notebook &&
            record.notification == Notification::page_turned) {
            // The press may turn a notebook's page while it is followed; the last page turned is
            // the one reported.
            gesture.page = gui_.notebooks.page_window(event->object, PageId{record.page().page.value()}).value_or({});
        }
        if (record.type != EventType::mouse) continue;

        const MouseDetail mouse = record.mouse();
        // Tested before the distance, so a release never starts a drag, however far away it
        // happens.
        if (is_release(mouse.action)) break;
        const GuiPoint pointer{mouse.x, mouse.y};
        const int distance = std::max(std::abs(pointer.x - gesture.start.x), std::abs(pointer.y - gesture.start.y));
        if (mouse.button_held && distance > drag_threshold) {
            gesture.kind = drag_kind(gesture, press);
            gesture.corner = corner_towards(pointer, gesture.start);
            break;
        }
    }
    return gesture;
}

}  // namespace qv::painter
