// List boxes. On the surface each shows one line: blank, or a sample of its columns.
#pragma once

#include "formeditor/controls/kind.h"

namespace qv::formeditor {

class ListBoxes : public Kind {
public:
    static constexpr ControlStyles usual_style{ControlStyle::starts_group, ControlStyle::list_tab_stop};

    using Kind::Kind;

    Outcome<Control> draft(const Call& call) override;
    Outcome<GuiHandle> make_window(Control& control, GuiHandle parent) override;
    FemStatus delete_parts(const StoredControl& control) override;
    void detach_copy(Control& copy) override;
    FemStatus describe(const Control& control, const Call& call) override;
    Outcome<Showing> amend(Control& control, const Call& call) override;
    FemStatus amend_parts(const Control& control, const Call& call) override;
    FemStatus show_amended(const Control& control) override;
    GuiRect stored_box(const Control& control) const override;
    void set_box(Control& control, GuiRect box) const override;
    int height_correction(const ControlRecord& /*control*/) const override {
        return surface_.sizes.list_box_correction;
    }
    GuiSize size_on_grid(GuiSize size) const override { return surface_.grid.snap(size); }

private:
    /// How much lower than it is shown a list box is stored.
    int stored_drop() const;
};

}  // namespace qv::formeditor
