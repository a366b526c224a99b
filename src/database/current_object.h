// The store has the controls of one object at a time. These reach another's and put the first back.
#pragma once

#include <functional>

#include "interfaces/db_failure.h"
#include "store/store_client.h"

namespace qv::database {

/// 0 when there is none.
DbResult<StoreHandle> current_object(StoreClient& store);

/// Does `work` with `object` current and then stores its controls. The object that was current, if any, is current
/// again afterwards, whatever failed.
DbOutcome with_object(StoreClient& store, StoreHandle object, const std::function<DbOutcome()>& work);

}  // namespace qv::database
