// A file of named sections of text. A line "[NAME]" begins a section, and "${key}" in it stands for a value. What
// comes before the first section is a comment. Names and keys ignore case.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qv::tools {

/// By their keys in upper case.
using MacroValues = std::map<std::string, std::string>;

class MacroFile {
public:
    MacroFile() = default;
    explicit MacroFile(std::string_view text);

    /// The section's lines, in which a key without a value leaves nothing. Nothing when there is no such section.
    std::optional<std::string> expand(std::string_view section, const MacroValues& values) const;

private:
    std::map<std::string, std::string> sections_;
};

}  // namespace qv::tools
