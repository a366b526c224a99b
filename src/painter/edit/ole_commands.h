// What the Edit menu does with the embedded objects of the current window.
#pragma once

#include "painter/clients/sibling_programs.h"
#include "painter/core/messaging.h"
#include "painter/selection/status_line.h"

namespace qv::painter {

class OleCommands {
public:
    OleCommands(FormEditorClient& editor, SiblingPrograms& siblings, Messaging& messaging, const CurrentObject& current,
                FileState& file)
        : editor_(editor), siblings_(siblings), messaging_(messaging), current_(current), file_(file) {}

    /// Of every embedded object of the current window.
    void edit_links();
    /// Puts an object into the current embedded object's place.
    void insert_object();
    void delete_data();
    /// Reads the current embedded object's data from a file.
    void load();

private:
    /// After a change to the current embedded object: the screenset has changed when it worked.
    void changed(const EditorResult<EditorObject>& result);

    FormEditorClient& editor_;
    SiblingPrograms& siblings_;
    Messaging& messaging_;
    const CurrentObject& current_;
    FileState& file_;
};

}  // namespace qv::painter
