/*
 * Keeps the recent file names and carries them to and from a configuration section. A loaded list
 * goes through add, so it obeys the same rules on duplicates and length as one built up at run
 * time.
 */
#include "painter/settings/recent_files.h"

#include "runtime/whole_files.h"

namespace qv::painter {
namespace {

constexpr std::string_view limit_key = "RECENTLY USED FILE ENTRIES";
constexpr std::uint32_t usual_limit = 4;
constexpr std::uint32_t greatest_limit = 9;

}  // namespace

void RecentFiles::add(const std::string& name) {
    std::erase_if(names_, [&](const std::string& listed) { return same(listed, name); });
    names_.insert(names_.begin(), name);
    names_.resize(std::min(names_.size(), limit_));
}

bool RecentFiles::same(const std::string& a, const std::string& b) const {
    return a == b || (equal_ignoring_case(a, b) && same_file(files_, a, b));
}

void RecentFiles::read(const ConfigEntries& section) {
    limit_ = usual_limit;
    for (const ConfigEntry& entry : section) {
        const auto number = entry.key == limit_key ? parse_number(entry.short_value()) : std::nullopt;
        if (number) limit_ = std::min(*number, greatest_limit);
    }
    // Backwards, because add puts each name in front: with a limit of 4, entries 1 to 6 end as 1,
    // 2, 3, 4.
    std::for_each(section.rbegin(), section.rend(), [this](const ConfigEntry& entry) {
        if (entry.key != limit_key && !entry.value.empty()) add(std::string(bare_file_name(entry.value)));
    });
}

ConfigEntries RecentFiles::entries() const {
    ConfigEntries section{{std::string(limit_key), std::to_string(limit_)}};
    for (const std::string& name : names_) {
        // The limit entry comes first, so names count from 1, and one that does not fit leaves no
        // gap.
        const ConfigEntry entry{std::to_string(section.size()), name};
        if (entry.fits()) section.push_back(entry);
    }
    return section;
}

}  // namespace qv::painter
