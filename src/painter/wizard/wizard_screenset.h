// Completes a wizard's screenset from the wizard's block: its first window, its data grid and the name it is saved
// under.
#pragma once

#include "painter/clients/clients.h"
#include "painter/files/first_window.h"
#include "painter/files/screenset_file.h"
#include "painter/wizard/wizard_grid.h"
#include "painter/wizard/wizard_link.h"

namespace qv::painter {

class WizardScreenset {
public:
    WizardScreenset(FileNames& file_names, Clients& clients, FileState& file, ScreensetFile& screenset,
                    FirstWindow& first_window, WizardGrid& grid, const CurrentObject& current)
        : file_names_(file_names),
          clients_(clients),
          file_(file),
          screenset_(screenset),
          first_window_(first_window),
          grid_(grid),
          current_(current) {}

    /// `has_windows`: the wizard's import brought windows, of which one becomes the first.
    void lay_out(const WizardBlock& wizard, ConstBytes columns, bool has_windows);
    /// The wizard's name, as a full name, which means the same to every process that gets the files.
    void name(const WizardBlock& wizard);

private:
    FileNames& file_names_;
    Clients& clients_;
    FileState& file_;
    ScreensetFile& screenset_;
    FirstWindow& first_window_;
    WizardGrid& grid_;
    const CurrentObject& current_;
};

}  // namespace qv::painter
