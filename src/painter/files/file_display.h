// Where the main window names files: its title, and the recently used ones at the end of the File menu.
#pragma once

#include "painter/clients/screens.h"
#include "painter/settings/recent_files.h"
#include "painter/state/file_state.h"

namespace qv::painter {

class FileDisplay {
public:
    FileDisplay(FileSystem& files, Screens& screens, const Labels& labels, const FileState& file, RecentFiles& recent)
        : files_(files), screens_(screens), labels_(labels), file_(file), recent_(recent) {}

    /// Without its directory.
    std::string screenset_name() const;
    void show_title();
    /// After a save: the title, and the file as the one that the screenset comes from.
    void show_saved();

    /// Makes the current file the latest of the recently used.
    void remember_file();
    /// The menu always ends with the files, a separator and Exit.
    void show_recent_files();

private:
    using Item = std::uint32_t;

    Item run(Procedure procedure, Item item, const std::string& text = {});

    FileSystem& files_;
    Screens& screens_;
    const Labels& labels_;
    const FileState& file_;
    RecentFiles& recent_;
    std::vector<Item> file_items_;
    std::vector<Item> closing_items_;
};

}  // namespace qv::painter
