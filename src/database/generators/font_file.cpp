/*
 * Turns the screenset's named font styles into text and appends it to a font definition file.
 * `sections_of` groups the records by platform, `font_file_path` derives the target from the font
 * resource file or the screenset, and `append_to_file` writes old and new text together. The text
 * and the path are settled and the folder rule is checked before the file is touched.
 */
#include "database/generators/font_file.h"

#include <map>

#include "database/generators/generated_file.h"
#include "database/header/stored_header.h"
#include "database/image/table_sections.h"
#include "runtime/whole_files.h"

namespace qv::database {
namespace {

constexpr std::string_view extension = "dft";

struct PlatformSection {
    std::uint8_t first_code;
    std::uint8_t last_code;
    std::uint8_t listed_code;
    std::string_view line;
};

/// In the order in which they are written. A style makes the first section that has its code appear, and is listed
/// in it only when its code is the section's own.
constexpr PlatformSection platform_sections[] = {
    {0, 0, 0, "[OS2]"},          {1, 4, 1, "[DOS]"},      {5, 5, 5, "[WINDOWS]"},    {128, 129, 128, "[UNIX]"},
    {130, 130, 130, "[OS2-32]"}, {131, 131, 131, "[NT]"}, {0, 255, 15, "[UNKNOWN]"},
};

constexpr std::pair<std::uint32_t, std::string_view> attribute_keywords[] = {
    {0x1, "BITMAPPED"},
    {0x2, "VECTOR"},
    {0x4, "MONOSPACED"},
    {0x8, "PROPORTIONAL"},
    {0x10, "SERIFED"},
    {0x20, "SANS-SERIFED"},
    {0x100, "BOLD"},
    {0x200, "ITALIC"},
    {0x400, "UNDERLINE"},
    {0x800, "OUTLINE"},
    {0x1000, "SHADOW"},
    {0x10000, "SYSTEM-PROPORTIONAL"},
    {0x20000, "SYSTEM-MONOSPACED"},
};

// Takes the first section whose range has the code. The last row covers 0 to 255, so the result is
// never null; it must stay last, or it would hide the rows behind it.
const PlatformSection* section_of(const DbFontRecord& style) {
    return std::ranges::find_if(platform_sections, [&](const PlatformSection& section) {
        return style.platform >= section.first_code && style.platform <= section.last_code;
    });
}

std::string record_of(const StoredFont& style) {
    // The style name ends at its first space, so "Body Text" is written as "Body".
    const std::string_view name = style.record.style_name.view();
    std::string attributes;
    for (const auto& [bit, keyword] : attribute_keywords) {
        // The first keyword follows a space and the others a comma: 0x101 gives " BITMAPPED,BOLD".
        if ((style.record.attributes & bit) != 0) attributes.append(attributes.empty() ? " " : ",").append(keyword);
    }
    return "FONT-RECORD STYLENAME " + std::string(name.substr(0, name.find(' '))) + "\n   TYPEFACE \"" + style.face +
           "\"\n   POINTSIZE " + std::to_string(style.record.point_size) + "\n   ATTRIBUTES" + attributes +
           "\nEND-RECORD\n";
}

/// Empty when no style has a name.
std::string sections_of(std::span<const StoredFont> styles) {
    // The keys point into `platform_sections`, so going through the map gives the sections in the
    // order of that table.
    std::map<const PlatformSection*, std::string> records;
    for (const StoredFont& style : styles) {
        if (style.record.style_name.blank()) continue;
        const PlatformSection* section = section_of(style.record);
        // The lookup creates the section even if no record follows. A style with code 3 makes
        // "[DOS]" appear but is not listed there, because that section lists code 1.
        std::string& lines = records[section];
        if (style.record.platform == section->listed_code) lines += record_of(style);
    }
    std::string text;
    for (const auto& [section, lines] : records) text.append(section->line).append("\n").append(lines);
    return text;
}

DbOutcome append_to_file(FileSystem& files, const std::string& path, const std::string& text) {
    const auto old = read_file(files, path);
    // A file that does not exist yet counts as empty. Any other read failure must stop here, or
    // the old content would be replaced by the new text alone.
    if (!old && old.error() != FileStatus::not_found) return file_failure(FsiStatus::file_open, path);
    return write_generated_file(files, path, old ? std::string(as_text(*old)) + text : text);
}

}  // namespace

DbOutcome write_font_file(Runtime& runtime, StoreClient& store, std::string_view screenset_name) {
    // A header that cannot be loaded, or that has no such text, is treated like a blank name, and
    // the file then takes its name from the screenset.
    const std::string own_name = StoredHeader(store).load().value_or({}).text(HeaderText::font_file).value_or("");
    return write_font_file(runtime, store, screenset_name, own_name);
}

DbOutcome write_font_file(Runtime& runtime, StoreClient& store, std::string_view screenset_name,
                          std::string_view own_name) {
    const auto styles = font_styles(store);
    if (!styles) return styles.error();
    std::string text = sections_of(*styles);
    if (text.empty()) return DbFailure{DbError::no_named_font_style};

    // The line goes before all sections. Its leading line break keeps it apart from text that the
    // file already holds.
    if (!own_name.empty()) text.insert(0, "\nFILENAME " + std::string(trim_right(own_name)) + '\n');

    const auto path = font_file_path(runtime.file_names, screenset_name, own_name);
    if (!path) return path.error();
    // Judged by the very name that is written through: a ".." after a link steps back from where the link led.
    const std::string reached = runtime.file_names.reached(*path);
    // Either condition is enough: the path lies in the screenset's folder, or the person has
    // agreed to the reached path. The failure carries that same reached path, so it names exactly
    // what was asked about.
    if (!runtime.file_names.in_folder_of(screenset_name, *path) && !runtime.agreed_writes.agreed(reached)) {
        return DbFailure{.code = DbError::font_file_outside_folder, .name = reached};
    }
    return append_to_file(runtime.files, *path, text);
}

DbResult<std::string> font_file_path(const FileNames& names, std::string_view screenset_name,
                                     std::string_view stored_name) {
    // Without a stored name the screenset's bare file name is the source; otherwise the stored
    // name is taken relative to the screenset.
    const std::string source =
        stored_name.empty() ? std::string(bare_file_name(screenset_name)) : names.beside(screenset_name, stored_name);
    auto parts = FileNameParts::split(source);
    // Only the generated file's own spelling is refused: "fonts.DFT" is another file, beside which "fonts.dft" goes.
    if (parts.extension == extension) {
        return DbFailure{.code = DbError::font_file_is_source, .name = parts.base + '.' + parts.extension};
    }
    // Replaces whatever extension the source had: "fonts.fon" leads to "fonts.dft".
    parts.extension = extension;
    return generated_path(names, parts);
}

}  // namespace qv::database
