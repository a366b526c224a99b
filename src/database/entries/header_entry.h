// `db-head`: the screenset's header record, its six texts, and the numbers of its embedded objects' files.
#pragma once

#include "database/header/stored_header.h"

namespace qv::database {

class HeaderEntry {
public:
    explicit HeaderEntry(StoreClient& store) : header_(store) {}

    DbOutcome call(DbControlBlock& block, Bytes record);

private:
    DbOutcome read(DbHeadRecord& record);
    DbOutcome read_text(HeaderText which, DbControlBlock& block, HeaderTextRecord& record);

    StoredHeader header_;
};

}  // namespace qv::database
