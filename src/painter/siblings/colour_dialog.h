// The colour dialog, which stays open beside the painter. Whenever the person applies colours, it is told what is
// current at that moment.
#pragma once

#include "painter/siblings/tool_calls.h"

namespace qv::painter {

class ColourDialog {
public:
    ColourDialog(SiblingPrograms& siblings, ToolCalls& tools, PntToolBlock& tool, const CurrentObject& current)
        : siblings_(siblings), tools_(tools), tool_(tool), current_(current) {}

    /// Opens the dialog, or brings it to the front, and runs it until the person works elsewhere or closes it.
    void run();

private:
    SiblingPrograms& siblings_;
    ToolCalls& tools_;
    PntToolBlock& tool_;
    const CurrentObject& current_;
};

}  // namespace qv::painter
