// The data definition editor and the dialog editor. Their windows stay open beside the painter's, so they must hear
// when the screenset is saved or replaced.
#pragma once

#include "painter/clients/tool_calls.h"
#include "painter/settings/options.h"
#include "painter/state/notices.h"

namespace qv::painter {

class DefinitionEditors {
public:
    DefinitionEditors(ToolCalls& tools, PntDataBlock& data, PntToolBlock& tool, const Options& options,
                      Notices& notices);

    bool run_data_definition(DataDefinitionMode mode);
    /// Until its window is open, it is not run for an object that cannot have dialog.
    /// `object` is the current object unless another is given.
    bool run_dialog_editor(DialogEditorRequest request = DialogEditorRequest::ordinary,
                           std::optional<ToolObjectBlock> object = std::nullopt);
    /// Only an editor that is open is told, of the current object unless another is given.
    void tell_dialog_editor(ToolCommand command, std::optional<ToolObjectBlock> object = std::nullopt);
    /// Closes the dialog editor when it is open, after it has stored what was typed or the person has dropped it.
    void close_dialog_editor();

    bool data_definition_open = false;
    bool dialog_editor_open = false;
    DialogScope dialog_scope = DialogScope::current_object;

private:
    bool call_data_definition(DataDefinitionRequest& request);
    /// Whether the painter may leave the screenset as far as the data definition's form goes.
    bool data_definition_lets_go();
    void tell_both(ToolCommand command, DataDefinitionMode mode);

    ToolCalls& tools_;
    PntDataBlock& data_;
    PntToolBlock& tool_;
    const Options& options_;
};

}  // namespace qv::painter
