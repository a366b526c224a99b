// The blobs that the data of a control lists, through `db-vd`.
#pragma once

#include "database/client/db_call.h"

namespace qv {

class BlobClient {
public:
    explicit BlobClient(Loadable<Database>& database) : database_(database) {}

    DbResult<ByteBuffer> read(StoreHandle blob);
    /// Rewrites `blob`, or makes one for 0. The handle changes as the blob grows, and is 0 for no data.
    DbResult<StoreHandle> write(StoreHandle blob, ConstBytes data);

private:
    Loadable<Database>& database_;
};

}  // namespace qv
