/*
 * Settles where a generated file goes before it is written and reports its path afterwards; the
 * caller does the writing in between.
 */
#include "painter/exchange/generated_output.h"

#include "interfaces/painter/data/status_line.h"

namespace qv::painter {

std::optional<std::string> GeneratedOutput::choose(const std::string& extension) {
    // A file generated before, whose extension was spelled otherwise, is the one offered.
    const std::string proposal =
        file_.untitled() ? file_.name_with(extension) : screenset_.named_as_there(file_.name, extension);
    const auto chosen = chooser_.choose(ChooserMode::write, Label::generate_title, proposal, extension);
    // None comes back when the person cancels, and also when path_beside_screenset gives none for
    // the chosen name.
    return chosen ? screenset_.path_beside_screenset(*chosen, extension) : std::nullopt;
}

void GeneratedOutput::announce(const std::string& path) {
    screens_[pnt::status_help] = screens_[pnt::status_help_copy] = labels_[Label::file_written] + path;
    screens_.run(procedure::refresh_help_status);
}

}  // namespace qv::painter
