/*
 * Selects objects by a rectangle or one at a time, and deletes, restacks or deselects what is
 * selected. The rectangle is found first, then the objects inside it, and only then is the window
 * entered and the selection replaced, so a cancelled or empty drag changes no selection. Most
 * answers go back through the call's parameter block, and the status tells whether the function
 * could run. Restacking and the membership test get their objects from one helper, which gives
 * none when nothing is current or the objects cannot be opened.
 */
#include "formeditor/selection/selection_functions.h"

namespace qv::formeditor {
namespace {

constexpr GuiSize first_cells{4, 2};
// Large enough to enclose a window, yet the full width of 2 * 2^24 still fits in an int.
constexpr int far_away = 1 << 24;
constexpr GuiRect everywhere = GuiRect::between(-far_away, -far_away, far_away, far_away);

struct Corner {
    TrackFlags edges;
    std::string_view pointer;
};

// Gives the edges that follow the pointer when this corner is dragged, and the pointer shape whose
// slope suits it. Any value that is not one of the other three corners counts as the bottom right.
Corner corner_of(DragCorner corner) {
    switch (corner) {
    case DragCorner::top_left: return {{TrackFlag::left_edge, TrackFlag::top_edge}, pointer_name::falling_diagonal};
    case DragCorner::bottom_left:
        return {{TrackFlag::left_edge, TrackFlag::bottom_edge}, pointer_name::rising_diagonal};
    case DragCorner::top_right: return {{TrackFlag::right_edge, TrackFlag::top_edge}, pointer_name::rising_diagonal};
    default: return {{TrackFlag::right_edge, TrackFlag::bottom_edge}, pointer_name::falling_diagonal};
    }
}

}  // namespace

FemStatus SelectionFunctions::by_rectangle(const Call& call) {
    FemParmBlock& block = call.block;
    const auto window = surface_.windows.find(selector_.painted_window(block.parent));
    if (!window) return window.error();
    const auto rectangle = draw_rectangle(real_window(*window), block);
    if (!rectangle) return rectangle.error();

    // What is current stays so unless something is inside.
    std::vector<SurfaceObject> inside;
    for (const Placement& each : selector_.objects().all_in(window->handle)) {
        // Bitmaps are not selected on a character screen.
        const bool hidden = each.control.record.kind == ControlKind::bitmap && surface_.workspace.counts_characters();
        // The namespace must be written out, because the member function `contains` hides the free
        // one.
        if (!hidden && formeditor::contains(*rectangle, each.visible())) inside.push_back(each.object);
    }
    if (inside.empty()) return FemStatus::nothing_inside;

    if (const FemStatus status = selector_.enter_window(block.parent, block); failed(status)) return status;
    surface_.current.framed_selection = block.area<SelectionArea>().with_frame != 0;
    selector_.select_several(inside);
    selector_.report_selection(block);
    block.record = window->handle;
    return FemStatus::ok;
}

FemStatus SelectionFunctions::toggle_control(const Call& call) {
    FemParmBlock& block = call.block;
    // The window is entered before the object is looked up, so it stays entered when the answer is
    // `not_found`.
    if (const FemStatus status = selector_.enter_window(block.parent, block); failed(status)) return status;
    const auto object = selector_.objects().with_window(block.object);
    return object ? selector_.toggle(*object, call) : FemStatus::not_found;
}

FemStatus SelectionFunctions::contains(const Call& call) {
    FemParmBlock& block = call.block;
    // The focus is tested as well because `selected` works from whatever object is current, while
    // only a real selection counts here.
    const bool found = surface_.current.focus == Focus::selection &&
                       std::ranges::count(selected(), block.object.value(), &Placement::window) > 0;
    block.add_only = 0;
    block.answer = found ? 1 : 0;
    return FemStatus::ok;
}

FemStatus SelectionFunctions::remove() {
    return surface_.current.selection.empty() ? FemStatus::ok : selector_.delete_objects(surface_.current.selection);
}

FemStatus SelectionFunctions::group_box_at_point(const Call& call) {
    FemParmBlock& block = call.block;
    const auto window = surface_.windows.find(selector_.painted_window(block.parent));
    if (!window) return FemStatus::window_without_record;
    if (failed(surface_.controls.open(window->handle))) return FemStatus::not_found;

    const PointArea& point = block.area<PointArea>();
    // Starts larger than any box on the surface, so the first match is taken.
    GuiSize smallest = everywhere.size();
    block.object = GuiHandle::none;
    for (const Placement& each : selector_.objects().all_in(window->handle)) {
        const GuiRect box = each.visible();
        const bool holds = formeditor::contains(box, {point.x, point.y, 0, 0});
        if (each.control.record.kind != ControlKind::user_control || !holds) continue;
        // A box must be smaller in both directions to replace the one found. Of a box of 80 by 40
        // inside one of 200 by 100 the inner one wins, whichever comes first; of two equal boxes
        // the first stays.
        if (box.width >= smallest.width || box.height >= smallest.height) continue;
        smallest = box.size();
        block.object = each.window;
    }
    // Finding nothing is no failure: the block's object then remains `none`.
    return FemStatus::ok;
}

FemStatus SelectionFunctions::send_to_back() {
    if (surface_.current.focus == Focus::window) surface_.marks.send_to_back(surface_.current.window);
    for (const Placement& each : selected()) surface_.marks.send_to_back(each.window);
    return FemStatus::ok;
}

FemStatus SelectionFunctions::bring_to_front() {
    if (surface_.current.focus == Focus::window) surface_.marks.bring_to_front(surface_.current.window);
    for (const Placement& each : selected()) {
        // Group boxes are of this kind too. Brought to the front, one could cover the controls
        // that stand inside it.
        if (each.control.record.kind != ControlKind::user_control) surface_.marks.bring_to_front(each.window);
    }
    return FemStatus::ok;
}

FemStatus SelectionFunctions::deselect() {
    selector_.suspend();
    return FemStatus::ok;
}

FemStatus SelectionFunctions::deselect_all(const Call& call) {
    selector_.forget_window();
    surface_.current.box = {};
    call.block.object = GuiHandle::none;
    return FemStatus::ok;
}

Outcome<GuiRect> SelectionFunctions::draw_rectangle(GuiHandle window, const FemParmBlock& block) {
    const SelectionArea& area = block.area<SelectionArea>();
    if (area.mode == RectangleMode::everything) return everywhere;
    GuiInput& input = surface_.gui.input;
    if (area.mode == RectangleMode::place_then_size) {
        const GuiSize cell = surface_.grid.cell();
        // With cells of 8 by 16, the rectangle starts out 32 by 32.
        return surface_.tracker.draw_freely(window,
                                            {0, 0, first_cells.width * cell.width, first_cells.height * cell.height});
    }

    const Corner corner = corner_of(static_cast<DragCorner>(block.size_edges.value()));
    surface_.gui.windows.show(window);
    input.set_pointer(window, corner.pointer);
    // Starts at the point where the button went down, at the size of one grid pixel, and grows by
    // the corner's two edges.
    const auto dragged = input.track_rectangle(window, GuiRect::at({area.start_x, area.start_y}, surface_.grid.pixel()),
                                               {.flags = sizing_flags(corner.edges.bits())});
    // Comes before the test for a cancelled drag, so the arrow returns in both cases.
    input.set_pointer(window, pointer_name::arrow);
    if (!dragged) return FemStatus::cancelled;
    return *dragged;
}

std::vector<Placement> SelectionFunctions::selected() {
    // The objects must be open before their placements can be read. A failure gives an empty list,
    // so the callers then do nothing to objects.
    if (!surface_.current.has_object() || failed(selector_.objects().open())) return {};
    return selector_.objects().placements(surface_.current.objects());
}

}  // namespace qv::formeditor
