/*
 * Checks, looks up, renames and walks names through `Database::names`, and returns the record as
 * the database left it. A lookup goes by name or by handle, depending on which member of the
 * record is filled.
 */
#include "database/client/name_client.h"

namespace qv {

using namespace database;

DbResult<std::string> NameClient::check(std::string_view name) {
    // Trimming comes first, so that outer blanks use up none of the length. What then exceeds
    // `longest_name` is cut off, not refused.
    const auto checked = call(DbNameFunction::check, {.name = trim(name).substr(0, longest_name)});
    if (!checked) return checked.error();
    return checked->name.str();
}

DbResult<DbNameRecord> NameClient::find(const DbName& name) {
    return call(DbNameFunction::find, {.name = name});
}

DbResult<DbNameRecord> NameClient::find(StoreHandle name_handle) {
    return call(DbNameFunction::find, {.handle = name_handle});
}

DbOutcome NameClient::rename(StoreHandle name_handle, const DbName& name) {
    return outcome_of(call(DbNameFunction::rename, {.name = name, .handle = name_handle}));
}

DbResult<DbNameRecord> NameClient::next(StoreHandle after) {
    return call(DbNameFunction::next, {.handle = after});
}

DbResult<DbNameRecord> NameClient::call(DbNameFunction function, DbNameRecord record) {
    auto block = request(function, 0, 0, record.name);
    database_->names(block, record);
    return answer(block, record);
}

}  // namespace qv
