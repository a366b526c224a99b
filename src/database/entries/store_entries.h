// The entries that add nothing of their own: each function is one function of the store.
#pragma once

#include "interfaces/db_failure.h"
#include "interfaces/db_head_record.h"
#include "store/store_client.h"

namespace qv::database {

/// `db-sset`
DbOutcome call_screenset_entry(StoreClient& store, const DbControlBlock& block, DbSsetRecord& record);

/// `db-dpnd`
DbOutcome call_dependency_entry(StoreClient& store, DbControlBlock& block, const DbDpndRecord& record);

/// `db-vd`
DbOutcome call_blob_entry(StoreClient& store, DbControlBlock& block);

/// `db-font`. A failure leaves the record as it was.
DbOutcome call_font_entry(StoreClient& store, ProgramTable& programs, const DbControlBlock& block, DbFontRecord& record,
                          Bytes face);

/// `db-color`. A failure leaves the record as it was.
DbOutcome call_color_entry(StoreClient& store, const DbControlBlock& block, DbColorRecord& record, Bytes name);

}  // namespace qv::database
