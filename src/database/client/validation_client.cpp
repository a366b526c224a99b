/*
 * Stores, removes, reads and orders a field's checks through `Database::validation`. Ordering
 * depends on what the database read last, so `ordered` does that read itself, directly before.
 */
#include "database/client/validation_client.h"

namespace qv {

using namespace database;

DbOutcome ValidationClient::store(StoreHandle field, const DbPvaRecord& record) {
    return outcome_of(call(DbPvaFunction::store, field, record));
}

DbOutcome ValidationClient::remove(StoreHandle field, ValidationKind kind) {
    // The kind in the head tells which check is meant; the rest of the record keeps its defaults.
    return outcome_of(call(DbPvaFunction::remove, field, {.head = {.kind = kind}}));
}

DbResult<DbPvaRecord> ValidationClient::read(StoreHandle field, ValidationKind kind) {
    return call(DbPvaFunction::read, field, {.head = {.kind = kind}});
}

DbResult<DbPvaRecord> ValidationClient::ordered(StoreHandle field, const DbPvaRecord& values) {
    // The ordering goes by the type of the field that was read last.
    auto probe = read(field, ValidationKind::nothing);
    // `no_validation` does not stop the ordering, as the probe's record is not used. Other
    // failures go back to the caller.
    if (!probe && !probe.error().is(DbError::no_validation)) return probe;
    return call(DbPvaFunction::order_values, field, values);
}

DbResult<DbPvaRecord> ValidationClient::call(DbPvaFunction function, StoreHandle field, DbPvaRecord record) {
    auto block = request(function, field);
    database_->validation(block, record);
    return answer(block, record);
}

}  // namespace qv
