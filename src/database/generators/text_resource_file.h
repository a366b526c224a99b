// The text resource file: the screenset's numbered texts as the source of a message catalogue, for translation.
#pragma once

#include "database/generators/progress.h"
#include "interfaces/db_failure.h"
#include "store/store_client.h"

namespace qv::database {

/// Writes it beside the screenset, named after the screenset's identifier. One walk.
DbOutcome write_text_resource_file(Runtime& runtime, StoreClient& store, Progress& progress,
                                   std::string_view screenset_name);

}  // namespace qv::database
