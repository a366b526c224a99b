// Where a generated file goes, as the person chooses it, and the word on the status line that it was written.
#pragma once

#include "painter/clients/file_chooser.h"
#include "painter/files/screenset_file.h"

namespace qv::painter {

class GeneratedOutput {
public:
    GeneratedOutput(FileChooser& chooser, const FileState& file, ScreensetFile& screenset, Screens& screens,
                    const Labels& labels)
        : chooser_(chooser), file_(file), screenset_(screenset), screens_(screens), labels_(labels) {}

    /// The screenset's name with `extension` is offered.
    std::optional<std::string> choose(const std::string& extension);
    /// Until the status line is next refreshed.
    void announce(const std::string& path);

private:
    FileChooser& chooser_;
    const FileState& file_;
    ScreensetFile& screenset_;
    Screens& screens_;
    const Labels& labels_;
};

}  // namespace qv::painter
