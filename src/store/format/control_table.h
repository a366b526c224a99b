// The controls of one object: numbered slots, linked in one chain. A container's members stand directly before it.
#pragma once

#include "store/format/stored_records.h"

namespace qv::store {

class ControlTable {
public:
    /// Refuses an image that is too short for its slots. The links are taken on trust.
    static ControlTable from_image(ConstBytes image);
    ByteBuffer image() const;

    /// Whether every slot is on either the main chain or the free one, once, and all links agree.
    bool is_consistent() const;

    /// The highest slot number.
    SlotNumber count() const { return static_cast<SlotNumber>(slots_.size()); }
    bool is_full() const { return count() == ControlTableHead::most_slots; }
    bool is_live(SlotNumber number) const { return number != 0 && number <= count() && !slots_[number - 1].is_free(); }
    SlotNumber first() const { return head_.first; }
    SlotNumber last() const;

    /// A live slot; any other is refused.
    ControlSlot& operator[](SlotNumber number);
    std::span<ControlSlot> slots() { return slots_; }

    /// A new slot with the next number, behind `after` or at the front.
    SlotNumber add(const ControlRecord& record, SlotNumber after, SlotNumber parent);
    /// Its members stay where they are, without a parent.
    void remove(SlotNumber number);
    /// Behind `after` or to the front. A container takes its members along; any other slot joins the group it lands in.
    void move(SlotNumber number, SlotNumber after);
    /// The first of the run that `container` ends; the container itself when it has no members.
    SlotNumber start_of_run(SlotNumber container);

    /// Closes the gaps that removed slots have left, and says whether there were any.
    bool squeeze();

private:
    void unlink(SlotNumber from, SlotNumber to);
    void link(SlotNumber from, SlotNumber to, SlotNumber after);

    ControlTableHead head_;
    std::vector<ControlSlot> slots_;
};

}  // namespace qv::store
