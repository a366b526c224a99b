// `db-name`: adds, finds, renames, removes and checks names.
#pragma once

#include "interfaces/db_failure.h"
#include "interfaces/db_name_record.h"
#include "store/store_client.h"

namespace qv::database {

class NameEntry {
public:
    explicit NameEntry(StoreClient& store) : store_(store) {}

    DbOutcome call(DbControlBlock& block, DbNameRecord& record);

    DbOutcome add(DbNameRecord& record);
    DbOutcome find(DbNameRecord& record);
    DbOutcome remove(DbNameRecord& record);
    /// Without a handle, the name is added.
    DbOutcome rename(DbNameRecord& record);

private:
    StoreClient& store_;
};

}  // namespace qv::database
