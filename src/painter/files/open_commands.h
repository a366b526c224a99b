// New, Open and the recently used files: another screenset takes the place of the one worked on, once the person
// has decided on its unsaved changes.
#pragma once

#include "painter/clients/file_chooser.h"
#include "painter/files/opener.h"
#include "painter/files/unsaved_work.h"
#include "painter/settings/recent_files.h"

namespace qv::painter {

class OpenCommands {
public:
    OpenCommands(UnsavedWork& unsaved, FileChooser& chooser, const FileState& file, const RecentFiles& recent,
                 Opener& opener)
        : unsaved_(unsaved), chooser_(chooser), file_(file), recent_(recent), opener_(opener) {}

    void new_screenset();
    void open();
    /// `position` counts from 1.
    void open_recent(std::size_t position);

private:
    UnsavedWork& unsaved_;
    FileChooser& chooser_;
    const FileState& file_;
    const RecentFiles& recent_;
    Opener& opener_;
};

}  // namespace qv::painter
