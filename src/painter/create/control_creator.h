// Creates controls and texts in the current window. It needs eleven collaborators because each kind that it makes
// comes with its own: the user controls, the embedded objects' numbers, the bitmap's property dialog and the check of
// the target platforms; every new control then goes through the same making, selection (current object, window and
// control selections), property dialog, form editor, painter's screens and warnings.
#pragma once

#include "painter/clients/clients.h"
#include "painter/core/selection.h"
#include "painter/create/ole_numbers.h"
#include "painter/create/user_controls.h"
#include "painter/properties/property_dialogs.h"
#include "painter/selection/control_selection.h"

namespace qv::painter {

class ControlCreator {
public:
    ControlCreator(Clients& clients, Messages& messages, Selection& selection, NewObjects& new_objects,
                   UserControls& user_controls, PropertyDialogs& properties, Portability& portability,
                   OleNumbers& ole_numbers)
        : clients_(clients),
          messages_(messages),
          selection_(selection),
          new_objects_(new_objects),
          user_controls_(user_controls),
          properties_(properties),
          portability_(portability),
          ole_numbers_(ole_numbers) {}

    /// False when nothing has come of it.
    bool create(ObjectKind kind);

private:
    bool create_plain(ObjectKind kind);
    bool create_bitmap();
    bool create_notebook();
    bool create_page();
    bool create_user_control();
    bool create_ole_object();
    /// Selects what was made, and asks for its properties unless the person wants them later.
    bool take(const Target& target);
    /// Runs the new object's dialog, and removes the object when that is cancelled.
    bool confirm();
    void discard();

    Clients& clients_;
    Messages& messages_;
    Selection& selection_;
    NewObjects& new_objects_;
    UserControls& user_controls_;
    PropertyDialogs& properties_;
    Portability& portability_;
    OleNumbers& ole_numbers_;
};

}  // namespace qv::painter
