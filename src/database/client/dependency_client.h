// What refers to a name, through `db-dpnd`. Each method takes the handle of that name.
#pragma once

#include "database/client/db_call.h"

namespace qv {

class DependencyClient {
public:
    explicit DependencyClient(Loadable<Database>& database) : database_(database) {}

    DbOutcome add(StoreHandle name, const DbDpndRecord& dependency);
    DbOutcome remove(StoreHandle name, const DbDpndRecord& dependency);
    /// Cuts every reference loose, as deleting the name would.
    DbOutcome release_all(StoreHandle name);
    DbResult<std::vector<DbDpndRecord>> list(StoreHandle name);

private:
    DbOutcome call(DbDpndFunction function, StoreHandle name, const DbDpndRecord& dependency);

    Loadable<Database>& database_;
};

}  // namespace qv
