// `db-win`: windows, dialog boxes, message boxes and notebook pages.
#pragma once

#include "interfaces/db_failure.h"
#include "store/store_client.h"

namespace qv::database {

// Keeps no state of its own between calls, just references to the store and the address table, so
// both must outlive it.
class WindowEntry {
public:
    WindowEntry(StoreClient& store, const AddressTable& addresses) : store_(store), addresses_(addresses) {}

    // The block is request and answer in one: a read overwrites its keys and name.
    DbOutcome call(DbControlBlock& block, FsiObjectBlock& record);

private:
    DbOutcome read(DbControlBlock& block, FsiObjectBlock& record);
    DbOutcome take(const StoreResult<StoredObject>& object, DbControlBlock& block, FsiObjectBlock& record);
    DbOutcome get_name(DbControlBlock& block);
    DbOutcome get_data(DbControlBlock& block);

    StoreClient& store_;
    const AddressTable& addresses_;
};

}  // namespace qv::database
