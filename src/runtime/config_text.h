// A configuration file as text: "[SECTION]" lines, entries with their value from column 32 or after a tab, and
// comments that begin with "#" or ";". Whatever is not replaced is kept exactly as it was written. The text is held
// once, as it was read, and its lines are found as they are asked for, so that a long file costs little more than
// its own size.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interfaces/config_call.h"

namespace qv {

class ConfigText {
public:
    /// Where a section's entries stand: from the line after its heading to the next heading, as offsets in the text.
    struct Body {
        std::size_t first = 0;
        std::size_t end = 0;
    };

    ConfigText() = default;
    explicit ConfigText(std::string text) : text_(std::move(text)) {}

    /// Section names ignore case. Empty at the end of the text when there is no such section.
    Body body_of(std::string_view section) const;
    /// The offset of the first entry's line at or after `offset` in the body; nothing when none is left.
    std::optional<std::size_t> entry_from(std::size_t offset, const Body& body) const;
    /// The offset of the line after the one at `offset`.
    std::size_t after_line(std::size_t offset) const;
    /// The entry on the line at `offset`.
    ConfigValue entry_at(std::size_t offset) const;
    std::size_t entry_count(std::string_view section) const;

    /// All the section's entries, in order.
    std::vector<ConfigValue> entries(std::string_view section) const;

    /// Keeps the section's first `kept` entries, less those whose key the list has, and puts the list after them.
    /// Says whether the text changed.
    bool replace(std::string_view section, std::size_t kept, std::span<const ConfigListEntry> list);

    const std::string& str() const { return text_; }

private:
    std::string_view line_at(std::size_t offset) const;
    void add_heading(std::string_view section);

    std::string text_;
};

}  // namespace qv
