// User controls, ActiveX controls and samples of the common controls. Each is a plain window on the surface, which
// holds a label or whatever another program shows there.
#pragma once

#include "formeditor/controls/kind.h"
#include "formeditor/kinds/hosted_controls.h"

namespace qv::formeditor {

class UserControls : public Kind {
public:
    using Kind::Kind;

    Outcome<Control> draft(const Call& call) override;
    Outcome<GuiHandle> make_window(Control& control, GuiHandle parent) override;
    FemStatus furnish(const Control& control, GuiHandle parent) override;
    void destroy_window(const StoredControl& control) override { surface_.gui.windows.destroy(window_of(control)); }
    FemStatus describe(const Control& control, const Call& call) override;
    void answer_selected(const Control& control, const Call& call) override;
    /// A new class text shows when the window is next built.
    Outcome<Showing> amend(Control& control, const Call& call) override;
    FemStatus show_box(const Control& control) override;
    int offset(const Control& /*control*/) const override { return 0; }
    /// A status bar and a tool bar keep to an edge of their window.
    bool is_movable(const ControlRecord& control) const override;
    bool is_sizeable(const ControlRecord& control) const override { return is_movable(control); }
    bool takes_font() const override { return false; }

    /// In the same window. A sample that is refused leaves the control as it was.
    FemStatus change_class(Control control, ControlClass wanted);

private:
    /// Shows the sample of the control's class and stores the place that it took.
    SampleAnswer show_sample(Control control);
    void show_label(const Control& control);
    void set_bordered(const Control& control, bool on);
    void place_container(const Control& control);
    FemStatus answer_saved_data(const Control& control, FemParmBlock& block);
};

}  // namespace qv::formeditor
