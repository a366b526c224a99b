/*
 * Turns the list of help pages into HelpPage records, in the order of the list; a list that cannot
 * be read gives no pages.
 */
#include "desktop/help/help_pages.h"

#include <sstream>

#include "runtime/whole_files.h"

namespace qv::desktop {

std::vector<HelpPage> read_help_pages(Runtime& runtime) {
    const std::string directory = "$QVGDIR/help/";
    const auto list =
        read_file(runtime.files, runtime.file_names.locate(directory + "pages.txt").value_or("")).value_or({});

    std::vector<HelpPage> pages;
    for (const std::string_view line : split_lines(as_text(list))) {
        // Only the first colon divides: `a.htm 0 7: Keys: all` gives the file a.htm, topics 0 and
        // 7, and the title `Keys: all`.
        const std::size_t colon = line.find(':');
        if (line.starts_with('#') || colon == std::string_view::npos) continue;

        HelpPage page{.title = std::string(trim(line.substr(colon + 1)))};
        std::istringstream words{std::string(line.substr(0, colon))};
        words >> page.file_name;
        page.file_name.insert(0, directory);
        for (std::uint32_t topic = 0; words >> topic;) page.topics.push_back(topic);
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace qv::desktop
