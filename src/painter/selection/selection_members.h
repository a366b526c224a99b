// What a selection of several objects holds, as the form editor lists its members in a heap.
#pragma once

#include "painter/state/current_object.h"
#include "runtime/heap_service.h"

namespace qv::painter {

struct SelectionMembers {
    std::size_t members = 0;
    std::size_t drawn_texts = 0;

    /// Drawn texts belong to their window, and the text form carries only controls: such a selection has nothing
    /// to copy.
    bool texts_alone() const { return drawn_texts > 0 && drawn_texts == members; }
};

/// Members that have left the selection are not counted.
SelectionMembers count_members(HeapService& heaps, const SelectionHeaps& selection);

}  // namespace qv::painter
