// The properties of radio buttons, check boxes and push buttons.
#pragma once

#include "interfaces/lat2_control_records.h"
#include "painter/properties/sheets/bound_sheet.h"

namespace qv::painter {

/// A radio button has nothing more.
class ButtonSheet : public PropertySheet {
public:
    using PropertySheet::PropertySheet;

    FemStatus load() override;
    FemStatus apply(const std::string& name) override;

protected:
    virtual StyleSwitches switches() const;
    virtual std::string label() const { return screens_[pnt::object_text].str(); }

    /// `field` is the check box's.
    FemStatus apply_with(const std::string& name, const std::optional<FieldBinding>& field);

    Lat2ButtonRecord record_;
    Text<256> old_label_;
    FieldBinding stored_field_;
};

class CheckBoxSheet : public BoundSheet<ButtonSheet, FieldFilter::numeric> {
public:
    using BoundSheet::BoundSheet;

    FemStatus load() override;
    FemStatus apply(const std::string& name) override;
};

/// The label of a push button that shows bitmaps: their names, a line for each, with the third before the second.
struct ButtonBitmaps {
    static ButtonBitmaps parse(std::string_view label);
    std::string label() const;

    std::string first;
    std::string second;
    std::string third;
};

class PushButtonSheet : public ButtonSheet {
public:
    using ButtonSheet::ButtonSheet;

    FemStatus load() override;
    Verdict serve(PropertyReason reason) override;
    Verdict check() override;
    Unportable unportable() const override;
    FemStatus apply(const std::string& name) override;

private:
    StyleSwitches switches() const override;
    std::string label() const override;
    std::array<Text<30>*, 3> bitmaps() const;
    void list_bitmaps();
};

}  // namespace qv::painter
