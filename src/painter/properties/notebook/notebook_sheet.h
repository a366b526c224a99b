// The properties of notebooks. Nothing reaches the screenset before the whole dialog is confirmed.
#pragma once

#include "painter/properties/notebook/dimension_sample.h"
#include "painter/properties/notebook/page_list.h"

namespace qv::painter {

class NotebookSheet : public PropertySheet {
public:
    using PropertySheet::PropertySheet;

    FemStatus load() override;
    Verdict serve(PropertyReason reason) override;
    Verdict check_after_name(const std::string& name) override;
    FemStatus apply(const std::string& name) override;

private:
    std::uint32_t style() const;

    NotebookArea area_;
    PageList pages_{tools_};
    DimensionSample sample_{tools_.gui, screens_};
};

}  // namespace qv::painter
