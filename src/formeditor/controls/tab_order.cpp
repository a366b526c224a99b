/*
 * Keeps the tab order of one window's controls and the groups within it. Groups are not stored as
 * such: a mark in a control's style begins one, and the unmarked controls behind it belong to it.
 * Every change of order therefore has to set or clear marks as well, or controls would slip into a
 * neighbouring group. Marks are written through `set_mark`, which collects the first failure in
 * `mark_status_`, and positions change through the table, where controls with a common parent move
 * as one unit.
 */
#include "formeditor/controls/tab_order.h"

namespace qv::formeditor {
namespace {

bool can_carry_mark(const ControlRecord& control) {
    return has_window(control) && control.kind != ControlKind::user_control;
}

bool is_marked(const ControlRecord& control) {
    return can_carry_mark(control) && has_bits(control.style, control_style::group_start);
}

// Buttons carry a second bit, and both are set and cleared together.
std::uint32_t mark_of(const ControlRecord& control) {
    return control_style::group_start | (is_button(control) ? control_style::button_group_start : 0);
}

/// Any bit of the mark counts here, so that a stray half of a button's mark is passed on or cleared with it.
bool carries_any_of_mark(const ControlRecord& control) {
    return can_carry_mark(control) && has_bits(control.style, mark_of(control));
}

bool is_member(const ControlRecord& control) {
    return TabOrder::can_be_grouped(control) || is_user_control(control);
}

/// What the arrow keys cannot stay on ends the group before it, and leads the members that follow.
bool begins_group(const ControlRecord& control) {
    return is_marked(control) || control.kind == ControlKind::bitmap || control.kind == ControlKind::notebook ||
           control.kind == ControlKind::ole_object || is_user_control(control);
}

/// Whether the group before this member ends here.
bool closes_group(const ControlRecord& member) {
    return is_marked(member) || is_user_control(member);
}

}  // namespace

bool TabOrder::can_be_grouped(const ControlRecord& control) {
    return can_carry_mark(control) && control.kind != ControlKind::bitmap && control.kind != ControlKind::ole_object;
}

// No window means to start at the front, while an unknown window ends the walk. Group boxes and
// controls without a window are passed over.
const StoredControl* TabOrder::next_after(GuiHandle window) const {
    const auto start = index_of(window);
    if (!start && window != GuiHandle::none) return nullptr;
    for (Index i = start ? *start + 1 : 0; i < controls_.size(); ++i) {
        if (window_of(controls_[i]) != GuiHandle::none && !is_group_box(controls_[i].record)) return &controls_[i];
    }
    return nullptr;
}

Outcome<GroupState> TabOrder::state_of(GuiHandle window) const {
    const auto index = index_of(window);
    if (!index) return FemStatus::not_found;
    return state_at(*index);
}

// Walks from the given control back to the leader and then forward to the next mark. In A, B, C, D
// with marks on A and D, asking for B gives B, A, C: the asked one comes first, not the leader.
std::vector<GuiHandle> TabOrder::group_of(GuiHandle window) const {
    const auto start = index_of(window);
    if (!start) return {};
    std::vector<GuiHandle> group{window};
    const auto joins = [&](const StoredControl& control) {
        // Passed over without being listed, so that it does not split the group.
        if (!has_window(control.record)) return true;
        if (!can_be_grouped(control.record)) return false;
        if (window_of(control) != GuiHandle::none) group.push_back(window_of(control));
        return true;
    };
    // The mark is tested on the control already reached, so the leader is taken in before the walk
    // stops at it.
    for (Index i = *start; i > 0 && !is_marked(controls_[i].record) && joins(controls_[i - 1]);) --i;
    for (Index i = *start + 1; i < controls_.size() && !is_marked(controls_[i].record) && joins(controls_[i]);) ++i;
    return group;
}

// Marks are passed on before the move, because working out who leads and who follows depends on
// the old order. If a mark could not be stored, the control stays where it is.
Outcome<bool> TabOrder::move_control(GuiHandle moved, GuiHandle reference, OrderPlace place) {
    const auto from = index_of(moved);
    const auto to = index_of(reference);
    if (!from || !to) return passed_on(FsiStatus::end);

    const bool left_one_behind = pass_marks_on(*from, *to, place);
    if (failed(mark_status_)) return mark_status_;

    const bool behind = place == OrderPlace::behind;
    const StoreHandle before = behind ? unit_behind(*to) : unit_of(*to);
    // Nothing to move if the control already stands there or shares the reference's unit. In the
    // order 1, 2, 3, putting 2 behind 1 would mean moving 2 before itself.
    if ((!behind && next_member(*from) == to) || before == unit_of(*from)) return left_one_behind;
    if (const FemStatus status = table_.move(unit_of(*from), before); failed(status)) return status;
    return left_one_behind;
}

// Finds the run of units from the leader to the next mark or bitmap, and moves it before the
// reference. A reference inside the run leaves everything as it is.
FemStatus TabOrder::move_group(GuiHandle member, GuiHandle reference) {
    const auto from = index_of(member);
    const auto to = index_of(reference);
    if (!from || !to) return FemStatus::ok;

    Index leader = *from;
    // Looks back, from the member itself, for the nearest marked control of the same kind. Without
    // one, the member leads the run.
    for (Index i = *from + 1; i-- > 0;) {
        if (controls_[i].record.kind != controls_[*from].record.kind || !is_marked(controls_[i].record)) continue;
        leader = i;
        break;
    }
    std::vector<StoreHandle> run{unit_of(leader)};
    for (Index i = leader + 1; i < controls_.size(); ++i) {
        const ControlRecord& control = controls_[i].record;
        if (is_marked(control) || control.kind == ControlKind::bitmap) break;
        if (has_window(control)) run.push_back(unit_of(i));
    }
    if (std::ranges::count(run, unit_of(*to)) > 0) return FemStatus::ok;

    // The first control stands alone without a mark; behind a group it needs one, or it would join the group.
    FemStatus status = FemStatus::ok;
    if (*to == 0 && !is_marked(controls_[*to].record)) {
        set_mark(*to, true);
        keep_first(status, mark_status_);
    }
    // Each unit goes directly before the reference, so the run keeps its order: B and C before A
    // gives first B, A and then B, C, A.
    for (const StoreHandle unit : run) keep_first(status, table_.move(unit, unit_of(*to)));
    return status;
}

// Takes the members in tab order, whatever the order of `windows`. The first gets the mark, the
// others lose theirs and are moved before the first outsider. Grouping A and C out of A, B, C, D
// marks A and B and gives A, C, B, D.
FemStatus TabOrder::form_group(const std::vector<GuiHandle>& windows) {
    const auto inside = [&](Index i) { return std::ranges::count(windows, window_of(controls_[i])) > 0; };
    std::optional<Index> first_outsider;
    bool begun = false;
    bool outsider_due_mark = false;
    FemStatus status = FemStatus::ok;
    for (Index i = 0; i < controls_.size(); ++i) {
        if (inside(i)) {
            set_mark(i, !std::exchange(begun, true));
            outsider_due_mark = outsider_due_mark || !first_outsider;
            if (first_outsider) keep_first(status, table_.move(unit_of(i), unit_of(*first_outsider)));
        } else if (begun && has_window(controls_[i].record)) {
            if (!first_outsider) first_outsider = i;
            // The first groupable outsider gets a mark, or it would fall into the new group. If a
            // bitmap comes before it, the mark stays due until such a control is reached.
            if (can_be_grouped(controls_[i].record) && std::exchange(outsider_due_mark, false)) set_mark(i, true);
        }
    }
    keep_first(status, mark_status_);
    return status;
}

FemStatus TabOrder::make_alone(GuiHandle window) {
    if (const auto index = index_of(window)) set_mark(*index, true);
    return mark_status_;
}

std::optional<TabOrder::Index> TabOrder::index_of(GuiHandle window) const {
    const auto found = std::ranges::find(controls_, window, window_of);
    // Controls without a window would all match `none`, so that handle is never looked up as a
    // control.
    if (window == GuiHandle::none || found == controls_.end()) return std::nullopt;
    return static_cast<Index>(found - controls_.begin());
}

std::optional<TabOrder::Index> TabOrder::next_member(Index after) const {
    for (Index i = after + 1; i < controls_.size(); ++i) {
        if (is_member(controls_[i].record)) return i;
    }
    return std::nullopt;
}

// In A, B, C with marks on A and C, A is a leader, B a member and C alone. Controls that are no
// members, such as bitmaps, are skipped when looking for a follower.
GroupState TabOrder::state_at(Index index) const {
    const ControlRecord& control = controls_[index].record;
    if (!begins_group(control)) return GroupState::member;
    const auto next = next_member(index);
    return next && !closes_group(controls_[*next].record) ? GroupState::leader : GroupState::alone;
}

// Adjusts the marks for a move that has not happened yet, and returns whether a departing leader
// leaves a single control behind.
bool TabOrder::pass_marks_on(Index moved, Index reference, OrderPlace place) {
    const bool outside = place == OrderPlace::before_outside_its_group;
    const GroupState state = state_at(moved);
    if (state == GroupState::alone) {
        // A control that stood alone and does not join a group keeps its mark as it is.
        const bool joins =
            (state_at(reference) != GroupState::alone && !outside) || place == OrderPlace::before_in_its_group;
        if (joins) pass_mark(reference, moved);
        return false;
    }

    bool left_one_behind = false;
    if (state == GroupState::leader) {
        // A leader has a next member by definition, so the value is there. That member takes over
        // the mark, or the rest would fall to the group before.
        const Index successor = *next_member(moved);
        set_mark(successor, true);
        const auto after_successor = next_member(successor);
        left_one_behind = !after_successor || is_marked(controls_[*after_successor].record);
    }
    // Read only now, since the successor may be the reference. Moving leader A before B in A, B, C
    // first marks B, which then counts as leader, and `pass_mark` gives the mark back to A.
    const GroupState target = state_at(reference);
    if (target == GroupState::alone || (target == GroupState::leader && outside)) {
        set_mark(moved, true);
    } else if (!outside) {
        pass_mark(reference, moved);
    }
    return left_one_behind;
}

void TabOrder::pass_mark(Index from, Index to) {
    // Checked before the source is cleared, or a mark would be lost on a control that cannot carry
    // it.
    if (!can_carry_mark(controls_[to].record)) return;
    const bool marked = carries_any_of_mark(controls_[from].record);
    if (marked) set_mark(from, false);
    set_mark(to, marked);
}

// Does nothing for a control that cannot carry a mark. A failed update is kept in `mark_status_`,
// so callers can set several marks and test once.
void TabOrder::set_mark(Index index, bool on) {
    ControlRecord& control = controls_[index].record;
    if (!can_carry_mark(control)) return;
    control.style = with_bits(control.style, mark_of(control), on);
    keep_first(mark_status_, table_.update(controls_[index]));
}

// A control with slot 7 and parent 4 belongs to unit 4; without a parent its unit is 7.
StoreHandle TabOrder::unit_of(Index index) const {
    const StoredControl& control = controls_[index];
    return control.parent != 0 ? control.parent : control.slot;
}

// Skips the rest of the control's own unit, so that nothing is put between its parts. The result
// is 0 if no other unit follows.
StoreHandle TabOrder::unit_behind(Index index) const {
    for (Index i = index + 1; i < controls_.size(); ++i) {
        if (unit_of(i) != unit_of(index)) return unit_of(i);
    }
    return 0;
}

}  // namespace qv::formeditor
