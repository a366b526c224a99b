// What each kind of object starts as. The form editor lets the person place it, names it and stores it.
#pragma once

#include "painter/clients/clients.h"
#include "painter/clients/database_client.h"
#include "painter/clients/form_editor_client.h"
#include "painter/settings/options.h"

namespace qv::painter {

class NewObjects {
public:
    NewObjects(Clients& clients, const Options& options) : clients_(clients), options_(options) {}

    /// A message box cannot be named without its prefix, nor shown without a name.
    bool can_name_message_boxes() const { return !options_.name_prefixes.message_box.blank(); }
    /// A window of any of the three kinds, a dialog box or a message box. Placing begins at `origin`.
    EditorResult<EditorObject> make_window(ObjectKind kind, const CurrentWindow& parent, GuiPoint origin);
    /// For the kinds of control that need no more than their defaults.
    EditorResult<EditorObject> make_control(ObjectKind kind, GuiHandle window, std::uint8_t control_class = 0);
    /// An embedded object, which the person chooses once it is placed. `area` names its document.
    EditorResult<EditorObject> make_ole_object(GuiHandle window, const OleArea& area);
    /// The last of the notebook, which must be current itself or through one of its pages.
    EditorResult<EditorObject> make_page(GuiHandle notebook);

private:
    NewObject prepare(ObjectKind kind, NewRecords records);
    NewRecords field_records(ObjectKind kind) const;

    Clients& clients_;
    const Options& options_;
};

}  // namespace qv::painter
