// Push buttons, radio buttons and check boxes. A push button may show bitmaps instead of a text.
#pragma once

#include "formeditor/controls/kind.h"

namespace qv::formeditor {

class Buttons : public Kind {
public:
    using Kind::Kind;

    Outcome<Control> draft(const Call& call) override;
    Outcome<GuiHandle> make_window(Control& control, GuiHandle parent) override;
    FemStatus describe(const Control& control, const Call& call) override;
    Outcome<Showing> amend(Control& control, const Call& call) override;
    FemStatus show_amended(const Control& control) override;
    GuiSize size_on_grid(GuiSize size) const override { return {surface_.grid.snap(size).width, size.height}; }
    void fit_to_font(Control& control, std::uint8_t old_font, const Call& call) override;
    void make_room_for_content(Control& control) override;

private:
    Lat2ButtonRecord record_for(const Control& control) const;
    void fit_to_label(Control& control);
    /// What the kind needs to show the label whole.
    std::optional<GuiSize> label_size(const Control& control);
};

}  // namespace qv::formeditor
