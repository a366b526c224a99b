// Group boxes. Their records keep the right and bottom edges where the other kinds keep a width and a height.
#pragma once

#include "formeditor/controls/kind.h"

namespace qv::formeditor {

class GroupBoxes : public Kind {
public:
    using Kind::Kind;

    Outcome<Control> draft(const Call& call) override;
    Outcome<GuiHandle> make_window(Control& control, GuiHandle parent) override;
    FemStatus describe(const Control& control, const Call& call) override;
    void answer_selected(const Control& /*control*/, const Call& call) override { call.block.control_class = 0; }
    Outcome<Showing> amend(Control& control, const Call& call) override;
    FemStatus show_amended(const Control& control) override;
    GuiRect stored_box(const Control& control) const override;
    void set_box(Control& control, GuiRect box) const override;
    GuiSize size_on_grid(GuiSize size) const override { return surface_.grid.snap(size); }
    void fit_to_font(Control& control, std::uint8_t old_font, const Call& call) override;
};

/// A group box's title and a user control's class text travel alike, in the second and third records.
ByteBuffer wanted_caption(const Call& call);
FemStatus answer_caption(const Control& control, const Call& call);

}  // namespace qv::formeditor
