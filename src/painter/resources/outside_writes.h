// Files that a screenset names for itself, such as its icon file, are written in its folder. One outside it is written
// only when the person named it in this run, or agrees when asked, since a screenset from elsewhere may name any file.
#pragma once

#include <set>

#include "painter/messages/messages.h"
#include "painter/state/file_state.h"

namespace qv::painter {

class OutsideWrites {
public:
    OutsideWrites(Runtime& runtime, Messages& messages, const FileState& file)
        : runtime_(runtime), messages_(messages), file_(file) {}

    /// The path that a name stored in the screenset means: a relative one starts at the screenset's folder.
    std::string path_of(std::string_view stored_name) const;
    /// The file that such a name means, whatever the case of its name; one that does not exist yet, as it would be
    /// written.
    Result<std::string, FileStatus> file_of(std::string_view stored_name) const;
    /// The folder of such a file, when it names one that is not there.
    std::optional<std::string> missing_folder(std::string_view stored_name) const;
    /// Where the database writes the font definitions, given the font resource file that the screenset names.
    std::optional<std::string> font_definitions(std::string_view stored_name) const;

    /// The person typed or chose the name of this file now.
    void named_by_person(const std::string& path);
    /// Asks once in a run for each file outside the screenset's folder; the answer stands for the rest of the run.
    /// `path` is the name that the file is then written through, as the system takes it.
    bool may_write(const std::string& path);
    /// What the database could not write on the way since this was last asked, but for the files that the person
    /// refused: those need no telling.
    std::vector<DbFailure> unasked_misses();

private:
    Runtime& runtime_;
    Messages& messages_;
    const FileState& file_;
    std::set<std::string> refused_;
};

}  // namespace qv::painter
