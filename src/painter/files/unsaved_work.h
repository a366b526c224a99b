// The screenset's unsaved changes, which nothing drops without asking the person first.
#pragma once

#include "painter/core/messaging.h"
#include "painter/files/file_display.h"
#include "painter/files/saver.h"

namespace qv::painter {

class UnsavedWork {
public:
    enum class Saving { under_its_name, with_chooser };

    /// When the run is stopped from outside, the changes are offered for saving under a name.
    UnsavedWork(Screens& screens, Messaging& messaging, const FileState& file, FileDisplay& display, Saver& saver);

    /// Before another screenset takes its place, or the run ends. False when the person keeps it, or its save failed.
    bool may_drop(Saving saving);
    /// There is no going on without a missing program. False when the changes are to go to a backup.
    bool keep_or_drop_before_ending();

private:
    Messaging& messaging_;
    const FileState& file_;
    FileDisplay& display_;
    Saver& saver_;
};

}  // namespace qv::painter
