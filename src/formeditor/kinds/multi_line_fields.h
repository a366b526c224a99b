// Multi-line entry fields. They have a master field, but neither a picture nor a text.
#pragma once

#include "formeditor/controls/kind.h"

namespace qv::formeditor {

class MultiLineFields : public Kind {
public:
    static constexpr std::uint16_t usual_capacity = 100;

    using Kind::Kind;

    Outcome<Control> draft(const Call& call) override;
    Outcome<GuiHandle> make_window(Control& control, GuiHandle parent) override;
    FemStatus describe(const Control& control, const Call& call) override;
    /// A new style shows when the window is next built.
    Outcome<Showing> amend(Control& control, const Call& call) override;
};

}  // namespace qv::formeditor
