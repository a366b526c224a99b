// Horizontal and vertical scroll bars.
#pragma once

#include "formeditor/controls/kind.h"

namespace qv::formeditor {

class ScrollBars : public Kind {
public:
    using Kind::Kind;

    Outcome<Control> draft(const Call& call) override;
    Outcome<GuiHandle> make_window(Control& control, GuiHandle parent) override;
    FemStatus describe(const Control& control, const Call& call) override;
    Outcome<Showing> amend(Control& control, const Call& call) override;
    FemStatus show_amended(const Control& control) override;
    int height_correction(const ControlRecord& control) const override;
    bool takes_font() const override { return false; }

private:
    GuiSize least_size() const override;
    Lat2ScrollBarRecord record_for(const Control& control) const;
};

}  // namespace qv::formeditor
