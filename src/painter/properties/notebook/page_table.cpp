/*
 * Keeps the records in list order together with the name each page had when it was read. Every
 * lookup by position goes through one search that skips deleted records.
 */
#include "painter/properties/notebook/page_table.h"

namespace qv::painter {

PageTable::PageTable(const std::vector<NotebookPageRecord>& stored) {
    for (const NotebookPageRecord& page : stored) entries_.push_back({page, page.name});
}

std::size_t PageTable::size() const {
    return entries_.size() - static_cast<std::size_t>(std::ranges::count_if(entries_, is_deleted, &Entry::record));
}

std::vector<NotebookPageRecord> PageTable::records() const {
    std::vector<NotebookPageRecord> records;
    for (const Entry& entry : entries_) records.push_back(entry.record);
    return records;
}

std::size_t PageTable::move(std::size_t source, std::size_t target) {
    const auto at = [this](std::size_t position) {
        return entries_.begin() + static_cast<std::ptrdiff_t>(index_of(position));
    };
    // Taking the page out moves later ones up by one: in A B C D, moving 2 in front of 4 gives
    // position 3 and A C B D.
    const std::size_t position = target > source ? target - 1 : target;
    const Entry moved = *at(source);
    entries_.erase(at(source));
    entries_.insert(at(position), moved);
    return position;
}

bool PageTable::bears(std::string_view name, std::size_t position) const {
    const std::size_t own = index_of(position);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (i != own && !is_deleted(entries_[i].record) && entries_[i].record.name == name) return true;
    }
    return false;
}

bool PageTable::frees(std::string_view name, std::size_t position) const {
    // Position 0 gives an index past the end, which equals no entry, so a new page has no name of
    // its own to keep.
    const std::size_t own = index_of(position);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].stored_name == name) return i == own || is_deleted(entries_[i].record);
    }
    return false;
}

// With A, a deleted B and C, position 2 skips B and gives index 2.
std::size_t PageTable::index_of(std::size_t position) const {
    for (std::size_t i = 0; position != 0 && i < entries_.size(); ++i) {
        if (!is_deleted(entries_[i].record) && --position == 0) return i;
    }
    return entries_.size();
}

}  // namespace qv::painter
