/*
 * Finds parents through names and puts off clearing the links to departed ones, so that
 * `settle_orphans` clears them all in one walk.
 */
#include "store/model/object_chain.h"

namespace qv::store {

ObjectChain::ObjectChain(Contents& contents)
    : RecordChain(contents.objects, contents.directory.first_object, contents.directory.last_object,
                  contents.directory.object_count),
      names_(contents.names) {}

StoreHandle ObjectChain::bearer_of(StoreHandle name) const {
    if (!names_.is_live(name)) return 0;
    const StoreHandle owner = names_.at<NameRecord>(name).owner;
    // Both ends must agree, since a name's record can hold an owner that no longer bears it.
    return is_live(owner) && (*this)[owner].name == name ? owner : 0;
}

// An `ancestor` of 0 gives false, as the walk then ends at 0.
bool ObjectChain::is_within(StoreHandle object, StoreHandle ancestor) const {
    while (object != 0 && object != ancestor) object = parent_of(object);
    return object != 0;
}

void ObjectChain::orphan_children_of(StoreHandle name) {
    if (name != 0) departed_parents_.insert(name);
}

void ObjectChain::settle_orphans() {
    if (departed_parents_.empty()) return;
    for (StoreHandle object = after(0); object != 0; object = after(object)) {
        ObjectRecord& record = (*this)[object];
        if (departed_parents_.contains(record.parent_name)) record.parent_name = 0;
    }
    departed_parents_.clear();
}

}  // namespace qv::store
