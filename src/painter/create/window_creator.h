// Creates windows, dialog boxes and message boxes.
#pragma once

#include "painter/create/new_objects.h"
#include "painter/files/first_window.h"
#include "painter/properties/property_dialogs.h"
#include "painter/workspace/workspace.h"

namespace qv::painter {

class WindowCreator {
public:
    WindowCreator(Screens& screens, FormEditorClient& editor, const CurrentObject& current, Workspace& workspace,
                  NewObjects& new_objects, WindowSelection& windows, PropertyDialogs& properties,
                  FirstWindow& first_window)
        : screens_(screens),
          editor_(editor),
          current_(current),
          workspace_(workspace),
          new_objects_(new_objects),
          windows_(windows),
          properties_(properties),
          first_window_(first_window) {}

    /// False when nothing has come of it.
    bool create(ObjectKind kind);

private:
    bool needs_dialog();
    void discard();

    Screens& screens_;
    FormEditorClient& editor_;
    const CurrentObject& current_;
    Workspace& workspace_;
    NewObjects& new_objects_;
    WindowSelection& windows_;
    PropertyDialogs& properties_;
    FirstWindow& first_window_;
};

}  // namespace qv::painter
