// The class library's windows: any widget.
#pragma once

#include "desktop/classes/class_objects.h"
#include "desktop/gui/gui.h"

namespace qv::desktop {

// Serves WindowClasses for any widget, whether it came from a GUI handle or from the class
// library. References are resolved anew on each call, so the class keeps no record of windows
// itself and has only its two borrowed collaborators as state.
class QtWindows : public WindowClasses {
public:
    QtWindows(Gui& gui, ClassObjects& objects) : gui_(gui), objects_(objects) {}

    ObjectRef from_handle(GuiHandle window) override;
    GuiHandle handle_of(ObjectRef object) override;
    ObjectRef root_of(ObjectRef object) override;
    int width(ObjectRef window) override;
    bool is_sizable(ObjectRef window) override;

    void set_visible(ObjectRef object, bool visible) override;
    void set_enabled(ObjectRef object, bool enabled) override;
    void set_focus(ObjectRef object) override;
    void place_on_top(ObjectRef window) override;
    void place_on_bottom(ObjectRef window) override;
    ObjectRef set_font(ObjectRef object, std::string_view face, int points, unsigned style) override;

    void show_warning(ObjectRef window, std::string_view title, std::string_view text) override;

private:
    // Needed for finding objects by handle, adopting widgets and running message boxes; it must
    // outlive this object, as must the table below.
    Gui& gui_;
    ClassObjects& objects_;
};

}  // namespace qv::desktop
