// The names of the screenset, through `db-name`.
#pragma once

#include "database/client/db_call.h"

namespace qv {

class NameClient {
public:
    explicit NameClient(Loadable<Database>& database) : database_(database) {}

    /// The name as it would be stored: left-justified and in upper case. Whether it is in use is not asked.
    DbResult<std::string> check(std::string_view name);
    /// `DbError::name_not_found` when nothing bears exactly this name.
    DbResult<DbNameRecord> find(const DbName& name);
    DbResult<DbNameRecord> find(StoreHandle name_handle);
    DbOutcome rename(StoreHandle name_handle, const DbName& name);
    /// In the order of the name heap: 0 gives the first; `DbError::name_not_found` after the last.
    DbResult<DbNameRecord> next(StoreHandle after = 0);

private:
    DbResult<DbNameRecord> call(DbNameFunction function, DbNameRecord record);

    Loadable<Database>& database_;
};

}  // namespace qv
