// Turns the current object into a related kind. It keeps its name, its place, its dialog and, where the new kind can
// use it, its master field.
#pragma once

#include "formeditor/kinds/user_controls.h"
#include "formeditor/windows/window_attributes.h"

namespace qv::formeditor {

class TypeChanger {
public:
    TypeChanger(Surface& surface, ControlBuilder& builder, UserControls& user_controls, WindowAttributes& windows,
                Selector& selector)
        : surface_(surface), builder_(builder), user_controls_(user_controls), windows_(windows), selector_(selector) {}

    FemStatus change(const Call& call);

private:
    FemStatus change_window(const Call& call);
    FemStatus change_class(const Control& control, const Call& call);
    FemStatus change_control(const Control& before, const Call& call);
    FemStatus select_again(const Call& call);

    Surface& surface_;
    ControlBuilder& builder_;
    UserControls& user_controls_;
    WindowAttributes& windows_;
    Selector& selector_;
};

}  // namespace qv::formeditor
