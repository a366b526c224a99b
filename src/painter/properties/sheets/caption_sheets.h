// The properties of the objects that are no more than their words: texts and group boxes.
#pragma once

#include "painter/properties/property_sheet.h"

namespace qv::painter {

class TextSheet : public PropertySheet {
public:
    using PropertySheet::PropertySheet;

    FemStatus load() override;
    Verdict serve(PropertyReason reason) override;
    bool has_name() const override { return false; }
    FemStatus apply(const std::string& name) override;
};

class GroupBoxSheet : public PropertySheet {
public:
    using PropertySheet::PropertySheet;

    FemStatus load() override;
    FemStatus apply(const std::string& name) override;

private:
    Text<256> old_title_;
};

}  // namespace qv::painter
