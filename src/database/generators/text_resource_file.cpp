/*
 * Writes the screenset's texts as a message catalogue and then notes in the header that this was
 * done. write_text_resource_file loads the header, builds the file's path from the identifier,
 * collects the texts and writes what catalogue_of makes of them. The collection's own failure is
 * reported only after the file is written.
 */
#include "database/generators/text_resource_file.h"

#include "database/generators/generated_file.h"
#include "database/generators/text_collector.h"
#include "database/header/stored_header.h"

namespace qv::database {
namespace {

/// With these in it, an identifier from a loaded screenset could lead to a file in another folder.
constexpr std::string_view path_characters = "/\\:;$\"";

// A line feed becomes the two characters \n, and quotes and backslashes get a backslash in front,
// so each text stays on one line. The result for 5" is "5\"".
std::string in_quotes(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\n' || c == '"' || c == '\\') quoted += '\\';
        quoted += c == '\n' ? 'n' : c;
    }
    return quoted + '"';
}

std::string lines_of(const ScreensetTexts::Set& set) {
    constexpr std::size_t number_columns = 6;
    std::string lines;
    for (const auto& [number, text] : set) {
        if (number == 0) continue;
        std::string label = std::to_string(number);
        // Numbers have at most five digits, so six columns leave at least one space before the
        // quoted text.
        label.resize(number_columns, ' ');
        lines += label + in_quotes(text) + '\n';
    }
    return lines;
}

std::string catalogue_of(const ScreensetTexts& texts, const HeaderImage& header, const std::string& path) {
    const std::string rule = "$ " + std::string(35, '*') + '\n';
    std::string text = "$quote \"\n" + rule;
    text += "$ * Text resource file for " + header.record().screenset_id.str() + '\n' + rule + '\n';
    text += "$ *  SCREENSET LNG FILE : " + path + '\n';
    text += "$ *  BASE LIBRARY NAME  : " + header.text(HeaderText::base_library).value_or("") + "XX.LBR\n";
    text += "\n$set 1\n\n" + lines_of(texts.first);
    // The second set's heading is left out when no message box or page supplied a text.
    if (!texts.second.empty()) text += "\n$\n$set 2\n$\n\n" + lines_of(texts.second);
    return text;
}

}  // namespace

DbOutcome write_text_resource_file(Runtime& runtime, StoreClient& store, Progress& progress,
                                   std::string_view screenset_name) {
    StoredHeader stored(store);
    const auto header = stored.load();
    if (!header) return header.error();
    DbHeadRecord record = header->record();

    const std::string_view id = before_nul(record.screenset_id.padded());
    // The identifier is padded, so the name ends at the first space: "ORDERS  " gives "ORDERS".
    // Without a space, substr takes the whole identifier.
    const std::string base(id.substr(0, id.find(' ')));
    if (base.empty() || base.find_first_of(path_characters) != std::string::npos) {
        return DbFailure{DbError::bad_text_resource_name};
    }
    const std::string directory = FileNameParts::split(bare_file_name(screenset_name)).directory;
    const auto path = generated_path(runtime.file_names, {directory, base, "NLS"});
    if (!path) return path.error();

    // Texts that could be read are written even when a damaged one stops the collection: a file from before would
    // stand beside a screenset whose texts are not those any more.
    const CollectedTexts collected = collect_texts(store, runtime.programs, progress);
    progress.begin(Task::writing_texts, *path);
    if (auto written = write_generated_file(runtime.files, *path, catalogue_of(collected.texts, *header, *path));
        !written) {
        return written;
    }
    if (!collected.outcome) return collected.outcome;
    // Reached only after a complete collection and a successful write; otherwise the stored flag
    // keeps its value. The write loads the header again and retains the number map stored there.
    record.texts_written = 1;
    return stored.write(record);
}

}  // namespace qv::database
