// Keeps references whole as records come and go: dependencies between them, and the removal of names and controls.
// Whatever releases a name may run the dependency callback, after which any record may have moved or gone.
#pragma once

#include "store/model/screenset.h"

namespace qv::store {

/// A caller's handle of a control is its slot number in the last byte.
constexpr SlotNumber slot_of(StoreHandle handle) {
    return static_cast<std::uint8_t>(handle);
}

/// `key` holds handles of records. A control that has no name gets an unnamed record.
void add_dependency(Screenset& screenset, StoreHandle name, const DbDpndRecord& key);
FsiStatus remove_dependency(Screenset& screenset, StoreHandle name, const DbDpndRecord& key);
/// A `DbDpndRecord` with handles of records for each dependency.
ByteBuffer list_dependencies(const Screenset& screenset, StoreHandle name);

/// Records or forgets that a control of the current object is bound to the field of that name; 0 is no field.
void bind_control(Screenset& screenset, SlotNumber slot, StoreHandle field_name);
FsiStatus unbind_control(Screenset& screenset, SlotNumber slot, StoreHandle field_name);

/// Unbinds the controls that depend on the name, reports the other dependents, and deletes all its dependencies.
void release_dependencies(Screenset& screenset, StoreHandle name);
/// Does nothing for 0.
void delete_name(Screenset& screenset, StoreHandle name);
/// The control goes even when its binding was not recorded, which the status reports.
FsiStatus delete_control(Screenset& screenset, SlotNumber slot);

}  // namespace qv::store
