// A record of the data block, as the database and its clients hand it about in C++.
#pragma once

#include "interfaces/db_control_block.h"
#include "interfaces/db_pmfa_record.h"

namespace qv {

struct MasterField {
    StoreHandle handle = 0;
    StoreHandle parent = 0;
    DbName name;
    DbPmfaRecord record;
    ByteBuffer data;  ///< Of a data-only record.
};

}  // namespace qv
