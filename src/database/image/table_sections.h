// The screenset's colours and font styles in the run-time image: a table indexed as in the store, and then the names.
#pragma once

#include "interfaces/db_failure.h"
#include "interfaces/run_time_image.h"
#include "store/store_client.h"

namespace qv::database {

/// Those that the screenset defines, by ascending index.
DbResult<std::vector<StoredFont>> font_styles(StoreClient& store);

/// Each appends its section to the image, unless it is empty, and enters it in the header.
DbOutcome append_color_section(StoreClient& store, ByteBuffer& image, ImageHeader& header);
DbOutcome append_font_section(StoreClient& store, ByteBuffer& image, ImageHeader& header);

}  // namespace qv::database
