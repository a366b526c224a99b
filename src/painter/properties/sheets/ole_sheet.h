// The properties of OLE objects.
#pragma once

#include "painter/properties/property_sheet.h"

namespace qv::painter {

class OleSheet : public PropertySheet {
public:
    using PropertySheet::PropertySheet;

    FemStatus load() override;
    Verdict serve(PropertyReason reason) override;
    bool changed_while_open() const override { return changed_; }
    Verdict check() override;
    FemStatus apply(const std::string& name) override;

private:
    void choose_file();
    /// The type of what the site now holds, for the dialog's type line.
    void show_type();
    /// The object in the site is replaced or removed at once.
    void change_contents(const EditorResult<EditorObject>& result);

    OleArea area_;
    Text<128> type_name_;
    bool changed_ = false;
};

}  // namespace qv::painter
