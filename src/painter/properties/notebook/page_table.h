// The pages of a notebook while they are edited as a list. A deleted page keeps its record, with a mark, so that the
// form editor can be told; positions count from 1 and pass over such records.
#pragma once

#include <vector>

#include "interfaces/fem_records.h"

namespace qv::painter {

class PageTable {
public:
    PageTable() = default;
    explicit PageTable(const std::vector<NotebookPageRecord>& stored);

    std::size_t size() const;
    bool has(std::size_t position) const { return position >= 1 && position <= size(); }
    NotebookPageRecord& operator[](std::size_t position) { return entries_[index_of(position)].record; }
    std::vector<NotebookPageRecord> records() const;

    void add(const NotebookPageRecord& page) { entries_.push_back({page, {}}); }
    void remove(std::size_t position) { (*this)[position].flags = PageFlag::delete_mark; }
    /// In front of the page at `target`, which may be one past the last. Gives the page's new position.
    std::size_t move(std::size_t source, std::size_t target);

    /// Whether a page other than the one at `position` has the name; 0 excepts none.
    bool bears(std::string_view name, std::size_t position = 0) const;
    /// Whether the page at `position` may take a name that the screenset holds: its own, or a deleted page's.
    bool frees(std::string_view name, std::size_t position) const;

private:
    struct Entry {
        NotebookPageRecord record;
        Text<30> stored_name;
    };

    /// Past the end for a position that no page has.
    std::size_t index_of(std::size_t position) const;

    std::vector<Entry> entries_;
};

}  // namespace qv::painter
