// The properties of list boxes, which hold either items of their own or the columns of a group.
#pragma once

#include "interfaces/lat2_control_records.h"
#include "painter/properties/fields/column_editor.h"
#include "painter/properties/fields/list_items.h"

namespace qv::painter {

class ListBoxSheet : public PropertySheet {
public:
    using PropertySheet::PropertySheet;

    FemStatus load() override;
    Verdict serve(PropertyReason reason) override;
    Verdict check() override;
    Unportable unportable() const override;
    FemStatus apply(const std::string& name) override;

private:
    Lat2ListRecord record_;
    ScopedHeap heap_{tools_.runtime.heaps};
    ListItems items_{tools_};
    ColumnEditor columns_{tools_};
};

}  // namespace qv::painter
