// Hands the person over to a sibling editor, and from one editor to the next, until they are back in the painter.
// Each editor tells in the tool block whether it was closed, or where the person turned.
#pragma once

#include "interfaces/painter/sibling_blocks.h"
#include "painter/core/header.h"
#include "painter/properties/property_dialogs.h"
#include "painter/siblings/colour_dialog.h"
#include "painter/siblings/definition_editors.h"
#include "runtime/process.h"

namespace qv::painter {

class SwitchEditor {
public:
    SwitchEditor(Runtime& runtime, SiblingPrograms& siblings, Screens& screens, FormEditorClient& editor,
                 ToolCalls& tools, DefinitionEditors& editors, Header& header, PntToolBlock& tool,
                 CurrentObject& current, WindowSelection& windows, PropertyDialogs& properties,
                 ColourDialog& colour_dialog, Messages& messages, Notices& notices)
        : runtime_(runtime),
          siblings_(siblings),
          screens_(screens),
          editor_(editor),
          tools_(tools),
          editors_(editors),
          header_(header),
          tool_(tool),
          current_(current),
          windows_(windows),
          properties_(properties),
          colour_dialog_(colour_dialog),
          messages_(messages) {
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
    /// Two of the painter's settings travel in the manager's record on every call.
    void tell_manager_options();
    /// The editor that returned without naming another, or the painter, has been closed.
    void after_close(std::string_view editor);
    void colours();
    void data_tool();
    void catch_up();

    Runtime& runtime_;
    SiblingPrograms& siblings_;
    Screens& screens_;
    FormEditorClient& editor_;
    ToolCalls& tools_;
    DefinitionEditors& editors_;
    Header& header_;
    PntToolBlock& tool_;
    CurrentObject& current_;
    WindowSelection& windows_;
    PropertyDialogs& properties_;
    ColourDialog& colour_dialog_;
    Messages& messages_;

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
    std::vector<Process> started_;
};

}  // namespace qv::painter
