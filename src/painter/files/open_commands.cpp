/*
 * Each command settles the unsaved work first and replaces the screenset only if that may be
 * dropped.
 */
#include "painter/files/open_commands.h"

namespace qv::painter {

void OpenCommands::new_screenset() {
    if (unsaved_.may_drop(UnsavedWork::Saving::with_chooser)) opener_.start_new();
}

void OpenCommands::open() {
    if (!unsaved_.may_drop(UnsavedWork::Saving::with_chooser)) return;
    const std::string extension(screenset_extension);
    // The chooser starts in the current file's directory, with a pattern for names that have the
    // screenset extension.
    const FileNameParts pattern{FileNameParts::split(file_.name).directory, "*", extension};
    const auto chosen = chooser_.choose(ChooserMode::read, Label::open_title, pattern.join(), extension);
    if (chosen) opener_.open(*chosen);
}

void OpenCommands::open_recent(std::size_t position) {
    if (position > recent_.names().size()) return;
    // A copy, because saving may reorder the list.
    const std::string name = recent_.names()[position - 1];
    const bool is_open = recent_.same(name, file_.name);
    // Picking the file already open does something only when there are changes, and then it loads
    // the file again.
    if (is_open && !file_.changed()) return;
    if (unsaved_.may_drop(UnsavedWork::Saving::with_chooser)) opener_.open(name);
}

}  // namespace qv::painter
