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
    /// The type of what the site now holds, for the dialog's type line.
    void show_type();

    OleArea area_;
    Text<128> type_name_;
};

}  // namespace qv::painter
