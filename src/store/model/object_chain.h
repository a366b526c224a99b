// The windows and other objects, in the order of their creation. An object refers to its parent by the parent's name,
// whose handle outlasts a save.
#pragma once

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
    void orphan_children_of(StoreHandle name);

private:
    const RecordHeap& names_;
};

}  // namespace qv::store
