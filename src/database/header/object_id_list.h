// The numbers that the last copybook gave the objects. Later saves map them onto the run-time image, so that an
// application built with that copybook still reaches its objects.
#pragma once

#include "interfaces/db_failure.h"
#include "store/store_client.h"

namespace qv::database {

struct ObjectId {
    std::uint16_t number = 0;
    std::string name;  ///< Empty for an object without one.
};

/// Nothing when the list is too long for a blob.
std::optional<ByteBuffer> encode_object_ids(std::span<const ObjectId> ids);

/// Nothing when the screenset has no list that can be read.
std::optional<std::vector<ObjectId>> read_object_ids(StoreClient& store);

}  // namespace qv::database
