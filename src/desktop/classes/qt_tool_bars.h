// The class library's tool bars, each a `QToolBar` of a main window, and the bitmap library of their tools.
#pragma once

#include "desktop/classes/class_objects.h"
#include "runtime/runtime.h"

namespace qv::desktop {

class QtToolBars : public ToolBarClasses {
public:
    QtToolBars(Runtime& runtime, ClassObjects& objects) : runtime_(runtime), objects_(objects) {}

    ObjectRef create(ObjectRef window, bool divider) override;
    ObjectRef load_bitmap(std::uint32_t resource) override;
    ObjectRef add_tool(ObjectRef bar, ObjectRef bitmap, ObjectRef item) override;
    void add_separator(ObjectRef bar) override;
    void set_tip(ObjectRef tool, std::string_view text) override;

private:
    void read_bitmap_library();

    Runtime& runtime_;
    ClassObjects& objects_;
    std::map<std::uint32_t, std::string> icon_names_;
};

}  // namespace qv::desktop
