// `db-pmfa`: the fields and groups of the data block.
#pragma once

#include "database/fields/field_removal.h"
#include "database/fields/master_fields.h"

namespace qv::database {

// The store and `last_` are held by reference and must outlive the entry. `fields_` and `removal_`
// work on the same store, so what one changes the other finds there.
class MasterFieldEntry {
public:
    MasterFieldEntry(StoreClient& store, const ScopedHeap& work_heap, LastField& last)
        : store_(store), fields_(store), removal_(store, work_heap), last_(last) {}

    DbOutcome call(DbControlBlock& block, DbPmfaRecord& record, Bytes data);

private:
    DbOutcome add_field(DbControlBlock& block, const DbPmfaRecord& record);
    DbOutcome update_field(DbControlBlock& block, const DbPmfaRecord& record);
    DbOutcome add_data(DbControlBlock& block, ConstBytes data);
    DbOutcome update_data(const DbControlBlock& block, ConstBytes data);
    DbOutcome add_group(DbControlBlock& block, DbPmfaRecord& record);
    DbOutcome update_group(DbControlBlock& block, DbPmfaRecord& record);
    DbOutcome remove(DbControlBlock& block);
    // Used for reading and for stepping, and the one place that writes a field's type to `last_`.
    DbOutcome take(const DbResult<MasterField>& field, DbControlBlock& block, DbPmfaRecord& record, Bytes data);
    void take_validation(StoreHandle field, DbPmfaRecord& record);

    StoreClient& store_;
    MasterFields fields_;
    FieldRemoval removal_;
    // Belongs to the caller and keeps the type and validation after a call has ended, so whoever
    // shares it sees what the latest successful read left.
    LastField& last_;
};

}  // namespace qv::database
