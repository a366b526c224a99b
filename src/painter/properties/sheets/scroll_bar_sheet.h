// The properties of scroll bars.
#pragma once

#include "interfaces/lat2_control_records.h"
#include "painter/properties/property_sheet.h"

namespace qv::painter {

class ScrollBarSheet : public PropertySheet {
public:
    using PropertySheet::PropertySheet;

    FemStatus load() override;
    Verdict check() override;
    FemStatus apply(const std::string& name) override;

private:
    Lat2ScrollBarRecord record_;
};

}  // namespace qv::painter
