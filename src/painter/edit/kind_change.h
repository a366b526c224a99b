// Makes the current object another kind of the same family, keeping its name, place, dialog and master field.
#pragma once

#include "painter/create/default_picture.h"
#include "painter/selection/control_selection.h"

namespace qv::painter {

class KindChange {
public:
    KindChange(Screens& screens, FormEditorClient& editor, DatabaseClient& database, Messages& messages,
               const Labels& labels, CurrentObject& current, FileState& file, WindowSelection& windows,
               ControlSelection& controls, StatusLine& status_line, const Notices& notices)
        : screens_(screens),
          editor_(editor),
          database_(database),
          messages_(messages),
          labels_(labels),
          current_(current),
          file_(file),
          windows_(windows),
          controls_(controls),
          status_line_(status_line),
          notices_(notices) {}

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

    Screens& screens_;
    FormEditorClient& editor_;
    DatabaseClient& database_;
    Messages& messages_;
    const Labels& labels_;
    CurrentObject& current_;
    FileState& file_;
    WindowSelection& windows_;
    ControlSelection& controls_;
    StatusLine& status_line_;
    const Notices& notices_;
};

}  // namespace qv::painter
