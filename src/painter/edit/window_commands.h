// Goes from window to window on the workspace, and takes one off it.
#pragma once

#include "painter/workspace/surface_handler.h"

namespace qv::painter {

class WindowCommands {
public:
    WindowCommands(FormEditorClient& editor, DatabaseClient& database, CurrentObject& current, WindowSelection& windows,
                   SurfaceHandler& surface)
        : editor_(editor), database_(database), current_(current), windows_(windows), surface_(surface) {}

    /// It stays in the screenset. A notebook page goes only with its notebook.
    void hide_current();
    /// The one after the current window that is on the workspace; without one, the first that is.
    void next();

private:
    FormEditorClient& editor_;
    DatabaseClient& database_;
    CurrentObject& current_;
    WindowSelection& windows_;
    SurfaceHandler& surface_;
};

}  // namespace qv::painter
