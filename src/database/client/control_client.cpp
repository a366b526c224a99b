/*
 * Turns operations on the controls of the current window into requests to the database, with the
 * handles and the name in the block and the control's record as raw bytes. Methods that add a
 * control answer with the key left in the block, and most others go through `call`, which gathers
 * slot, group key, record and name into one result. A control's data is handed over directly when
 * stored but comes back through a heap.
 */
#include "database/client/control_client.h"

namespace qv {

using namespace database;

DbResult<StoreHandle> ControlClient::add(ControlRecord record, const DbName& name, StoreHandle before,
                                         StoreHandle group) {
    auto block = request(DbGadgFunction::add, before, group, name);
    database_->controls(block, bytes_of(record));
    return answer_key(block);
}

DbResult<StoreHandle> ControlClient::add_group(ControlRecord record, StoreHandle first, StoreHandle last) {
    auto block = request(DbGadgFunction::add_group, first, last);
    database_->controls(block, bytes_of(record));
    return answer_key(block);
}

DbOutcome ControlClient::update(StoreHandle slot, ControlRecord record, const DbName& name) {
    return outcome_of(call(request(DbGadgFunction::update, slot, 0, name), record));
}

DbOutcome ControlClient::remove(StoreHandle slot) {
    return outcome_of(call(request(DbGadgFunction::remove, slot)));
}

// The colour goes into both fields of the record; the function alone decides which of the two
// roles is set.
DbOutcome ControlClient::set_color(StoreHandle slot, ColorRole role, std::uint32_t color) {
    const auto function =
        role == ColorRole::foreground ? DbGadgFunction::set_foreground : DbGadgFunction::set_background;
    return outcome_of(call(request(function, slot), {.foreground = color, .background = color}));
}

DbResult<StoredControl> ControlClient::read(StoreHandle slot) {
    return call(request(DbGadgFunction::read, slot));
}

// Slot 0 leaves the name as the only key.
DbResult<StoredControl> ControlClient::find(const DbName& name) {
    return call(request(DbGadgFunction::read, 0, 0, name));
}

DbResult<ControlRecord> ControlClient::find_anywhere(const DbName& name) {
    const auto control = call(request(DbGadgFunction::read_anywhere, 0, 0, name));
    if (!control) return control.error();
    return control->record;
}

DbResult<StoredControl> ControlClient::next(StoreHandle after, ControlKind kind) {
    return call(request(DbGadgFunction::next, after), {.kind = kind});
}

// Each slot found is the starting point for the next request: with slots 4 and 9 the calls are
// `next(0)`, `next(4)` and `next(9)`, and the last one ends the list. Another error gives up what
// was collected.
DbResult<std::vector<StoredControl>> ControlClient::all() {
    return collect<StoredControl>([&](StoreHandle after) { return next(after); }, &StoredControl::slot,
                                  db_error(FsiStatus::end));
}

DbOutcome ControlClient::put_data(StoreHandle slot, ConstBytes data) {
    // Must precede the cast below, which keeps only 16 bits of the size.
    if (data.size() > fsi_data_limit) return DbFailure{DbError::bad_count};
    ByteBuffer area(data.begin(), data.end());
    auto block = request(DbGadgFunction::put_data, slot);
    block.result_count = static_cast<std::uint16_t>(area.size());
    database_->controls(block, area);
    return answer(block);
}

DbResult<ByteBuffer> ControlClient::data(StoreHandle slot) {
    const TransferHeap heap(database_);
    auto block = request(DbGadgFunction::get_data, slot);
    block.index = heap.id();
    database_->controls(block, {});
    return answer(block, heap.items(block.result_count));
}

// `record` is a copy of the caller's, and its bytes serve for both directions: what the entry
// writes there is what the result holds.
DbResult<StoredControl> ControlClient::call(DbControlBlock block, ControlRecord record) {
    database_->controls(block, bytes_of(record));
    return answer(block, StoredControl{block.record_key, block.second_key, record, block.name});
}

}  // namespace qv
