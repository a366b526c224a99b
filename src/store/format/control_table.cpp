/*
 * Keeps an object's controls in an array of slots that are linked by number, counted from 1, with
 * 0 for none. Live slots form a doubly linked chain from `first`, and free ones a single chain
 * from `first_free`. Removing a slot in the middle leaves the other numbers as they are; only
 * `squeeze` renumbers. Moving and removing rest on `unlink` and `link`, which treat a run of slots
 * as one piece. A table taken from an image has unchecked links until `is_consistent` has approved
 * them.
 */
#include "store/format/control_table.h"

#include "store/format/refusal.h"

namespace qv::store {

ControlTable ControlTable::from_image(ConstBytes image) {
    ControlTable table;
    table.head_ = load_padded<ControlTableHead>(image);
    const std::size_t length = table.head_.count * sizeof(ControlSlot);
    // Count and length are tested before any slot is read from the image. The links are not looked
    // at here.
    require(table.head_.count <= ControlTableHead::most_slots && fits(image.size(), sizeof(ControlTableHead), length),
            FsiStatus::read_heap);

    const auto* slots = reinterpret_cast<const ControlSlot*>(image.data() + sizeof(ControlTableHead));
    table.slots_.assign(slots, slots + table.head_.count);
    return table;
}

ByteBuffer ControlTable::image() const {
    ControlTableHead head = head_;
    // The count in the head is not kept up by `add` and `remove`, so it is set from the slots.
    head.count = count();

    ByteBuffer image;
    image.reserve(sizeof head + count() * sizeof(ControlSlot));
    append_record(image, head);
    for (const ControlSlot& slot : slots_) append_record(image, slot);
    return image;
}

bool ControlTable::is_consistent() const {
    SlotNumber reached = 0;
    // A loop would enter some slot from two sides, and one of them would disagree with its link back.
    for (SlotNumber number = head_.first, previous = 0; number != 0; ++reached) {
        if (!is_live(number)) return false;
        const ControlSlot& slot = slots_[number - 1];
        if (slot.previous != previous || (slot.parent != 0 && !is_live(slot.parent))) return false;
        previous = number;
        number = slot.next;
    }
    for (SlotNumber number = head_.first_free; number != 0; number = slots_[number - 1].next) {
        // Counting on from the live chain bounds this walk: a loop among the free slots soon
        // exceeds the number of slots.
        if (number > count() || is_live(number) || ++reached > count()) return false;
    }
    // Every slot must be on one of the chains. With three slots, two live and one free make 3,
    // while a stray slot would leave 2.
    return reached == count();
}

SlotNumber ControlTable::last() const {
    for (SlotNumber number = 1; number <= count(); ++number) {
        // In a consistent table just one live slot has no successor. An empty table gives 0.
        if (is_live(number) && slots_[number - 1].next == 0) return number;
    }
    return 0;
}

ControlSlot& ControlTable::operator[](SlotNumber number) {
    require(is_live(number), FsiStatus::end);
    return slots_[number - 1];
}

SlotNumber ControlTable::add(const ControlRecord& record, SlotNumber after, SlotNumber parent) {
    require(!is_full(), FsiStatus::table_full);
    // The new slot goes to the end of the array, even when free ones exist.
    ControlSlot& slot = slots_.emplace_back();
    slot.set_record(record);
    slot.parent = parent;
    link(count(), count(), after);
    return count();
}

void ControlTable::remove(SlotNumber number) {
    unlink(number, number);
    for (ControlSlot& slot : slots_) {
        // Controls inside a removed container stay in the table, without a parent.
        if (slot.parent == number) slot.parent = 0;
    }
    // The last slot can be dropped without changing another's number; any other has to become a
    // free slot.
    if (number == count()) return slots_.pop_back();

    slots_[number - 1] = {.kind = ControlKind::free_slot, .next = head_.first_free};
    head_.first_free = number;
}

void ControlTable::move(SlotNumber number, SlotNumber after) {
    ControlSlot& slot = (*this)[number];
    // Read before any link changes. An `after` of 0 means the front, where there is no parent to
    // take over.
    const SlotNumber new_parent = after != 0 ? (*this)[after].parent.value() : 0;
    if (after == number || after == slot.previous) return;

    // A container's members stand directly in front of it and move along. If 1 and 2 belong to 3,
    // moving 3 behind 4 turns 1, 2, 3, 4 into 4, 1, 2, 3.
    const SlotNumber start = slot.is_container() ? start_of_run(number) : number;
    for (SlotNumber member = start; member != number; member = (*this)[member].next) {
        // A run cannot be put behind one of its own members, so such a move does nothing.
        if (member == after) return;
    }
    unlink(start, number);
    link(start, number, after);
    // A single control joins the parent of the slot it now follows; a container keeps its own.
    if (!slot.is_container()) slot.parent = new_parent;
}

SlotNumber ControlTable::start_of_run(SlotNumber container) {
    for (SlotNumber start = container;;) {
        const SlotNumber previous = (*this)[start].previous;
        if (previous == 0 || (*this)[previous].parent != container) return start;
        start = previous;
    }
}

bool ControlTable::squeeze() {
    if (head_.first_free == 0) return false;

    // Entry 0 stays 0, so the ends of chains and missing parents survive the renumbering. If slot
    // 2 of four is free, 1, 3 and 4 become 1, 2 and 3.
    std::array<SlotNumber, ControlTableHead::most_slots + 1> renumbered{};
    for (SlotNumber number = 1, kept = 0; number <= count(); ++number) {
        if (is_live(number)) renumbered[number] = ++kept;
    }
    std::erase_if(slots_, [](const ControlSlot& slot) { return slot.is_free(); });
    for (ControlSlot& slot : slots_) {
        for (auto* link : {&slot.parent, &slot.previous, &slot.next}) *link = renumbered[*link];
    }
    head_.first = renumbered[head_.first];
    head_.first_free = 0;
    // Tells the caller that slot numbers obtained earlier may no longer hold.
    return true;
}

// Closes the gap around the run. The run's own outer links stay as they were until `link` sets
// them or the slot is dropped.
void ControlTable::unlink(SlotNumber from, SlotNumber to) {
    const SlotNumber previous = (*this)[from].previous;
    const SlotNumber next = (*this)[to].next;
    (previous != 0 ? (*this)[previous].next : head_.first) = next;
    if (next != 0) (*this)[next].previous = previous;
}

void ControlTable::link(SlotNumber from, SlotNumber to, SlotNumber after) {
    auto& entry = after != 0 ? (*this)[after].next : head_.first;
    // The old successor has to be read before the entry is overwritten, or the rest of the chain
    // would be lost.
    const SlotNumber next = entry;
    entry = from;
    (*this)[from].previous = after;
    (*this)[to].next = next;
    if (next != 0) (*this)[next].previous = to;
}

}  // namespace qv::store
