/*
 * Moves, sizes, centres and arranges the selected objects as a group, and takes the last such
 * change back. An operation reads the placements, works out the new boxes, saves the old ones for
 * undo and then changes the objects one at a time. Since that can fail halfway, the marks are
 * refreshed and the selection reported after a failure as well. A move and a centring share one
 * path, which shifts the objects by the same distance.
 */
#include "formeditor/selection/selection_layout.h"

#include "formeditor/selection/arrangement.h"

namespace qv::formeditor {
namespace {

/// Sunken frames would touch in a packed column.
constexpr int gap_below_sunken_field = 8;

// The product is formed in 64 bits, as two lengths multiplied may not fit in an int. A length of
// 30 scaled from 100 to 150 gives 45. An empty outline has no ratio, so the length then stays as
// it is.
int scaled(int length, int from, int to) {
    return from == 0 ? length : static_cast<int>(std::int64_t{length} * to / from);
}

// The new start is the mean of the room before and after. For 10 to 50 in a room of 100 that is
// (50 + 10) / 2 = 30, which leaves 30 on both sides. Anything past the end counts as no room.
int centred_start(int start, int end, int room) {
    return (std::max(room - end, 0) + start) / 2;
}

}  // namespace

FemStatus SelectionLayout::set_size_permissions(const Call& call) {
    // Kept for later calls of `size`. `arrange` does not consult them but goes by the placement's
    // own `sizeable`.
    permissions_ = call.block.area<ArrangeArea>().size_permissions;
    return FemStatus::ok;
}

FemStatus SelectionLayout::move(const Call& call) {
    const std::vector<Placement> placements = selected();
    if (placements.empty()) return FemStatus::nothing_current;
    const auto outline = surface_.tracker.move_outline(surface_.current.window, bounds_of(placements));
    return outline ? shift(placements, outline->position(), call) : FemStatus::cancelled;
}

FemStatus SelectionLayout::size(const Call& call) {
    const std::vector<Placement> placements = selected();
    if (placements.empty()) return FemStatus::nothing_current;
    const GuiRect from = bounds_of(placements);
    const GuiSize cell = surface_.grid.cell();
    const auto to = surface_.tracker.size_outline(surface_.current.window, from, call.block.size_edges,
                                                  {2 * cell.width, cell.height});
    if (!to) return FemStatus::cancelled;

    // Only after the person has finished the outline, so a cancelled sizing keeps the earlier undo
    // copy.
    remember(placements);
    SurfaceObjects& objects = selector_.objects();
    FemStatus status = FemStatus::ok;
    for (const Placement& each : placements) {
        const GuiRect seen = each.visible();
        // Place and size are scaled from the group's corner. If the group goes from x 0, width 100
        // to x 10, width 200, an object at 20 that is 30 wide lands at 10 + 40 = 50 and is 60
        // wide. The offset is added because the visible box starts that far above the stored y.
        const GuiRect box{to->x + scaled(seen.x - from.x, from.width, to->width),
                          to->y + scaled(seen.y - from.y, from.height, to->height) + each.offset,
                          scaled(seen.width, from.width, to->width), scaled(seen.height, from.height, to->height)};
        // An object that may not be sized still moves to its scaled place, so the group keeps its
        // proportions.
        keep_first(status,
                   may_size(each) ? objects.resize(each.object, box) : objects.move(each.object, box.position()));
    }
    return finish(status, call);
}

FemStatus SelectionLayout::centre(const Call& call) {
    const std::vector<Placement> placements = selected();
    if (placements.empty()) return FemStatus::ok;
    const GuiRect bounds = bounds_of(placements);
    const CentreAxis axis = call.block.area<ArrangeArea>().centre;
    GuiPoint to = bounds.position();
    // The other coordinate keeps its value, so one call centres along one axis.
    if (axis == CentreAxis::horizontal) to.x = centred_start(bounds.x, bounds.right(), window_size().width);
    if (axis == CentreAxis::vertical) to.y = centred_start(bounds.y, bounds.bottom(), window_size().height);
    return shift(placements, to, call);
}

FemStatus SelectionLayout::arrange(const Call& call) {
    const ArrangeArea request = call.block.area<ArrangeArea>();
    const std::vector<Placement> placements = selected();
    if (placements.empty()) return request.snap == 1 ? snap_current_object() : FemStatus::ok;

    std::vector<Piece> pieces;
    for (const Placement& each : placements) {
        const bool sunken =
            each.control.record.kind == ControlKind::entry_field && surface_.workspace.has_sunken_fields();
        // The number is the index in `placements`, taken before the piece is added. It is needed
        // to find the object again, because the pieces may come back in another order.
        pieces.push_back({pieces.size(), each.box, each.offset, each.stacking_height,
                          sunken ? gap_below_sunken_field : 0, each.sizeable});
    }
    remember(placements);
    const GuiSize room = window_size();
    SurfaceObjects& objects = selector_.objects();
    // The namespace is needed, as the member function of the same name hides the free one.
    for (const Piece& piece : formeditor::arrange(std::move(pieces), request, surface_.grid)) {
        const bool outside = piece.box.x >= room.width || piece.box.y - piece.offset >= room.height;
        // Pieces placed before this one stay where they were put; the copy saved above can bring
        // them back. Without a direction, a piece may lie outside.
        if (outside && request.direction != ArrangeDirection::none) return finish(FemStatus::outside_window, call);
        const SurfaceObject& object = placements[piece.object].object;
        const FemStatus status =
            piece.sized ? objects.resize(object, piece.box) : objects.move(object, piece.box.position());
        if (failed(status)) return finish(status, call);
    }
    return finish(FemStatus::ok, call);
}

FemStatus SelectionLayout::undo(const Call& call) {
    // Takes the copy out of the shared state at once, so a change is undone at most once, even if
    // its window can no longer be entered.
    const UndoCopy copy = std::exchange(surface_.current.undo, {});
    if (copy.entries.empty() || failed(selector_.enter_window(copy.window, call.block)))
        return FemStatus::nothing_to_undo;

    FemStatus status = FemStatus::ok;
    std::vector<SurfaceObject> restored;
    for (const UndoCopy::Entry& entry : copy.entries) {
        // Restores the box and the fitting to content together. One failure does not keep the
        // others from being restored.
        keep_first(status, selector_.objects().resize(entry.object, entry.box, entry.fits_content));
        restored.push_back(entry.object);
    }
    selector_.select_several(restored);
    selector_.report_selection(call.block);
    return status;
}

std::vector<Placement> SelectionLayout::selected() {
    // Looks only at a multiple selection. With a single current object the list is empty, which is
    // why `arrange` treats that case on its own.
    if (surface_.current.selection.empty() || failed(selector_.objects().open())) return {};
    return selector_.objects().placements(surface_.current.selection);
}

void SelectionLayout::remember(const std::vector<Placement>& placements) {
    UndoCopy& copy = surface_.current.undo;
    // Replaces the earlier copy, so there is one step of undo. The window is kept with it because
    // another may be current by then.
    copy = {.window = surface_.current.window};
    for (const Placement& each : placements) {
        copy.entries.push_back({each.object, each.box, fits_content(each.control.record)});
    }
}

FemStatus SelectionLayout::shift(const std::vector<Placement>& placements, GuiPoint to, const Call& call) {
    remember(placements);
    const GuiRect from = bounds_of(placements);
    FemStatus status = FemStatus::ok;
    for (const Placement& each : placements) {
        // `to` is the new corner of the whole group. If the bounds go from x 10 to x 30, every
        // object moves by 20, and the distances between them stay the same.
        keep_first(status,
                   selector_.objects().move(each.object, {each.box.x + to.x - from.x, each.box.y + to.y - from.y}));
    }
    return finish(status, call);
}

FemStatus SelectionLayout::snap_current_object() {
    const Current& current = surface_.current;
    if (current.focus != Focus::object || failed(selector_.objects().open())) return FemStatus::ok;
    // This path saves no undo copy.
    const FemStatus status = selector_.objects().move(current.object, surface_.grid.snap(current.box.position()));
    selector_.refresh();
    return status;
}

FemStatus SelectionLayout::finish(FemStatus status, const Call& call) {
    selector_.refresh();
    selector_.report_selection(call.block);
    return status;
}

bool SelectionLayout::may_size(const Placement& placement) const {
    const ControlRecord& control = placement.control.record;
    switch (control.kind) {
    case ControlKind::entry_field: return permissions_.entry_field == 1;
    case ControlKind::multi_line_entry_field: return permissions_.mle == 1;
    case ControlKind::push_button: return permissions_.push_button == 1;
    case ControlKind::radio_button: return permissions_.radio_button == 1;
    case ControlKind::check_box: return permissions_.check_box == 1;
    case ControlKind::list_box: return permissions_.list_box == 1;
    case ControlKind::selection_box: return permissions_.selection_box == 1;
    case ControlKind::scroll_bar: return permissions_.scroll_bar == 1;
    case ControlKind::notebook: return permissions_.notebook == 1;
    case ControlKind::user_control:
        // Group boxes and user controls share a kind but have separate permissions.
        return (is_group_box(control) ? permissions_.group_box : permissions_.user_control) == 1;
    // Other kinds can be moved with the group but not sized.
    default: return false;
    }
}

GuiSize SelectionLayout::window_size() const {
    return shown_size(surface_.windows.read(surface_.current.record).value_or({}));
}

}  // namespace qv::formeditor
