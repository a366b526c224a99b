// The screenset's own variable data: the handles of the three blobs that belong to no object.
#pragma once

#include "interfaces/db_failure.h"
#include "store/store_client.h"

namespace qv::database {

struct ScreensetDataBlock {
    std::uint8_t blob_count = 3;
    RecordHandle dialog;
    RecordHandle header;
    RecordHandle object_id_list;
};
static_assert(sizeof(ScreensetDataBlock) == 13);

using ScreensetBlob = RecordHandle ScreensetDataBlock::*;

/// A screenset without such data has none of the blobs.
DbResult<ScreensetDataBlock> read_screenset_data(StoreClient& store);

/// Creates or replaces one of the blobs.
DbOutcome write_screenset_blob(StoreClient& store, ScreensetBlob which, ConstBytes contents);

}  // namespace qv::database
