/*
 * Shortens the split parts of a path, so that the file's own name is cut only when a shorter
 * directory was not enough.
 */
#include "painter/files/short_name.h"

#include "painter/state/file_state.h"
#include "runtime/file_names.h"

namespace qv::painter {
namespace {

constexpr std::size_t longest_shown = 40;
constexpr std::string_view ellipsis = "...";

std::size_t excess_of(const FileNameParts& parts) {
    // Raising the size to 40 first keeps the unsigned subtraction from wrapping: 35 gives 0, 45
    // gives 5.
    return std::max(parts.join().size(), longest_shown) - longest_shown;
}

/// Keeps as much of the left as makes the name fit, and at least the root.
void shorten_directory(FileNameParts& parts) {
    const std::string& directory = parts.directory;
    const std::size_t to_drop = excess_of(parts) + ellipsis.size();
    const std::size_t room = directory.size() - std::min(to_drop, directory.size());
    // For a directory of 30 and an excess of 5, 8 must go, so the search runs back from index 21.
    // Without a slash, npos + 1 wraps to 0 and nothing is kept.
    const std::size_t kept = directory.rfind('/', std::max<std::size_t>(room, 1) - 1) + 1;
    if (kept + ellipsis.size() < directory.size()) parts.directory = directory.substr(0, kept).append(ellipsis);
}

}  // namespace

std::string short_name(std::string_view path, std::string_view current_directory) {
    FileNameParts parts = FileNameParts::split(path);
    if (parts.directory == current_directory) parts.directory.clear();
    if (to_lower(parts.extension) == screenset_extension) parts.extension.clear();
    if (excess_of(parts) > 0) shorten_directory(parts);

    std::string name = parts.join();
    if (name.size() > longest_shown) name.replace(longest_shown - ellipsis.size(), name.size(), ellipsis);
    return name;
}

}  // namespace qv::painter
