// The copybook that gives an application a constant for each window and control, written through `qvmacro`.
#pragma once

#include "database/generators/progress.h"
#include "interfaces/db_failure.h"
#include "store/store_client.h"

namespace qv::database {

/// The screenset remembers the new numbers only when the copybook was written.
DbOutcome write_copybook(Runtime& runtime, StoreClient& store, Progress& progress, std::string_view file_name);

}  // namespace qv::database
