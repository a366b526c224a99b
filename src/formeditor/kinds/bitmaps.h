// Bitmaps, which are always as large as their picture.
#pragma once

#include "formeditor/controls/kind.h"
#include "interfaces/lat2_window_records.h"

namespace qv::formeditor {

// A picture that cannot be loaded shows `placeholder_bitmap`, while the record keeps the name that the person gave.

class Bitmaps : public Kind {
public:
    using Kind::Kind;

    Outcome<Control> draft(const Call& call) override;
    Outcome<GuiHandle> make_window(Control& control, GuiHandle parent) override;
    void destroy_window(const StoredControl& control) override { surface_.gui.windows.destroy(window_of(control)); }
    FemStatus describe(const Control& control, const Call& call) override;
    void answer_selected(const Control& control, const Call& call) override;
    void answer_changed(const Control& control, const Call& call) override;
    Outcome<Showing> amend(Control& control, const Call& call) override;
    FemStatus show_box(const Control& control) override;
    bool is_sizeable(const ControlRecord& /*control*/) const override { return false; }
    bool takes_font() const override { return false; }
};

}  // namespace qv::formeditor
