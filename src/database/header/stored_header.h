// The screenset's header record, its texts and its map of numbers, as they are in the store. Nothing is cached, so a
// load or a save leaves nothing stale.
#pragma once

#include "database/header/header_image.h"
#include "interfaces/db_failure.h"
#include "store/store_client.h"

namespace qv::database {

class StoredHeader {
public:
    explicit StoredHeader(StoreClient& store) : store_(store) {}

    /// `DbError::no_header` for a screenset that has none yet.
    DbResult<HeaderImage> load();
    /// A header that exists keeps its texts and its map of numbers.
    DbOutcome write(DbHeadRecord record);
    /// The whole of a header that `load` gave, texts and numbers as they are in `image`.
    DbOutcome replace(const HeaderImage& image);
    DbOutcome write_text(HeaderText which, std::string_view text);

    /// The lowest number from 1 that is not taken.
    DbResult<std::uint32_t> take_number();
    /// Ignores a number that is outside the map.
    DbOutcome return_number(std::uint32_t number);

private:
    DbOutcome share_number_format(const DbHeadRecord& record);
    DbOutcome store(const HeaderImage& image);

    StoreClient& store_;
};

}  // namespace qv::database
