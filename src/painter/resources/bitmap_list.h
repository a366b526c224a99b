// The section of an icon file that lists a screenset's bitmaps for one platform. The rest of the file is not ours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv::painter {

struct BitmapEntry {
    /// The name in 32 columns, ": " and the file.
    std::string line() const;

    std::string name;
    std::string file;
};

/// For the system with that `pnt::os_code`.
std::string_view bitmap_section(std::uint16_t os_code);

/// Whether a file holds only sections, comments, blank lines and lines that list a picture, so that it may be
/// rewritten as such a list.
bool is_icon_list(std::string_view file);

std::vector<std::string> listed_bitmaps(std::string_view icon_file, std::string_view section);

/// The file with these entries at the head of the section, in place of any older lines for the same names.
std::string with_bitmaps(std::string_view icon_file, std::string_view section, const std::vector<BitmapEntry>& entries);

}  // namespace qv::painter
