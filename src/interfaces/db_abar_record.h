// Names the window whose menus `db-abar` works on, and the heap through which they travel.
#pragma once

#include "interfaces/db_control_block.h"

namespace qv {

struct DbAbarRecord {
    RecordHandle window;
    Native<HeapId> heap;  ///< From offset 1.
    BigEndian<std::uint16_t> length;
    BigEndian<std::uint16_t> item_count;  ///< Out: how many names of 30 characters were listed.
    Reserved<2> reserved;
};
static_assert(sizeof(DbAbarRecord) == 12);

}  // namespace qv
