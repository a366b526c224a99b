// The colour dialog, which stays open beside the painter. Whenever the person applies colours, it is told what is
// current at that moment.
#pragma once

#include "painter/clients/tool_calls.h"
#include "painter/core/document.h"
#include "painter/core/siblings.h"

namespace qv::painter {

class ColourDialog {
public:
    ColourDialog(Siblings& siblings, FormEditorClient& editor, Document& document, const CurrentObject& current)
        : siblings_(siblings), editor_(editor), document_(document), current_(current) {}

    /// Opens the dialog, or brings it to the front, and runs it until the person works elsewhere or closes it.
    void run();
    /// Once it has been closed: the texts of the window may look otherwise now.
    void closed();

private:
    Siblings& siblings_;
    FormEditorClient& editor_;
    Document& document_;
    const CurrentObject& current_;
};

}  // namespace qv::painter
