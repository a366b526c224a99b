// Builds the run-time image of the screenset in the store. It changes which object is current.
#pragma once

#include "database/header/header_image.h"
#include "interfaces/db_failure.h"
#include "store/store_client.h"

namespace qv::database {

struct RunTimeImage {
    ByteBuffer body;   ///< Whole blocks, beginning with the header.
    ByteBuffer names;  ///< Not padded.

    /// As a screenset file holds it.
    ByteBuffer with_names() const;
};

DbResult<RunTimeImage> build_run_time_image(StoreClient& store, const HeaderImage& texts, const DbHeadRecord& record);

}  // namespace qv::database
