// Hands the person over to a sibling editor, and from one editor to the next, until they are back in the painter.
// Each editor tells in the tool block whether it was closed, or where the person turned. It needs eleven
// collaborators because the manager's requests, which come back into this loop, name windows, objects, their
// properties and their dialogs, and each of the five editors has its own state to open and close.
#pragma once

#include "interfaces/painter/sibling_blocks.h"
#include "painter/clients/clients.h"
#include "painter/core/document.h"
#include "painter/core/header.h"
#include "painter/core/messaging.h"
#include "painter/core/selection.h"
#include "painter/core/siblings.h"
#include "painter/properties/property_dialogs.h"
#include "painter/siblings/colour_dialog.h"
#include "painter/siblings/data_tool.h"
#include "painter/siblings/definition_editors.h"

namespace qv::painter {

class SwitchEditor {
public:
    SwitchEditor(Siblings& siblings, Clients& clients, DefinitionEditors& editors, Document& document,
                 Selection& selection, PropertyDialogs& properties, ColourDialog& colour_dialog, DataTool& data_tool,
                 Notices& notices)
        : siblings_(siblings),
          clients_(clients),
          editors_(editors),
          document_(document),
          selection_(selection),
          properties_(properties),
          colour_dialog_(colour_dialog),
          data_tool_(data_tool) {
        notices.on(Notice::screenset_replaced, [this] { manager_changes_.screenset = true; });
        notices.on(Notice::windows_changed, [this] { manager_changes_.windows = true; });
        notices.on(Notice::controls_changed, [this] { manager_changes_.controls = true; });
    }

    void run(std::string_view editor);
    /// The Definition command of the dialog editor, which also tells an open one to show the current object.
    void dialog_definition();
    void edit_object_dialog();

    /// What happens in the open manager's window is the manager's to act on.
    bool is_manager_window(GuiHandle window) const {
        return manager_open && window != GuiHandle::none && window == manager_window_;
    }
    /// After a command: an open manager hears of what the command added or removed, so that its lists follow.
    void tell_manager_of_changes();

    bool manager_open = false;
    bool colours_open = false;
    bool data_tool_started = false;

private:
    /// False when the loop is to end.
    bool hand_over(std::string_view editor, bool& again);
    void data_definition(bool& again);
    void dialog_editor();
    void manager();
    void serve_manager_request();
    void amend_window(const ManagerRequest& request);
    void amend_object(const ManagerRequest& request);
    /// The manager's way to the dialog editor or the data definition, for a window or for one of its objects.
    void edit_window_definition(ManagerRequest& request);
    void edit_object_dialog_for_manager(ManagerRequest& request);
    static ToolObjectBlock window_of(const ManagerRequest& request);
    /// Two of the painter's settings travel in the manager's record on every call.
    void tell_manager_options();
    /// The editor that returned without naming another, or the painter, has been closed.
    void after_close(std::string_view editor);
    void colours();
    void catch_up();

    Siblings& siblings_;
    Clients& clients_;
    DefinitionEditors& editors_;
    Document& document_;
    Selection& selection_;
    PropertyDialogs& properties_;
    ColourDialog& colour_dialog_;
    DataTool& data_tool_;

    /// Since the manager last heard of them.
    struct ManagerChanges {
        bool screenset = false;
        bool windows = false;
        bool controls = false;
        bool any() const { return screenset || windows || controls; }
    };

    /// Calls the manager with the painter's request; the manager answers with its own, or none.
    void call_manager(ManagerRequest& request, ToolObjectBlock& object);
    void manager_closed();

    ManagerRequest manager_request_;
    GuiHandle manager_window_ = GuiHandle::none;
    ManagerChanges manager_changes_;
    std::optional<ToolObjectBlock> manager_object_;  ///< What the manager asked the dialog editor to show.
    bool dialog_second_mode_ = false;
    bool dialog_editor_active_ = false;  ///< The person asked for it since it was opened.
};

}  // namespace qv::painter
