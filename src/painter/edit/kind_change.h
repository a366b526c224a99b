// Makes the current object another kind of the same family, keeping its name, place, dialog and master field. It
// needs eleven collaborators because the object lives in four places at once, each of which must follow the change:
// the stored control and its master field, the form editor's object, the current object with the window and control
// selections and the status line, and the file state; the questions, the kinds' names, the painter's screens and the
// notices to the other features come besides.
#pragma once

#include "painter/clients/clients.h"
#include "painter/core/messaging.h"
#include "painter/core/selection.h"
#include "painter/create/default_picture.h"
#include "painter/selection/control_selection.h"

namespace qv::painter {

class KindChange {
public:
    KindChange(Clients& clients, Messaging& messaging, Selection& selection, FileState& file)
        : clients_(clients), messaging_(messaging), selection_(selection), file_(file) {}

    /// To the kind whose name the person chose. A name that the current kind cannot become changes nothing.
    void change();

private:
    struct Plan {
        ObjectKind kind = ObjectKind::unknown;
        FemObjectType type{};
    };

    std::optional<Plan> plan();
    std::optional<Plan> plan_for_user_control();
    /// Asks where something would be lost; false when the person keeps the object as it is.
    bool may_lose(ObjectKind to);
    std::optional<StoredControl> stored_control();
    /// The picture that an entry field or selection box made from the control starts with.
    FieldPicture picture_for_field(const StoredControl& control, ObjectKind to);
    /// The master field as a text field, to be stored once the control has changed; nothing when it is one already.
    std::optional<MasterField> field_as_text(const StoredControl& control);
    void take(const Plan& plan, GuiHandle handle);

    Clients& clients_;
    Messaging& messaging_;
    Selection& selection_;
    FileState& file_;
};

}  // namespace qv::painter
