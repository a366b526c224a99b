/*
 * Answers requests about the tab order and its groups by opening the current window's table and
 * handing the work to a `TabOrder` over it. The table has to be open before the `TabOrder` is
 * made, which is why each function begins with `open` or by entering a window. Controls are named
 * by their windows, and where two are needed `block.parent` carries the reference control. Groups
 * to be formed or dissolved come from a drawn rectangle or from the current selection.
 */
#include "formeditor/controls/order_functions.h"

#include "formeditor/controls/tab_order.h"

namespace qv::formeditor {
namespace {

constexpr GuiSize first_cells{4, 2};

/// Walking the tab order, the painter lists these on their own lines whatever follows them.
bool stands_alone_in_walk(const ControlRecord& control) {
    return control.kind == ControlKind::user_control || control.kind == ControlKind::bitmap ||
           control.kind == ControlKind::notebook || control.kind == ControlKind::ole_object;
}

}  // namespace

// One step of a walk: the caller passes the last control, or none to begin, and gets the next. The
// handle is cleared at once, so that at the end of the order, or after a failure, the caller finds
// none.
FemStatus OrderFunctions::next_control(const Call& call) {
    FemParmBlock& block = call.block;
    const GuiHandle after = std::exchange(block.object, GuiHandle::none);
    if (const FemStatus status = open(); failed(status)) return status;
    const TabOrder order(surface_.controls);
    const StoredControl* const next = order.next_after(after);
    if (!next) return FemStatus::ok;

    block.object = window_of(*next);
    block.object_type = object_type_of(next->record);
    block.record = next->slot;
    // The state can be dereferenced because `next_after` returns only controls that have a window,
    // and `state_of` finds those.
    block.answer = number_of(stands_alone_in_walk(next->record) ? GroupState::alone : *order.state_of(block.object));
    call.answer_name(next->name);
    return FemStatus::ok;
}

// Leaders and members answer 1, a control alone 0. An unknown control leaves the answer as the
// caller set it.
FemStatus OrderFunctions::is_grouped(const Call& call) {
    if (failed(open())) return FemStatus::ok;
    const auto state = TabOrder(surface_.controls).state_of(call.block.object);
    if (state) call.block.answer = *state == GroupState::alone ? 0 : 1;
    return FemStatus::ok;
}

FemStatus OrderFunctions::reorder_control(const Call& call) {
    FemParmBlock& block = call.block;
    if (const FemStatus status = open(); failed(status)) return status;
    const auto left_one = TabOrder(surface_.controls).move_control(block.object, block.parent, block.order_place);
    block.answer = left_one.value_or(false) ? number_of(GroupState::left_one_behind) : 0;
    return left_one.error();
}

FemStatus OrderFunctions::reorder_group(const Call& call) {
    if (failed(open())) return FemStatus::ok;
    return TabOrder(surface_.controls).move_group(call.block.object, call.block.parent);
}

// The outline starts at the snapped point, 4 cells wide and 2 high: 64 by 32 for a cell of 16 by
// 16. Only groupable controls whose visible box lies inside the rectangle are taken, and with
// fewer than two the order stays unchanged.
FemStatus OrderFunctions::define_group(const Call& call) {
    FemParmBlock& block = call.block;
    Current& current = surface_.current;
    if (const FemStatus status = open(); failed(status)) return status;
    const SelectionArea& area = block.area<SelectionArea>();
    const GuiSize cell = surface_.grid.cell();
    const auto rectangle = surface_.tracker.draw_freely(
        current.window, GuiRect::at(surface_.grid.snap(GuiPoint{area.start_x, area.start_y}),
                                    {first_cells.width * cell.width, first_cells.height * cell.height}));
    if (!rectangle) return rectangle.error();

    std::vector<GuiHandle> inside;
    for (const Placement& each : selector_.objects().all_in(current.record)) {
        if (TabOrder::can_be_grouped(each.control.record) && contains(*rectangle, each.visible())) {
            inside.push_back(each.window);
        }
    }
    if (inside.size() < 2) return FemStatus::too_few_for_group;
    current.box = *rectangle;
    block.object = inside.front();
    block.parent = current.window;
    return TabOrder(surface_.controls).form_group(inside);
}

// A control that stands alone is selected as a group of one; an empty group means that the window
// was not found.
FemStatus OrderFunctions::select_group(const Call& call) {
    FemParmBlock& block = call.block;
    if (const FemStatus status = selector_.enter_window(block.parent, block); failed(status)) return status;
    std::vector<SurfaceObject> members;
    for (const GuiHandle member : TabOrder(surface_.controls).group_of(block.object)) {
        members.push_back(SurfaceObject::of_control(member));
    }
    if (members.empty()) return FemStatus::not_found;
    selector_.select_several(members);
    selector_.report_selection(block);
    return FemStatus::ok;
}

FemStatus OrderFunctions::dissolve_group() {
    if (surface_.current.selection.empty()) return FemStatus::ok;
    FemStatus status = open();
    TabOrder order(surface_.controls);
    // A mark on each member makes it begin a group. The selection is dropped only afterwards,
    // since the loop runs over it.
    for (const SurfaceObject& object : surface_.current.selection) keep_first(status, order.make_alone(object.control));
    selector_.drop();
    return status;
}

}  // namespace qv::formeditor
