// Acts on what happens to painted windows, other than through the mouse.
#pragma once

#include "painter/state/perform.h"
#include "painter/workspace/surface_event.h"

namespace qv::painter {

class SurfaceHandler {
public:
    SurfaceHandler(GuiClient& gui, Screens& screens, FormEditorClient& editor, const CurrentObject& current,
                   FileState& file, WindowSelection& windows, ControlSelection& controls, const Notices& notices,
                   const Perform& perform)
        : gui_(gui),
          screens_(screens),
          editor_(editor),
          current_(current),
          file_(file),
          windows_(windows),
          controls_(controls),
          notices_(notices),
          perform_(perform) {}

    void window_changed(const SurfaceEvent& event);
    void key_pressed(const SurfaceEvent& event);
    void control_notified(const SurfaceEvent& event);

    /// An embedded object has changed its size or its data.
    void ole_notified(const PntEventBlock& event);
    /// Makes current the control that follows the current one.
    void take_editor_object();
    /// Takes the window off the workspace; it stays in the screenset.
    void hide(GuiHandle window);

private:
    GuiClient& gui_;
    Screens& screens_;
    FormEditorClient& editor_;
    const CurrentObject& current_;
    FileState& file_;
    WindowSelection& windows_;
    ControlSelection& controls_;
    const Notices& notices_;
    const Perform& perform_;
};

}  // namespace qv::painter
