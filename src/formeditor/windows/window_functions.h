// The life of windows and dialog boxes on the surface: creating, showing, selecting, hiding, clearing and deleting.
#pragma once

#include "formeditor/selection/selector.h"
#include "formeditor/windows/window_builder.h"

namespace qv::formeditor {

class WindowFunctions {
public:
    WindowFunctions(Surface& surface, WindowBuilder& builder, ControlBuilder& controls, WindowTexts& texts,
                    Selector& selector)
        : surface_(surface), builder_(builder), controls_(controls), texts_(texts), selector_(selector) {}

    FemStatus create_window(const Call& call);
    FemStatus create_dialog_box(const Call& call);
    FemStatus show(const Call& call, bool visible = true);
    FemStatus hide(const Call& call);
    FemStatus select(const Call& call);
    FemStatus select_next(const Call& call);
    FemStatus clear(const Call& call);
    FemStatus remove();

    FemStatus window_of_record(const Call& call);
    FemStatus name_of_window(const Call& call);
    FemStatus retag_all();
    /// Shows the controls and texts that another program has added to these windows' records.
    FemStatus rebuild_listed(const Call& call);

private:
    FemStatus create(StoredObject& object, GuiPoint start, const Call& call);
    Outcome<GuiRect> draw_outline(const StoredObject& object, GuiPoint start, GuiHandle parent);
    FemStatus store_new(StoredObject& object, const FemParmBlock& block);
    FemStatus show_additions(const StoredObject& window, const Call& call);
    FemStatus select_additions(const std::vector<SurfaceObject>& added, const Call& call);

    Surface& surface_;
    WindowBuilder& builder_;
    ControlBuilder& controls_;
    WindowTexts& texts_;
    Selector& selector_;
};

}  // namespace qv::formeditor
