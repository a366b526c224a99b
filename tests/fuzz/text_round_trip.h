// What every text form that an export writes must do: import into an empty screenset and export again with every
// line that it had, and with the same text once more after that.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "support/test_screenset.h"
#include "tools/exchange/text_export.h"
#include "tools/exchange/text_import.h"

namespace qv::test {

inline void expect(bool condition) {
    if (!condition) std::abort();
}

/// Imported into an empty screenset and exported again.
inline std::string exported_again(const std::string& text) {
    TestScreenset fresh;
    Loadable<Database>& database = fresh.library.database();
    expect(static_cast<bool>(tools::import_screenset(database, text)));
    const auto exported = tools::export_screenset(database);
    expect(static_cast<bool>(exported));
    return exported->text;
}

inline std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

inline void expect_round_trip(const std::string& exported) {
    const std::string again = exported_again(exported);
    const std::vector<std::string_view> kept = lines_of(again);
    for (const std::string_view line : lines_of(exported)) expect(std::ranges::find(kept, line) != kept.end());
    expect(exported_again(again) == again);
}

}  // namespace qv::test
