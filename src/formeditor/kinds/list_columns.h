// The columns of a list box that shows a group of master fields. They are records without windows, which stand with
// the list box in a control group of their own, its anchor: first the anchor, then the list box, then the columns.
#pragma once

#include "formeditor/core/surface.h"

namespace qv::formeditor {

class ListColumns {
public:
    /// Of a list box in the open table, until that changes.
    ListColumns(Surface& surface, const StoredControl& list_box);

    /// Each column as its gap in blanks and its width in carets.
    std::string sample_line() const;

    /// Into the kind area and the caller's heap.
    FemStatus answer(const Call& call) const;
    /// Without a heap the columns stay as they are, unless there are to be none.
    FemStatus amend(const Call& call);
    FemStatus remove_with_anchor();

private:
    FemStatus anchor_to(const FsiName& group, bool rebind);
    FemStatus put(std::size_t index, const ListColumnRecord& wanted);
    Outcome<ListColumnRecord> record_of(const StoredControl& column) const;
    std::vector<StoreHandle> slots_from(std::size_t index) const;

    Surface& surface_;
    StoreHandle list_box_;
    StoreHandle anchor_;
    std::vector<StoredControl> columns_;
};

}  // namespace qv::formeditor
