// The properties of OLE objects.
#pragma once

#include "painter/properties/property_sheet.h"

namespace qv::painter {

class OleSheet : public PropertySheet {
public:
    using PropertySheet::PropertySheet;

    FemStatus load() override;
    Verdict serve(PropertyReason reason) override;
    Verdict check() override;
    FemStatus apply(const std::string& name) override;

private:
    void choose_file();

    OleArea area_;
    Text<128> type_name_;
};

}  // namespace qv::painter
