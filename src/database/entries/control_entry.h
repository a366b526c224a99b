// `db-gadg`: the controls of the current object.
#pragma once

#include "interfaces/db_failure.h"
#include "store/store_client.h"

namespace qv::database {

class ControlEntry {
public:
    explicit ControlEntry(StoreClient& store) : store_(store) {}

    /// `area` is a `ControlRecord`, except for the two functions that move a control's data through it.
    DbOutcome call(DbControlBlock& block, Bytes area);

private:
    DbOutcome call_with_record(DbControlBlock& block, ControlRecord& record);
    DbOutcome read(DbControlBlock& block, ControlRecord& record);
    DbOutcome read_anywhere(const DbName& name, ControlRecord& record);
    DbOutcome add_group(DbControlBlock& block, const ControlRecord& record);
    DbResult<StoreHandle> slot_named(const DbName& name);

    StoreClient& store_;
};

}  // namespace qv::database
