// Selection boxes: an entry part with a picture, like an entry field's, over a list of items.
#pragma once

#include "formeditor/controls/kind.h"

namespace qv::formeditor {

class SelectionBoxes : public Kind {
public:
    static constexpr ControlStyles usual_style{ControlStyle::starts_group, ControlStyle::selection_auto_tab};
    static constexpr std::uint16_t usual_capacity = 10;

    using Kind::Kind;

    Outcome<Control> draft(const Call& call) override;
    Outcome<GuiHandle> make_window(Control& control, GuiHandle parent) override;
    FemStatus describe(const Control& control, const Call& call) override;
    Outcome<Showing> amend(Control& control, const Call& call) override;
    FemStatus show_amended(const Control& control) override;
    int stacking_height(const Control& control) const override;
    /// As an outline, since the list is part of its size even when it is closed.
    std::optional<GuiRect> track_size(const Control& control, std::uint16_t edges) override;

private:
    std::uint8_t type_bits(std::uint8_t wanted) const;
};

}  // namespace qv::formeditor
