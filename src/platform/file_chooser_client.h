// The typed way to the file chooser `qvvxdir`.
#pragma once

#include <string>
#include <vector>

#include "interfaces/file_chooser_block.h"
#include "runtime/program_table.h"

namespace qv {

struct FileChoice {
    ChooserMode mode = ChooserMode::read;
    std::string title;
    std::string proposal;                 ///< A name, or a pattern such as "orders/*.gs".
    std::vector<std::string> extensions;  ///< The first is added to a new name that has none; "*" offers all files.
    GuiHandle owner = GuiHandle::none;
};

/// The absolute path that was chosen, without quotes; nothing after a cancel. Before a file is chosen for writing,
/// the chooser has asked whether to replace it.
std::optional<std::string> choose_file(ProgramTable& programs, const FileChoice& choice);

}  // namespace qv
