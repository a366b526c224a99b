// The class library's status bars, each the `QStatusBar` of a main window with a label for every section.
#pragma once

#include "desktop/classes/class_objects.h"

namespace qv::desktop {

class QtStatusBars : public StatusBarClasses {
public:
    explicit QtStatusBars(ClassObjects& objects) : objects_(objects) {}

    ObjectRef create(ObjectRef window) override;
    void set_sections(ObjectRef bar, std::span<const int> widths) override;
    unsigned section_count(ObjectRef bar) override;
    void set_text(ObjectRef bar, unsigned section, std::string_view text) override;
    std::string text(ObjectRef bar, unsigned section) override;

private:
    ClassObjects& objects_;
};

}  // namespace qv::desktop
