// The colour dialog, which stays open beside the painter. Whenever the person applies colours, it is told what is
// current at that moment.
#pragma once

#include "painter/clients/tool_calls.h"

namespace qv::painter {

class ColourDialog {
public:
    ColourDialog(SiblingPrograms& siblings, ToolCalls& tools, FormEditorClient& editor, PntToolBlock& tool,
                 const CurrentObject& current, FileState& file)
        : siblings_(siblings), tools_(tools), editor_(editor), tool_(tool), current_(current), file_(file) {}

    /// Opens the dialog, or brings it to the front, and runs it until the person works elsewhere or closes it.
    void run();
    /// Once it has been closed: the texts of the window may look otherwise now.
    void closed();

private:
    SiblingPrograms& siblings_;
    ToolCalls& tools_;
    FormEditorClient& editor_;
    PntToolBlock& tool_;
    const CurrentObject& current_;
    FileState& file_;
};

}  // namespace qv::painter
