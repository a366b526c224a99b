// The properties of bitmaps.
#pragma once

#include "painter/properties/sheets/bound_sheet.h"

namespace qv::painter {

class BitmapSheet : public BoundSheet<PropertySheet, FieldFilter::alphanumeric> {
public:
    using BoundSheet::BoundSheet;

    FemStatus load() override;
    Verdict serve(PropertyReason reason) override;
    Verdict check() override;
    FemStatus apply(const std::string& name) override;

protected:
    /// What the form editor has of the bitmap, and what it is to have.
    void show(const Text<30>& picture, const FieldBinding& stored_field);
    Text<30> picture() const;

private:
    std::string old_picture_;
};

/// For one that does not exist yet: applying it lets the person place it.
class NewBitmapSheet : public BitmapSheet {
public:
    explicit NewBitmapSheet(SheetTools& tools);

    FemStatus load() override;
    FemStatus apply(const std::string& name) override;
};

}  // namespace qv::painter
