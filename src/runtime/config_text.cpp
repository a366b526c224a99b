/*
 * Reads and rewrites the sections of a text made of headings in brackets, comments, blank lines
 * and entries. `body_of` finds a section as offsets into `text_`, and the readers step through it
 * with `entry_from` and `after_line`. `replace` builds a new body beside the old one and puts it
 * in only when the two differ. Offsets and views into `text_` hold only until the text changes, so
 * the heading is added before the body is located.
 */
#include "runtime/config_text.h"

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

// A tab no further along than `key_width` ends the key, and the blanks and tabs after it are
// skipped. Otherwise the key is a column of fixed width and the value starts right behind it, or
// is empty when the line is shorter.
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
    // The key is padded to its full width so that `entry_of` finds the value by column.
    std::string line = std::string(entry.key.padded()).append(entry.value.view());
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return std::string(trim_right(line));
}

/// Where the blank lines at the end of `text` begin; each line of it ends with a line break.
std::size_t before_trailing_blank_lines(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0) {
        // The search starts at `end - 2` to pass over the break that ends the line itself; for
        // "a\n\n\n" the result is 2, just after the first line.
        const std::size_t previous = end >= 2 ? text.rfind('\n', end - 2) : std::string_view::npos;
        const std::size_t start = previous == std::string_view::npos ? 0 : previous + 1;
        if (!trim(text.substr(start, end - 1 - start)).empty()) break;
        end = start;
    }
    return end;
}

}  // namespace

std::string_view ConfigText::line_at(std::size_t offset) const {
    const std::string_view rest = std::string_view(text_).substr(offset);
    std::string_view line = rest.substr(0, rest.find('\n'));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

std::size_t ConfigText::after_line(std::size_t offset) const {
    const std::size_t end = text_.find('\n', offset);
    return end == std::string::npos ? text_.size() : end + 1;
}

ConfigText::Body ConfigText::body_of(std::string_view section) const {
    std::size_t offset = 0;
    for (; offset < text_.size(); offset = after_line(offset)) {
        const auto name = heading_of(line_at(offset));
        if (name && equal_ignoring_case(*name, section)) break;
    }
    if (offset >= text_.size()) return {text_.size(), text_.size()};
    const std::size_t first = after_line(offset);
    std::size_t end = first;
    while (end < text_.size() && !heading_of(line_at(end))) end = after_line(end);
    return {first, end};
}

std::optional<std::size_t> ConfigText::entry_from(std::size_t offset, const Body& body) const {
    for (; offset < body.end; offset = after_line(offset)) {
        if (is_entry(line_at(offset))) return offset;
    }
    return std::nullopt;
}

ConfigValue ConfigText::entry_at(std::size_t offset) const {
    return entry_of(line_at(offset));
}

std::size_t ConfigText::entry_count(std::string_view section) const {
    const Body body = body_of(section);
    std::size_t count = 0;
    for (auto entry = entry_from(body.first, body); entry; entry = entry_from(after_line(*entry), body)) ++count;
    return count;
}

std::vector<ConfigValue> ConfigText::entries(std::string_view section) const {
    const Body body = body_of(section);
    std::vector<ConfigValue> found;
    for (auto entry = entry_from(body.first, body); entry; entry = entry_from(after_line(*entry), body)) {
        found.push_back(entry_at(*entry));
    }
    return found;
}

bool ConfigText::replace(std::string_view section, std::size_t kept, std::span<const ConfigListEntry> list) {
    // Taken before the heading is added, so that a new heading counts as a change even with an
    // empty list.
    const std::size_t size_before = text_.size();
    add_heading(section);
    const Body body = body_of(section);
    const auto listed = [&](std::string_view line) {
        return std::ranges::any_of(list, [key = entry_of(line).key](const auto& entry) { return entry.key == key; });
    };

    // The list takes the place of the first entry that goes after the last one that stays, below its comments.
    std::string written;
    std::optional<std::size_t> place;
    // Counts dropped entries too, so `kept` refers to the section as it was. With `kept` 2,
    // entries A, B, C and a new A in the list, the old A marks a place, B stays and clears it, and
    // C marks the next one: the result is B, then the new A.
    std::size_t entries_seen = 0;
    for (std::size_t offset = body.first; offset < body.end; offset = after_line(offset)) {
        const std::string_view line = line_at(offset);
        if (!is_entry(line)) {
            // Lines go back with a plain "\n", so a section whose lines ended in CR LF is
            // rewritten even if its entries stay the same.
            written.append(line).push_back('\n');
        } else if (entries_seen++ < kept && !listed(line)) {
            written.append(line).push_back('\n');
            place.reset();
        } else if (!place) {
            place = written.size();
        }
    }
    // With no place marked, the list goes below the last line that has text, and the blank lines
    // before the next heading stay.
    if (!place) place = before_trailing_blank_lines(written);
    std::string lines;
    for (const ConfigListEntry& entry : list) lines.append(line_of(entry)).push_back('\n');
    written.insert(*place, lines);

    const std::string_view old_body = std::string_view(text_).substr(body.first, body.end - body.first);
    const bool changed = text_.size() != size_before || old_body != written;
    if (old_body != written) text_.replace(body.first, body.end - body.first, written);
    return changed;
}

void ConfigText::add_heading(std::string_view section) {
    for (std::size_t offset = 0; offset < text_.size(); offset = after_line(offset)) {
        const auto name = heading_of(line_at(offset));
        if (name && equal_ignoring_case(*name, section)) return;
    }
    // An unfinished last line is ended first, or the heading would run on from it: with the
    // section "s", "a" becomes "a\n\n[s]\n".
    if (!text_.empty() && !text_.ends_with('\n')) text_.push_back('\n');
    // A blank line between the last section and the new one, unless the text ends with one.
    if (!text_.empty() && !text_.ends_with("\n\n") && text_ != "\n") text_.push_back('\n');
    text_.append("[").append(section).append("]\n");
}

}  // namespace qv
