#include "runtime/config_text.h"

#include <optional>

#include "runtime/whole_files.h"

namespace qv {
namespace {

constexpr std::size_t key_width = decltype(ConfigValue::key)::width;

std::optional<std::string_view> heading_of(std::string_view line) {
    line = trim(line);
    if (!line.starts_with('[') || !line.ends_with(']')) return std::nullopt;
    return trim(line.substr(1, line.size() - 2));
}

bool is_entry(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] != '#' && line[first] != ';';
}

ConfigValue entry_of(std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab <= key_width) {
        const std::size_t value = std::min(line.find_first_not_of(" \t", tab), line.size());
        return {.key = line.substr(0, tab), .value = line.substr(value)};
    }
    return {.key = line, .value = line.substr(std::min(key_width, line.size()))};
}

/// A line break in a value would smuggle in a line of its own.
std::string line_of(const ConfigListEntry& entry) {
    std::string line = std::string(entry.key.padded()).append(entry.value.view());
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return std::string(trim_right(line));
}

}  // namespace

ConfigText::ConfigText(std::string_view text) {
    for (const std::string_view line : split_lines(text)) lines_.emplace_back(line);
}

std::vector<ConfigValue> ConfigText::entries(std::string_view section) const {
    std::vector<ConfigValue> found;
    const auto [first, end] = body_of(section);
    for (std::size_t i = first; i < end; ++i) {
        if (is_entry(lines_[i])) found.push_back(entry_of(lines_[i]));
    }
    return found;
}

void ConfigText::replace(std::string_view section, std::size_t kept, std::span<const ConfigListEntry> list) {
    add_heading(section);
    const auto [first, end] = body_of(section);
    const auto listed = [&](const std::string& line) {
        return std::ranges::any_of(list, [key = entry_of(line).key](const auto& entry) { return entry.key == key; });
    };

    // The list takes the place of the first entry that goes after the last one that stays, below its comments.
    Lines body;
    std::optional<std::size_t> place;
    std::size_t entries_seen = 0;
    for (std::size_t i = first; i < end; ++i) {
        if (!is_entry(lines_[i])) {
            body.push_back(lines_[i]);
        } else if (entries_seen++ < kept && !listed(lines_[i])) {
            body.push_back(lines_[i]);
            place.reset();
        } else if (!place) {
            place = body.size();
        }
    }
    if (!place) {
        place = body.size();
        while (*place > 0 && trim(body[*place - 1]).empty()) --*place;
    }
    for (const ConfigListEntry& entry : list) body.insert(body.begin() + (*place)++, line_of(entry));

    lines_.insert(lines_.erase(lines_.begin() + first, lines_.begin() + end), body.begin(), body.end());
}

std::string ConfigText::str() const {
    std::string text;
    for (const std::string& line : lines_) text.append(line).push_back('\n');
    return text;
}

std::pair<std::size_t, std::size_t> ConfigText::body_of(std::string_view section) const {
    const auto heading = std::ranges::find_if(lines_, [&](const std::string& line) {
        const auto name = heading_of(line);
        return name && equal_ignoring_case(*name, section);
    });
    if (heading == lines_.end()) return {lines_.size(), lines_.size()};
    const auto end = std::find_if(heading + 1, lines_.end(), [](const auto& line) { return heading_of(line); });
    return {heading + 1 - lines_.begin(), end - lines_.begin()};
}

void ConfigText::add_heading(std::string_view section) {
    const auto is_it = [&](const std::string& line) {
        return equal_ignoring_case(heading_of(line).value_or(""), section);
    };
    if (std::ranges::any_of(lines_, is_it)) return;
    if (!lines_.empty() && !lines_.back().empty()) lines_.emplace_back();
    lines_.push_back('[' + std::string(section) + ']');
}

}  // namespace qv
