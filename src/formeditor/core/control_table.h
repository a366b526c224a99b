// The stored controls of one window at a time. The store keeps a table in memory and loses its changes when another
// window is selected, which other programs do between calls; so every call ends by closing this.
#pragma once

#include "formeditor/core/call.h"
#include "formeditor/core/control_traits.h"

namespace qv::formeditor {

constexpr GuiHandle window_of(const StoredControl& control) {
    return has_window(control.record) ? GuiHandle{control.record.window.value()} : GuiHandle::none;
}

struct Control : StoredControl {
    VariableData data;
};

/// Deleting a control renumbers the slots behind it, so controls are remembered by their real windows instead. An open
/// table has no gaps: slots change only in `remove`.
class ControlTable {
public:
    explicit ControlTable(StoreClient& store) : store_(store) {}

    FemStatus open(StoreHandle window);
    /// Writes any changes back and forgets which window was open.
    FemStatus close();
    StoreHandle window() const { return window_; }

    /// In the order of the tab key.
    std::vector<StoredControl> all() const;
    Outcome<StoredControl> find(GuiHandle window) const;
    Outcome<Control> load(GuiHandle window) const;
    Outcome<Control> with_data(const StoredControl& control) const;

    /// Sets the control's slot. After a failure nothing of it remains.
    FemStatus add(Control& control);
    /// A new control group with `member` alone in it.
    Outcome<StoreHandle> enclose(StoreHandle member, const ControlRecord& group);
    FemStatus update(const StoredControl& control);
    FemStatus update_with_data(const Control& control);
    /// In front of `before`; last of all for 0.
    FemStatus move(StoreHandle slot, StoreHandle before);
    FemStatus remove(const std::vector<StoreHandle>& slots);
    FemStatus remove_all();

private:
    FemStatus changed(FsiStatus status);
    FemStatus write_back();

    StoreClient& store_;
    StoreHandle window_ = 0;
    bool changed_ = false;
};

}  // namespace qv::formeditor
