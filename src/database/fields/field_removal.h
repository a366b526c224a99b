// Takes a record out of the data block, together with the list box columns that show it.
#pragma once

#include "interfaces/db_failure.h"
#include "interfaces/master_field.h"
#include "store/store_client.h"

namespace qv::database {

class FieldRemoval {
public:
    FieldRemoval(StoreClient& store, const ScopedHeap& work_heap) : store_(store), work_heap_(work_heap) {}

    /// Returns how many things depended on a field. A group stays while anything uses its members.
    DbResult<std::size_t> remove(const MasterField& record);

private:
    DbResult<std::size_t> count_dependencies(StoreHandle field);
    DbResult<std::size_t> delete_columns(const MasterField& field);
    DbOutcome delete_current_columns(StoreHandle field_name);
    DbResult<std::size_t> require_unused_members(const MasterField& group);

    StoreClient& store_;
    const ScopedHeap& work_heap_;
};

}  // namespace qv::database
