// `qvprpvw`: the property viewer beside the main window, driven by the painter and the ActiveX support. It shows
// the properties of one control at a time and applies each change to that control at once.
#pragma once

#include "interfaces/embedded_controls.h"
#include "interfaces/progocx_parm_block.h"
#include "platform/desktop_loader.h"

namespace qv {

class PropertyViewer {
public:
    PropertyViewer(Runtime& runtime, DesktopLoader& desktop) : runtime_(runtime), desktop_(desktop) {}

    void call(const PrpvwParmBlock& block);
    void property_changed(const PropertyChange& change);

private:
    void show(ObjectRef control);
    EmbeddedControls* controls();
    std::string text(unsigned number, std::initializer_list<std::string_view> inserts = {});

    Runtime& runtime_;
    DesktopLoader& desktop_;
    GuiHandle owner_ = GuiHandle::none;
    bool has_window_ = false;
    bool first_show_ = true;
};

}  // namespace qv
