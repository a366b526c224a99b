/*
 * Walks the selection's heap entry by entry, passing over those without a window, and counts the
 * rest and the drawn texts among them; a failed read ends the count with what it has.
 */
#include "painter/selection/selection_members.h"

#include "interfaces/fem_records.h"

namespace qv::painter {

SelectionMembers count_members(HeapService& heaps, const SelectionHeaps& selection) {
    SelectionMembers counted;
    for (std::size_t i = 0; i < selection.member_count; ++i) {
        SelectionEntry member;
        if (!heaps.read(selection.members, i * sizeof member, bytes_of(member))) break;
        if (member.window == GuiHandle::none) continue;
        ++counted.members;
        if (member.kind == SelectionEntry::drawn_text) ++counted.drawn_texts;
    }
    return counted;
}

}  // namespace qv::painter
