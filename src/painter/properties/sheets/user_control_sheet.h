// The properties of user controls, samples of the common controls and ActiveX controls.
#pragma once

#include "painter/properties/sheets/bound_sheet.h"

namespace qv::painter {

/// What a user control stores as its text: the program that drives it, and for an ActiveX control its class.
struct UserControlText {
    static UserControlText parse(std::string_view stored);
    std::string joined() const;

    std::string program;
    std::string activex_class;
};

class UserControlSheet : public BoundSheet<PropertySheet, FieldFilter::object_reference> {
public:
    using BoundSheet::BoundSheet;
    ~UserControlSheet() override;

    Procedure dialog() const override { return procedure::amend_cc; }
    FemStatus load() override;
    /// The Browse button of the program's name.
    Verdict serve(PropertyReason reason) override;
    Verdict check() override;
    FemStatus apply(const std::string& name) override;

private:
    UserControlText wanted() const;
    /// The control is driven by a program, which is known by its base name wherever it lies.
    void choose_program();

    UserControlText old_;
    HeapId saved_data_ = HeapId::none;  ///< Of an ActiveX control.
    std::uint32_t saved_length_ = 0;
};

}  // namespace qv::painter
