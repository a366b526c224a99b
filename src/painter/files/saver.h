// Saves the screenset while its windows are on the surface: under its name, under a new one, or as a backup.
#pragma once

#include "painter/clients/clients.h"
#include "painter/clients/file_chooser.h"
#include "painter/clients/pointer.h"
#include "painter/core/messaging.h"
#include "painter/files/file_display.h"
#include "painter/files/screenset_file.h"
#include "painter/selection/window_selection.h"

namespace qv::painter {

enum class SaveOutcome { saved, cancelled, failed };

class Saver {
public:
    Saver(FileChooser& chooser, Clients& clients, Messaging& messaging, FileState& file, ScreensetFile& screenset,
          FileDisplay& display, WindowSelection& windows)
        : chooser_(chooser),
          clients_(clients),
          messaging_(messaging),
          file_(file),
          screenset_(screenset),
          display_(display),
          windows_(windows) {}

    /// An untitled screenset is first given a name.
    SaveOutcome save();
    SaveOutcome save_as(SaveForm form = SaveForm::design);
    /// The screenset keeps its name, its hold on its file and its unsaved changes.
    bool save_copy(const std::string& path);

private:
    SaveOutcome save_to(const std::string& path, SaveForm form);
    /// Whether the person agrees that Save may replace a file that this design only took its name from.
    bool may_replace_namesake(const std::string& path);
    bool write(const std::function<bool()>& write_file);

    FileChooser& chooser_;
    Clients& clients_;
    Messaging& messaging_;
    FileState& file_;
    ScreensetFile& screenset_;
    FileDisplay& display_;
    WindowSelection& windows_;
    /// The name that a run-time save gave the design, which may be that of a file with other work in it.
    std::string name_from_run_time_save_;
};

}  // namespace qv::painter
