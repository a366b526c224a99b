// Controls and texts seen alike, for the features that select, move, size and arrange them together.
#pragma once

#include "formeditor/controls/control_builder.h"
#include "formeditor/texts/window_texts.h"

namespace qv::formeditor {

struct Placement {
    SurfaceObject object;
    GuiHandle window = GuiHandle::none;
    GuiRect box;
    int offset = 0;  ///< From the top edge down to `box.y`.
    int stacking_height = 0;
    bool sizeable = false;
    std::uint8_t font = 0;
    StoredControl control;  ///< Empty for a text.

    GuiRect visible() const { return raised(box, offset); }
};

/// The least rectangle around what can be seen of them, which never begins before the window does.
GuiRect bounds_of(const std::vector<Placement>& placements);

/// The objects of the current window.
class SurfaceObjects {
public:
    SurfaceObjects(Surface& surface, ControlBuilder& builder, WindowTexts& texts)
        : surface_(surface), builder_(builder), texts_(texts) {}

    FemStatus open();

    /// Those that are gone are left out.
    std::vector<Placement> placements(const std::vector<SurfaceObject>& objects);
    /// Of any shown window, which is open afterwards.
    std::vector<Placement> all_in(StoreHandle window);
    /// The control, or the text control or lifted text, that has this real window.
    std::optional<SurfaceObject> with_window(GuiHandle window) const;

    FemStatus move(const SurfaceObject& object, GuiPoint position);
    /// Whatever cannot be sized is only moved.
    FemStatus resize(const SurfaceObject& object, GuiRect box, bool fitting_content = false);
    FemStatus place(Control& control, GuiRect box);
    FemStatus remove(const SurfaceObject& object);

private:
    Placement of_control(const Control& control);
    Placement of_text(std::size_t index);

    Surface& surface_;
    ControlBuilder& builder_;
    WindowTexts& texts_;
};

}  // namespace qv::formeditor
