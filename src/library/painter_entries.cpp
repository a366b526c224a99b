/*
 * Enters the painter and its configuration service by name, and turns the painter's argument
 * block, words parted by NUL bytes, into a list of strings.
 */
#include "library/painter_entries.h"

#include "painter/picture/picparse.h"

namespace qv {
namespace {

std::vector<std::string> words_of(std::string_view text) {
    // Each pass drops a word and its NUL: of "ab", NUL, "c" it removes 3 bytes, then for "c" asks
    // for 2 but is held to the 1 left, as remove_prefix may not go past the end.
    std::vector<std::string> words;
    while (!text.empty()) text.remove_prefix(std::min(words.emplace_back(before_nul(text)).size() + 1, text.size()));
    return words;
}

}  // namespace

void add_painter_entries(ProgramTable& programs, Loadable<VxConfig>& config, Loadable<Painter>& painter) {
    const auto configure = [&](const ConfigFunction& function, ConfigStatus& status, const ConfigKey& section,
                               Bytes value,
                               const ConfigFileName& file) { status = config->call(function, section, value, file); };
    const auto paint = [&](ConstBytes arguments, Bytes exit_status) {
        const Native<std::int32_t> status = painter->run(words_of(as_text(arguments))) ? EXIT_SUCCESS : EXIT_FAILURE;
        copy_padded(bytes_of(status), exit_status);
    };

    programs.add("vxconfig", entry(configure), config.canceller());
    programs.add("qvpaint", entry(paint), painter.canceller());
    programs.add("PNT-TOOLS-LOAD-DLL", entry([&] { painter->load_tools_library(); }));
    programs.add("PNT-EXPORT-LOAD-DLL", entry([&] { painter->load_export_library(); }));
    programs.add("picparse", entry(picparse));
    // These names get an entry that does nothing, so calling one finds a program.
    for (const std::string_view library : Painter::library_names()) programs.add(library, entry([] {}));
}

}  // namespace qv
