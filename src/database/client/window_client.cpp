/*
 * Reaches windows through `Database::windows` along four private paths. `call` sends a record and
 * answers a key, and `fetch` brings back a whole object with its title. `put` and `get` move data
 * of varying length, for which the control block carries the id of a transfer heap and a byte
 * count. Selecting a window changes state in the database that later calls depend on; the client
 * itself keeps none.
 */
#include "database/client/window_client.h"

namespace qv {

using namespace database;

DbResult<StoreHandle> WindowClient::add(const FsiObjectBlock& record, const DbName& name, StoreHandle parent) {
    return call(request(DbWinFunction::add, 0, parent, name), record);
}

DbOutcome WindowClient::update(StoreHandle window, const FsiObjectBlock& record, const DbName& name) {
    // The second handle stays 0, as an update carries no parent; `set_parent` is the method for
    // that.
    return outcome_of(call(request(DbWinFunction::update, window, 0, name), record));
}

DbOutcome WindowClient::remove(StoreHandle window) {
    return outcome_of(call(request(DbWinFunction::remove, window)));
}

DbOutcome WindowClient::set_parent(StoreHandle window, StoreHandle parent) {
    return outcome_of(call(request(DbWinFunction::set_parent, window, parent)));
}

DbOutcome WindowClient::set_color(StoreHandle window, ColorRole role, std::uint32_t color) {
    const auto function = role == ColorRole::foreground ? DbWinFunction::set_foreground : DbWinFunction::set_background;
    // The color goes into both members, and the function decides which of them is meant.
    return outcome_of(call(request(function, window), {.foreground = color, .background = color}));
}

DbResult<StoredObject> WindowClient::read(StoreHandle window) {
    return fetch(request(DbWinFunction::read, window));
}

DbResult<StoredObject> WindowClient::find(const DbName& name) {
    return fetch(request(DbWinFunction::read, 0, 0, name));
}

DbResult<StoredObject> WindowClient::next(StoreHandle after) {
    return fetch(request(DbWinFunction::next, after));
}

DbResult<std::vector<StoredObject>> WindowClient::all() {
    // Each object's handle is the starting point for the next step, and `no_object` marks the end
    // of the list.
    return collect<StoredObject>([&](StoreHandle after) { return next(after); }, &StoredObject::handle,
                                 db_error(FsiStatus::no_object));
}

DbResult<StoreHandle> WindowClient::name_handle(StoreHandle window) {
    // The key answered here is the handle of the name, not of the window.
    return call(request(DbWinFunction::get_name, window));
}

DbOutcome WindowClient::put_title(StoreHandle window, std::string_view title) {
    return put(DbWinFunction::put_title, window, as_bytes(title));
}

DbOutcome WindowClient::put_text_list(StoreHandle window, ConstBytes list) {
    return put(DbWinFunction::put_text_list, window, list);
}

DbResult<ByteBuffer> WindowClient::text_list(StoreHandle window) {
    return get(DbWinFunction::get_text_list, window);
}

DbOutcome WindowClient::put_data(StoreHandle window, ConstBytes data) {
    return put(DbWinFunction::put_data, window, data);
}

DbResult<ByteBuffer> WindowClient::data(StoreHandle window) {
    return get(DbWinFunction::get_data, window);
}

DbOutcome WindowClient::select(StoreHandle window) {
    return outcome_of(call(request(DbWinFunction::select, window)));
}

DbOutcome WindowClient::store_controls() {
    // Takes no handle, because it concerns the window that `select` made current.
    return outcome_of(call(request(DbWinFunction::store_controls)));
}

DbResult<StoreHandle> WindowClient::call(DbControlBlock block, FsiObjectBlock record) {
    database_->windows(block, record);
    return answer_key(block);
}

DbResult<StoredObject> WindowClient::fetch(DbControlBlock block) {
    Text<UINT8_MAX> title;
    // The title is written through this address, which therefore has to stay valid until `windows`
    // has returned.
    const ScopedAddress address(database_->runtime().addresses, bytes_of(title));
    block.buffer_pointer = address.get();
    FsiObjectBlock record;
    database_->windows(block, record);
    // Built after the call from what it left in block and record; the title is cut to the length
    // in the record, without the unused rest of the area.
    return answer(block, StoredObject{block.record_key, block.second_key, record, block.name,
                                      std::string(title.first(record.title_length))});
}

DbOutcome WindowClient::put(DbWinFunction function, StoreHandle window, ConstBytes data) {
    // Holds the data for the length of the call; the block below refers to it by id only.
    const TransferHeap heap(database_, data);
    auto block = request(function, window);
    block.index = heap.id();
    block.result_count = static_cast<std::uint16_t>(data.size());
    return outcome_of(call(block));
}

DbResult<ByteBuffer> WindowClient::get(DbWinFunction function, StoreHandle window) {
    // Starts without data, for the database to fill.
    const TransferHeap heap(database_);
    auto block = request(function, window);
    block.index = heap.id();
    FsiObjectBlock record;
    database_->windows(block, record);
    // The count is the one that the call answered, and tells how much of the heap to take. The
    // bytes are taken out while the heap still exists.
    return answer(block, heap.items(block.result_count));
}

}  // namespace qv
