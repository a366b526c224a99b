// `db-pva`: the checks on a master field's value, one kind at a time.
#pragma once

#include "database/fields/master_fields.h"

namespace qv::database {

class ValidationEntry {
public:
    ValidationEntry(StoreClient& store, LastField& last) : fields_(store), last_(last) {}

    DbOutcome call(DbControlBlock& block, DbPvaRecord& record);

private:
    DbOutcome store(DbControlBlock& block, DbPvaRecord& record);
    DbOutcome remove(DbControlBlock& block, DbPvaRecord& record);
    DbOutcome read(DbControlBlock& block, DbPvaRecord& record);
    DbOutcome read_again(DbPvaRecord& record) const;
    DbOutcome order(DbPvaRecord& record) const;

    DbOutcome load(DbControlBlock& block);
    DbOutcome write(StoreHandle field, ConstBytes blob, DbPvaRecord& record);

    MasterFields fields_;
    LastField& last_;
};

}  // namespace qv::database
