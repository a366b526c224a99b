// A configuration file as text: "[SECTION]" lines, entries with their value from column 32 or after a tab, and
// comments that begin with "#" or ";". Whatever is not replaced is kept exactly as it was written.
#pragma once

#include <string>
#include <vector>

#include "interfaces/config_call.h"

namespace qv {

class ConfigText {
public:
    ConfigText() = default;
    explicit ConfigText(std::string_view text);

    /// Section names ignore case.
    std::vector<ConfigValue> entries(std::string_view section) const;

    /// Keeps the section's first `kept` entries, less those whose key the list has, and puts the list after them.
    void replace(std::string_view section, std::size_t kept, std::span<const ConfigListEntry> list);

    std::string str() const;

private:
    using Lines = std::vector<std::string>;

    /// The indexes of the lines after the section's heading; both are the number of lines when there is none.
    std::pair<std::size_t, std::size_t> body_of(std::string_view section) const;
    void add_heading(std::string_view section);

    Lines lines_;
};

}  // namespace qv
