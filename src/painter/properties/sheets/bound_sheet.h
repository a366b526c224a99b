// What the sheets of the controls that can be bound to a master field share.
#pragma once

#include "painter/properties/property_sheet.h"

namespace qv::painter {

/// `Base` is the sheet that the control would have without its field.
template <typename Base, FieldFilter Filter>
class BoundSheet : public Base {
public:
    using Base::Base;

    Verdict serve(PropertyReason reason) override {
        this->tools_.fields.serve(reason, Filter);
        return {};
    }

    Verdict check() override {
        const auto wanted = this->tools_.fields.binding(Filter);
        if (!wanted) return wanted.error();
        binding_ = *wanted;
        return {};
    }

protected:
    /// After the get.
    void show_binding(const FieldBinding& stored) { this->tools_.fields.show(stored, Filter); }
    /// For the apply: the field that the check has accepted.
    const FieldBinding& binding() const { return binding_; }

private:
    FieldBinding binding_;
};

}  // namespace qv::painter
