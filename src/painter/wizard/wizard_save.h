// Saves a wizard's completed screenset with the files that go with it, and tells the wizard that it may go on.
#pragma once

#include "painter/exchange/data_copybook.h"
#include "painter/files/file_display.h"
#include "painter/files/saver.h"
#include "painter/wizard/class_generation.h"
#include "painter/wizard/wizard_link.h"

namespace qv::painter {

class WizardSave {
public:
    WizardSave(PntToolBlock& tool, FileState& file, Saver& saver, FileDisplay& display, DataCopybook& data_copybook,
               ClassGeneration& classes)
        : tool_(tool),
          file_(file),
          saver_(saver),
          display_(display),
          data_copybook_(data_copybook),
          classes_(classes) {}

    void save(WizardLink& link, const WizardBlock& wizard);

private:
    /// Beside the screenset, without a chooser, and without a message when it fails.
    void write_data_copybook();

    PntToolBlock& tool_;
    FileState& file_;
    Saver& saver_;
    FileDisplay& display_;
    DataCopybook& data_copybook_;
    ClassGeneration& classes_;
};

}  // namespace qv::painter
