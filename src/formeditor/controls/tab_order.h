// The order in which the tab key visits a window's controls, and the groups that the arrow keys stay within. A group
// runs from a control that carries the mark up to the next that does.
#pragma once

#include "formeditor/core/control_table.h"

namespace qv::formeditor {

/// Works on the open table.
class TabOrder {
public:
    explicit TabOrder(ControlTable& table) : table_(table), controls_(table.all()) {}

    /// The first for no window; null after the last. Group boxes are passed over.
    const StoredControl* next_after(GuiHandle window) const;
    Outcome<GroupState> state_of(GuiHandle window) const;
    /// The control first, then the rest of its group.
    std::vector<GuiHandle> group_of(GuiHandle window) const;

    /// Whether the control led a group of which a single member remains.
    Outcome<bool> move_control(GuiHandle moved, GuiHandle reference, OrderPlace place);
    /// Nothing happens when either is unknown.
    FemStatus move_group(GuiHandle member, GuiHandle reference);
    /// Makes one group of these controls, and brings them together behind the first.
    FemStatus form_group(const std::vector<GuiHandle>& windows);
    FemStatus make_alone(GuiHandle window);

    /// Whether the control may stand in a group with others.
    static bool can_be_grouped(const ControlRecord& control);

private:
    using Index = std::size_t;

    std::optional<Index> index_of(GuiHandle window) const;
    std::optional<Index> next_member(Index after) const;
    GroupState state_at(Index index) const;
    bool pass_marks_on(Index moved, Index reference, OrderPlace place);
    void pass_mark(Index from, Index to);
    void set_mark(Index index, bool on);
    /// A list box with columns moves, and is moved past, as a whole.
    StoreHandle unit_of(Index index) const;
    StoreHandle unit_behind(Index index) const;

    ControlTable& table_;
    std::vector<StoredControl> controls_;
    FemStatus mark_status_ = FemStatus::ok;
};

}  // namespace qv::formeditor
