// The windows and other objects, in the order of their creation. An object refers to its parent by the parent's name,
// whose handle outlasts a save.
#pragma once

#include <unordered_set>

#include "store/model/record_chain.h"

namespace qv::store {

class ObjectChain : public RecordChain<ObjectRecord, FsiStatus::no_object> {
public:
    explicit ObjectChain(Contents& contents);

    /// The object that bears `name`, or 0.
    StoreHandle bearer_of(StoreHandle name) const;
    StoreHandle parent_of(StoreHandle object) const { return bearer_of((*this)[object].parent_name); }
    /// Whether `object` is `ancestor` or lies below it.
    bool is_within(StoreHandle object, StoreHandle ancestor) const;
    /// The objects whose parent bears `name` lose their parent at the next `settle_orphans`. Until then `parent_of`
    /// already gives 0 for them, since the name has gone; its handle is not given out again before they are settled.
    void orphan_children_of(StoreHandle name);
    /// One walk of the chain for all the parents that have gone since the last, however many windows went.
    void settle_orphans();

private:
    const RecordHeap& names_;
    std::unordered_set<StoreHandle> departed_parents_;
};

}  // namespace qv::store
