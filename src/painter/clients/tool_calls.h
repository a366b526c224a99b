// Lends the screenset to a sibling tool: the form editor lets go of it first, and takes it up again afterwards.
#pragma once

#include "interfaces/painter/sibling_blocks.h"
#include "painter/clients/form_editor_client.h"
#include "painter/clients/pointer.h"
#include "painter/clients/sibling_programs.h"
#include "painter/state/file_state.h"

namespace qv::painter {

/// The buttons of the main tool bar that stay pressed while their editor is at work. Separators count.
enum class ToolButton : std::uint32_t { none = 0, dialog = 10, data = 11, menus = 12, colours = 20 };

class ToolCalls {
public:
    ToolCalls(SiblingPrograms& siblings, Screens& screens, FormEditorClient& editor, Pointer& pointer,
              PntToolBlock& tool, CurrentObject& current, FileState& file)
        : siblings_(siblings),
          screens_(screens),
          editor_(editor),
          pointer_(pointer),
          tool_(tool),
          current_(current),
          file_(file) {}

    bool call(std::string_view name, std::initializer_list<Bytes> blocks, ToolButton button = ToolButton::none);
    void cancel(std::string_view name) { siblings_.cancel(name); }
    /// For work that the painter has the database do.
    void lend(const std::function<void()>& work);
    void release(ToolButton button);
    /// Lets the screens know of a change that a tool reported in the tool block.
    void take_changes();
    ToolObjectBlock current_object() const;

    /// These two show the busy pointer until they are done.
    void edit_menu_bar();
    void query();

private:
    SiblingPrograms& siblings_;
    Screens& screens_;
    FormEditorClient& editor_;
    Pointer& pointer_;
    PntToolBlock& tool_;
    CurrentObject& current_;
    FileState& file_;
};

}  // namespace qv::painter
