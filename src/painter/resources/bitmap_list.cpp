/*
 * Finds, checks and rewrites the bitmap lines that stand under one platform's heading in an icon
 * file. It works on text in memory: callers pass the file's contents with a heading from
 * `bitmap_section`, and write back what `with_bitmaps` returns. A section runs from its heading to
 * the next line that starts with `[`, or to the end of the text.
 */
#include "painter/resources/bitmap_list.h"

#include "interfaces/os_description.h"
#include "interfaces/text.h"
#include "runtime/whole_files.h"

namespace qv::painter {
namespace {

using Lines = std::vector<std::string_view>;
using SectionName = Text<15>;
using BitmapName = Text<32>;

Lines::const_iterator find_section(const Lines& lines, std::string_view section) {
    return std::ranges::find_if(lines, [&](std::string_view line) { return SectionName(line) == section; });
}

bool begins_section(std::string_view line) {
    return line.starts_with('[');
}

// Without a blank or colon, `npos` loses to the width and the name is the first 32 characters at
// most. An indented line gives an empty name.
std::string_view name_in(std::string_view line) {
    return line.substr(0, std::min(line.find_first_of(" :"), BitmapName::width));
}

}  // namespace

std::string BitmapEntry::line() const {
    return std::string(BitmapName(name).padded()) + ": " + file;
}

std::string_view bitmap_section(std::uint16_t os_code) {
    switch (static_cast<OsType>(os_code)) {
    case OsType::os2:
    case OsType::os2_32_bit: return "[pm-bitmaps]";
    case OsType::unix_system:
    case OsType::unix_variant: return "[motif-bitmaps]";
    default: return "[win-bitmaps]";
    }
}

bool is_icon_list(std::string_view file) {
    return std::ranges::all_of(split_lines(file), [](std::string_view line) {
        line = trim(line);
        // `logo : a.bmp` leaves `: a.bmp` and passes; `hello world` leaves `world`, which fails
        // the whole file.
        const std::string_view after_name = trim(line.substr(std::min(line.find_first_of(" :"), line.size())));
        return line.empty() || line.starts_with(';') || begins_section(line) || after_name.starts_with(':');
    });
}

std::vector<std::string> listed_bitmaps(std::string_view icon_file, std::string_view section) {
    const Lines lines = split_lines(icon_file);
    auto line = find_section(lines, section);
    std::vector<std::string> names;
    // The step before the test skips the heading. If the section is missing, `line` is already at
    // the end and must not be advanced.
    while (line != lines.end() && ++line != lines.end() && !begins_section(*line)) {
        if (!line->starts_with(';') && !name_in(*line).empty()) names.emplace_back(name_in(*line));
    }
    return names;
}

std::string with_bitmaps(std::string_view icon_file, std::string_view section,
                         const std::vector<BitmapEntry>& entries) {
    Lines lines = split_lines(icon_file);
    if (find_section(lines, section) == lines.end()) lines.push_back(section);
    // Searched again because `push_back` may have moved the lines. The heading now exists, so
    // `head + 1` is valid.
    const auto head = find_section(lines, section);
    const auto end = std::find_if(head + 1, lines.cend(), begins_section);
    const auto is_replaced = [&](std::string_view line) {
        return std::ranges::any_of(
            entries, [&](const BitmapEntry& entry) { return equal_ignoring_case(entry.name, name_in(line)); });
    };

    // A single CRLF anywhere selects CRLF for the lines written; an empty file gets LF.
    const std::string_view line_end = icon_file.find("\r\n") == std::string_view::npos ? "\n" : "\r\n";
    std::string text;
    for (auto line = lines.cbegin(); line != lines.cend(); ++line) {
        // An old `Logo: a.bmp` goes when `logo` is entered, but the same name in another section
        // stays.
        if (line > head && line < end && is_replaced(*line)) continue;
        text.append(*line).append(line_end);
        if (line != head) continue;
        for (const BitmapEntry& entry : entries) text.append(entry.line()).append(line_end);
    }
    return text;
}

}  // namespace qv::painter
