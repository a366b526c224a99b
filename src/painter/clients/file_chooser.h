// Asks the person for a file through the chooser program, under a title of the painter's own.
#pragma once

#include "interfaces/painter/data/main_window.h"
#include "painter/clients/screens.h"
#include "painter/clients/sibling_programs.h"

namespace qv::painter {

class FileChooser {
public:
    FileChooser(SiblingPrograms& siblings, const Labels& labels, Screens& screens)
        : siblings_(siblings), labels_(labels), screens_(screens) {}

    /// Over the main window. `extension` is added to a new name that has none.
    std::optional<std::string> choose(ChooserMode mode, Label title, const std::string& proposal,
                                      const std::string& extension) {
        return siblings_.choose_file({mode, labels_[title], proposal, {extension}, screens_[pnt::main_window]});
    }
    /// A file that the screenset names for itself. Its chooser belongs to no window.
    std::optional<std::string> choose_resource(Label title, const std::string& proposal, const std::string& extension) {
        return siblings_.choose_file({ChooserMode::resource, labels_[title], proposal, {extension}});
    }

private:
    SiblingPrograms& siblings_;
    const Labels& labels_;
    Screens& screens_;
};

}  // namespace qv::painter
