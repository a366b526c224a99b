// One name of the screenset, as `db-name` takes and gives it.
#pragma once

#include "interfaces/db_control_block.h"

namespace qv {

struct DbNameRecord {
    DbName name;
    NameKind kind{};
    Reserved<1> reserved;
    RecordHandle second;  ///< For a control: the window that holds it.
    RecordHandle handle;  ///< Of the name itself; without it, finding and removing go by the name.
    RecordHandle owner;   ///< The field, the object or the control's slot.
};
static_assert(sizeof(DbNameRecord) == 48 && offsetof(DbNameRecord, handle) == 40);

}  // namespace qv
