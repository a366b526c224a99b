// The checks on a master field's value, through `db-pva`.
#pragma once

#include "database/client/db_call.h"

namespace qv {

class ValidationClient {
public:
    explicit ValidationClient(Loadable<Database>& database) : database_(database) {}

    /// Replaces the check of the record's kind.
    DbOutcome store(StoreHandle field, const DbPvaRecord& record);
    DbOutcome remove(StoreHandle field, ValidationKind kind);
    /// `DbError::no_validation` or `DbError::validation_kind_absent` when the field has no such check.
    DbResult<DbPvaRecord> read(StoreHandle field, ValidationKind kind);
    /// The table in ascending order for the field's type, with nothing in it twice.
    DbResult<DbPvaRecord> ordered(StoreHandle field, const DbPvaRecord& values);

private:
    DbResult<DbPvaRecord> call(DbPvaFunction function, StoreHandle field, DbPvaRecord record);

    Loadable<Database>& database_;
};

}  // namespace qv
