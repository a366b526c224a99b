// Creates windows, dialog boxes and message boxes.
#pragma once

#include "painter/clients/clients.h"
#include "painter/core/selection.h"
#include "painter/create/new_objects.h"
#include "painter/files/first_window.h"
#include "painter/properties/property_dialogs.h"
#include "painter/workspace/workspace.h"

namespace qv::painter {

// Holds nothing but references, so everything passed to the constructor must outlive it. What
// create, needs_dialog and discard hand to one another is the selection.
class WindowCreator {
public:
    WindowCreator(Clients& clients, Messages& messages, Selection& selection, Workspace& workspace,
                  NewObjects& new_objects, PropertyDialogs& properties, FirstWindow& first_window)
        : clients_(clients),
          messages_(messages),
          selection_(selection),
          workspace_(workspace),
          new_objects_(new_objects),
          properties_(properties),
          first_window_(first_window) {}

    /// False when nothing has come of it.
    bool create(ObjectKind kind);

private:
    // Meaningful only once create has selected the new object, since it looks at the kind and name
    // in the selection.
    bool needs_dialog();
    // Removes whatever is selected, so no other object may become current between creation and
    // this call.
    void discard();

    Clients& clients_;
    Messages& messages_;
    Selection& selection_;
    Workspace& workspace_;
    NewObjects& new_objects_;
    PropertyDialogs& properties_;
    FirstWindow& first_window_;
};

}  // namespace qv::painter
