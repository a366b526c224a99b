/*
 * Reads and changes the controls of the window that `open` selected in the store. Changes pass
 * through `changed`, which raises a flag, and `write_back` then stores the table once for
 * everything since the last write. Opening, closing and removing write back themselves; additions,
 * updates and moves wait for one of these. Lookups walk the store's table afresh, since no copy is
 * kept here.
 */
#include "formeditor/core/control_table.h"

namespace qv::formeditor {

// `window_` is set once the selection has succeeded, so after a failed one no window counts as
// open and the next call selects again.
FemStatus ControlTable::open(StoreHandle window) {
    if (window == 0) return FemStatus::nothing_current;
    if (window == window_) return FemStatus::ok;
    if (const FemStatus status = close(); failed(status)) return status;
    if (const FsiStatus status = store_.select_object(window); failed(status)) return passed_on(status);
    window_ = window;

    const std::vector<StoredControl> controls = all();
    // Slots 1, 2 and 4 make three controls, and 4 > 3 betrays a gap. Marking the table as changed
    // gets it stored at once, before a caller relies on the slots.
    changed_ = std::ranges::any_of(controls, [&](const StoredControl& each) { return each.slot > controls.size(); });
    return write_back();
}

// The window is forgotten even if the write fails.
FemStatus ControlTable::close() {
    const FemStatus status = write_back();
    window_ = 0;
    return status;
}

std::vector<StoredControl> ControlTable::all() const {
    std::vector<StoredControl> controls;
    if (window_ == 0) return controls;
    for (auto each = store_.next_control(); each; each = store_.next_control(each->slot)) controls.push_back(*each);
    return controls;
}

Outcome<StoredControl> ControlTable::find(GuiHandle window) const {
    // `window_of` gives `none` for a control without a real window, so a search for `none` would
    // hit the first of those.
    if (window_ == 0 || window == GuiHandle::none) return FemStatus::not_found;
    for (auto each = store_.next_control(); each; each = store_.next_control(each->slot)) {
        if (window_of(*each) == window) return *each;
    }
    return FemStatus::not_found;
}

Outcome<Control> ControlTable::load(GuiHandle window) const {
    const auto control = find(window);
    if (!control) return control.error();
    return with_data(*control);
}

Outcome<Control> ControlTable::with_data(const StoredControl& control) const {
    const auto bytes = store_.control_data(control.slot);
    if (!bytes) return passed_on(bytes.error());
    const auto data = VariableData::parse(*bytes);
    if (!data) return FemStatus::damaged;
    return Control{control, *data};
}

FemStatus ControlTable::add(Control& control) {
    const auto slot = store_.add_control(control.record, control.name, 0, control.parent);
    if (!slot) return passed_on(slot.error());
    control.slot = *slot;
    const FemStatus status = changed(store_.put_control_data(control.slot, control.data.encode()));
    // The record is already in the table when its data fails. The caller gets the data's failure,
    // whatever the removal returns.
    if (failed(status)) remove({control.slot});
    return status;
}

Outcome<StoreHandle> ControlTable::enclose(StoreHandle member, const ControlRecord& group) {
    const auto slot = store_.add_container(group, FsiName{}, member, member);
    // `error()` is ok after a success, so one line both marks the change and tests it.
    if (const FemStatus status = changed(slot.error()); failed(status)) return status;
    return *slot;
}

FemStatus ControlTable::update(const StoredControl& control) {
    return changed(store_.update_control(control.slot, control.record, control.name));
}

FemStatus ControlTable::update_with_data(const Control& control) {
    if (const FemStatus status = update(control); failed(status)) return status;
    return changed(store_.put_control_data(control.slot, control.data.encode()));
}

FemStatus ControlTable::move(StoreHandle slot, StoreHandle before) {
    return changed(store_.move_control(slot, before));
}

FemStatus ControlTable::remove(const std::vector<StoreHandle>& slots) {
    // Deleting a name calls the database, which looks for the other controls in the stored table.
    FemStatus status = write_back();
    for (const StoreHandle slot : slots) {
        // A group goes by itself with its last member.
        if (!failed(status) && store_.control(slot)) status = changed(store_.delete_control(slot));
    }
    // Runs after a failure too, so that deletions made before it are stored; the earlier failure
    // is the one returned.
    keep_first(status, write_back());
    return status;
}

FemStatus ControlTable::remove_all() {
    FemStatus status = write_back();
    if (!failed(status)) status = changed(store_.clear_controls().error());
    keep_first(status, write_back());
    return status;
}

FemStatus ControlTable::changed(FsiStatus status) {
    // Raised for a failed change as well, so the next write does not depend on the outcome.
    changed_ = true;
    return passed_on(status);
}

FemStatus ControlTable::write_back() {
    // The flag drops before the store is called, so a failed write is not repeated by a later
    // `close`.
    return std::exchange(changed_, false) ? passed_on(store_.store_controls()) : FemStatus::ok;
}

}  // namespace qv::formeditor
