// The one order in which the run-time image, the copybook and the text numbers all count a screenset's objects.
#pragma once

#include <functional>

#include "interfaces/db_failure.h"
#include "store/store_client.h"

namespace qv::database {

/// Visits each object while it is current: in the order of their creation, but notebook pages after all the others.
/// A failure ends the walk, and gets the object's name unless it has one.
DbOutcome for_each_object(StoreClient& store,
                          const std::function<DbOutcome(const StoredObject&, std::span<const StoredControl>)>& visit);

DbResult<std::size_t> count_objects(StoreClient& store);

/// `failure` with `name`, unless it has one already.
DbFailure about(std::string_view name, DbFailure failure);

}  // namespace qv::database
