#include "tools/macro/macro_file.h"

#include "interfaces/text.h"
#include "runtime/whole_files.h"

namespace qv::tools {

MacroFile::MacroFile(std::string_view text) {
    std::string* section = nullptr;
    for (const std::string_view padded : split_lines(text)) {
        const std::string_view line = trim_right(padded);
        if (line.starts_with('[') && line.ends_with(']')) {
            section = &sections_[to_upper(line.substr(1, line.size() - 2))];
        } else if (section) {
            section->append(line).push_back('\n');
        }
    }
}

std::optional<std::string> MacroFile::expand(std::string_view section, const MacroValues& values) const {
    const auto found = sections_.find(to_upper(section));
    if (found == sections_.end()) return std::nullopt;

    constexpr std::string_view opening = "${";
    std::string text;
    for (std::string_view rest = found->second;;) {
        const std::size_t open = rest.find(opening);
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) return text.append(rest);

        text += rest.substr(0, open);
        const auto value = values.find(to_upper(rest.substr(0, close).substr(open + opening.size())));
        if (value != values.end()) text += value->second;
        rest.remove_prefix(close + 1);
    }
}

}  // namespace qv::tools
