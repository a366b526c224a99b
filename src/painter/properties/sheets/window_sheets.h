// The properties of windows and dialog boxes.
#pragma once

#include "painter/properties/property_sheet.h"

namespace qv::painter {

class WindowSheet : public PropertySheet {
public:
    using PropertySheet::PropertySheet;

    FemStatus load() override;
    Verdict serve(PropertyReason reason) override;
    Verdict check() override;
    Unportable unportable() const override;
    FemStatus apply(const std::string& name) override;

private:
    WindowStyles style() const;
    Text<30> second_name_to_store() const;
    bool size_counts() const;
    void list_icons();

    Lat2ObjectRecord record_;
    Text<256> old_title_;
    GuiSize size_limit_;
    bool had_menu_bar_ = false;
};

class DialogBoxSheet : public PropertySheet {
public:
    using PropertySheet::PropertySheet;

    FemStatus load() override;
    Verdict check() override;
    Unportable unportable() const override;
    FemStatus apply(const std::string& name) override;

private:
    bool is_modeless() const;

    DialogBoxRecord record_;
    Text<256> old_title_;
    Flags<ObjectFlag> flags_;
};

}  // namespace qv::painter
