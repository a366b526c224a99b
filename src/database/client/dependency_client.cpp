/*
 * Keeps and lists the references to a name, whose handle is sent as the record key. Changes go
 * through `call`, which reports only success or failure, while `list` makes its own request
 * because its records come back through a heap.
 */
#include "database/client/dependency_client.h"

namespace qv {

using namespace database;

DbOutcome DependencyClient::add(StoreHandle name, const DbDpndRecord& dependency) {
    return call(DbDpndFunction::add, name, dependency);
}

DbOutcome DependencyClient::remove(StoreHandle name, const DbDpndRecord& dependency) {
    return call(DbDpndFunction::remove, name, dependency);
}

DbOutcome DependencyClient::release_all(StoreHandle name) {
    return call(DbDpndFunction::release_all, name, {});
}

DbResult<std::vector<DbDpndRecord>> DependencyClient::list(StoreHandle name) {
    const TransferHeap heap(database_);
    auto block = request(DbDpndFunction::list, name);
    block.index = heap.id();
    database_->dependencies(block, {});
    // The count is in records, not bytes; `items` multiplies it by the record size.
    return answer(block, heap.items<DbDpndRecord>(block.result_count));
}

DbOutcome DependencyClient::call(DbDpndFunction function, StoreHandle name, const DbDpndRecord& dependency) {
    auto block = request(function, name);
    database_->dependencies(block, dependency);
    return answer(block);
}

}  // namespace qv
