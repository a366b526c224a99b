/*
 * Gathers the trimmed tab texts of live pages that show text, then counts up to the first "Page n"
 * not among them.
 */
#include "interfaces/fem_records.h"

#include <set>

namespace qv {

std::string free_tab_text(std::span<const NotebookPageRecord> pages) {
    std::set<std::string, std::less<>> taken;
    for (const NotebookPageRecord& page : pages) {
        if (!is_deleted(page) && !page.flags.has(PageFlag::bitmap_tab)) {
            taken.emplace(trim_right(before_nul(page.tab_text.first(page.tab_length))));
        }
    }
    // Must end: k taken texts cannot block all of the first k + 1 numbers.
    for (std::size_t number = 1;; ++number) {
        std::string text = "Page " + std::to_string(number);
        if (!taken.contains(text)) return text;
    }
}

}  // namespace qv
