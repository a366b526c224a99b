// The properties of message boxes, which have no window on the surface but can be tried out.
#pragma once

#include "painter/properties/property_sheet.h"

namespace qv::painter {

class MessageBoxSheet : public PropertySheet {
public:
    using PropertySheet::PropertySheet;

    FemStatus load() override;
    Verdict serve(PropertyReason reason) override;
    FemStatus apply(const std::string& name) override;

private:
    std::uint32_t style() const;

    Text<255> old_title_;
    Text<255> old_message_;
};

}  // namespace qv::painter
