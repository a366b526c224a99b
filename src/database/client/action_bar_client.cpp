/*
 * Sends requests about one window's menus to the database and turns the replies into results. The
 * menu items travel as one encoded run of bytes through a heap that lives for a single call, while
 * a name travels in the control block itself. Apart from `items`, the methods go through `call`,
 * which answers with the block's second key; those that need only success or failure drop it.
 */
#include "database/client/action_bar_client.h"

namespace qv {

using namespace database;

DbResult<std::vector<MenuItem>> ActionBarClient::items(StoreHandle window) {
    const TransferHeap heap(database_);
    auto block = request(DbAbarFunction::get_data);
    DbAbarRecord record{.window = window, .heap = heap.id()};
    database_->action_bars(block, record);

    // The byte count is taken from `record.length` after the call, so the heap cannot be read
    // before it.
    auto items = read_action_bar(heap.items(record.length));
    if (!items) return DbFailure{DbError::action_bar_not_read};
    return answer(block, std::move(*items));
}

DbOutcome ActionBarClient::put_items(StoreHandle window, std::span<const MenuItem> items) {
    // Items that cannot be encoded are refused here, before a heap is opened.
    const auto data = write_action_bar(items);
    if (!data) return DbFailure{DbError::bad_count};
    const TransferHeap heap(database_, *data);
    return outcome_of(
        call(request(DbAbarFunction::put_data), {window, heap.id(), static_cast<std::uint16_t>(data->size())}));
}

DbOutcome ActionBarClient::remove(StoreHandle window) {
    return outcome_of(call(request(DbAbarFunction::remove), {.window = window}));
}

DbResult<StoreHandle> ActionBarClient::add_name(StoreHandle window, const DbName& name) {
    return call(request(DbAbarFunction::add_item, window, 0, name));
}

DbResult<StoreHandle> ActionBarClient::find_name(StoreHandle window, const DbName& name) {
    return call(request(DbAbarFunction::find_item, window, 0, name));
}

DbOutcome ActionBarClient::rename(StoreHandle window, StoreHandle name_handle, const DbName& name) {
    return outcome_of(call(request(DbAbarFunction::rename_item, window, name_handle, name)));
}

DbOutcome ActionBarClient::remove_name(StoreHandle window, const DbName& name) {
    return outcome_of(call(request(DbAbarFunction::remove_item, window, 0, name)));
}

DbResult<StoreHandle> ActionBarClient::call(DbControlBlock block, DbAbarRecord record) {
    database_->action_bars(block, record);
    return answer(block, block.second_key.value());
}

}  // namespace qv
