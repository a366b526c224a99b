#include "store/model/object_chain.h"

namespace qv::store {

ObjectChain::ObjectChain(Contents& contents)
    : RecordChain(contents.objects, contents.directory.first_object, contents.directory.last_object,
                  contents.directory.object_count),
      names_(contents.names) {}

StoreHandle ObjectChain::bearer_of(StoreHandle name) const {
    if (!names_.is_live(name)) return 0;
    const StoreHandle owner = names_.at<NameRecord>(name).owner;
    return is_live(owner) && (*this)[owner].name == name ? owner : 0;
}

bool ObjectChain::is_within(StoreHandle object, StoreHandle ancestor) const {
    while (object != 0 && object != ancestor) object = parent_of(object);
    return object != 0;
}

void ObjectChain::orphan_children_of(StoreHandle name) {
    // Walked in place: deleting each of many windows must not copy the whole chain every time.
    for (StoreHandle object = after(0); object != 0; object = after(object)) {
        ObjectRecord& record = (*this)[object];
        if (record.parent_name == name) record.parent_name = 0;
    }
}

}  // namespace qv::store
