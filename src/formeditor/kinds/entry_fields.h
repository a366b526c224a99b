// Entry fields of one line. On the surface each shows its picture, or a display field its display text. The record
// describes the inside: a frame adds to its size, and a field without one is set in by the frame's width instead.
#pragma once

#include "formeditor/controls/kind.h"

namespace qv::formeditor {

class EntryFields : public Kind {
public:
    static constexpr ControlStyles usual_style{ControlStyle::starts_group, ControlStyle::field_frame};

    using Kind::Kind;

    Outcome<Control> draft(const Call& call) override;
    Outcome<GuiHandle> make_window(Control& control, GuiHandle parent) override;
    FemStatus describe(const Control& control, const Call& call) override;
    Outcome<Showing> amend(Control& control, const Call& call) override;
    FemStatus show_amended(const Control& control) override;
    GuiRect stored_box(const Control& control) const override;
    void set_box(Control& control, GuiRect box) const override;
    int inset(const Control& control) const override;
    void fit_to_font(Control& control, std::uint8_t old_font, const Call& call) override;

private:
    /// What the window has beyond the stored size.
    GuiSize margin(const Control& control) const;
    int width_in_font(std::string_view text, std::uint8_t font);
    void fit_width(Control& control, const FieldFormat& format);
};

}  // namespace qv::formeditor
