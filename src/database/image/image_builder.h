// Builds the run-time image of the screenset in the store. It changes which object is current.
#pragma once

#include "database/header/header_image.h"
#include "interfaces/db_failure.h"
#include "runtime/virtual_heap.h"
#include "store/store_client.h"

namespace qv::database {

struct RunTimeImage {
    ByteBuffer body;   ///< Whole blocks, beginning with the header.
    ByteBuffer names;  ///< Not padded.

    /// Into an empty heap, as a screenset file holds it: the body, the names, and padding to a whole block.
    [[nodiscard]] bool write_to(VirtualHeap& heap) const;
};

DbResult<RunTimeImage> build_run_time_image(StoreClient& store, const HeaderImage& texts, const DbHeadRecord& record);

}  // namespace qv::database
