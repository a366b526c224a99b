/*
 * Serves the functions on windows and their like by way of the store. One check up front refuses
 * calls that lack a key, heap or count, and the switch then reads the block's fields as each
 * function needs them. Reading an object and stepping to the next or previous one all end in take,
 * which spreads the answer over the block, the record and the caller's title buffer. Data that
 * comes from the caller is described by a DataSource.
 */
#include "database/entries/window_entry.h"

#include "database/entries/deliver.h"
#include "database/names.h"
#include "interfaces/db_functions.h"

namespace qv::database {
namespace {

using Function = DbWinFunction;

// Reports the first thing missing, in the order key, heap, count: put_text_list with neither key
// nor heap gives key_missing. Functions in none of the lists pass, and so do unknown numbers,
// which the switch in call refuses.
DbError missing_argument(const DbControlBlock& block) {
    const auto is_any_of = [&](auto... functions) { return (... || (block.function_as<Function>() == functions)); };
    using enum DbWinFunction;

    if (block.record_key == 0 && is_any_of(remove, put_title, get_text_list, put_text_list))
        return DbError::key_missing;
    if (block.index == HeapId::none && is_any_of(get_text_list, put_text_list, list, get_data, put_data)) {
        return DbError::heap_missing;
    }
    if (block.result_count == 0 && is_any_of(put_title, put_text_list)) return DbError::bad_count;
    return DbError::none;
}

}  // namespace

DbOutcome WindowEntry::call(DbControlBlock& block, FsiObjectBlock& record) {
    if (auto checked = outcome_of(missing_argument(block)); !checked) return checked;

    const StoreHandle key = block.record_key;
    // Built for every call, but used just by put_title, put_text_list and put_data.
    const DataSource source(block.index, block.result_count, addresses_.resolve(block.buffer_pointer));
    switch (block.function_as<Function>()) {
    case Function::add: return deliver(store_.add_object(record, block.name, block.second_key), block.record_key);
    case Function::remove: return outcome_of(store_.delete_object(key));
    case Function::update: return outcome_of(store_.update_object(key, record, block.name));
    case Function::read: return read(block, record);
    case Function::next: return take(store_.next_object(key), block, record);
    case Function::previous: return take(store_.previous_object(key), block, record);
    case Function::put_title: return outcome_of(store_.put_title(key, source));
    case Function::get_text_list: return deliver(store_.object_extra(key, {block.index}), block.result_count);
    case Function::put_text_list: return outcome_of(store_.put_object_extra(key, source));
    case Function::list: return deliver(store_.list_objects(block.index), block.result_count);
    case Function::select: return outcome_of(store_.select_object(key));
    case Function::store_controls: return outcome_of(store_.store_controls());
    case Function::get_name: return get_name(block);
    case Function::get_data: return get_data(block);
    case Function::put_data: return outcome_of(store_.put_object_data(key, source));
    case Function::set_parent: return outcome_of(store_.set_parent(key, block.second_key, block.name));
    // The two color functions take a single field from the record and ignore the rest of it.
    case Function::set_foreground:
        return outcome_of(store_.set_object_color(key, ColorRole::foreground, record.foreground));
    case Function::set_background:
        return outcome_of(store_.set_object_color(key, ColorRole::background, record.background));
    }
    return DbFailure{DbError::bad_function};
}

DbOutcome WindowEntry::read(DbControlBlock& block, FsiObjectBlock& record) {
    if (block.record_key != 0) return take(store_.object(block.record_key), block, record);

    // Without a key the window is looked up by name. The owner in the name's block is the handle
    // of the object.
    const auto name = find_name_of(store_, NameKind::object, block.name, DbError::not_a_window);
    if (!name) return name.error();
    return take(store_.object(name->block.owner), block, record);
}

// A failure leaves block and record unchanged. On success record_key becomes the handle of the
// object found, so a caller can pass the same block again to step on from there.
DbOutcome WindowEntry::take(const StoreResult<StoredObject>& object, DbControlBlock& block, FsiObjectBlock& record) {
    if (!object) return DbFailure::of(object.error());
    record = object->block;
    block.record_key = object->handle;
    block.second_key = object->parent;
    block.name = object->name;
    // The title is not part of the record: it goes to the buffer that the caller's pointer names,
    // and the slice asked for is as long as the title.
    copy_padded(as_bytes(object->title), slice(addresses_.resolve(block.buffer_pointer), 0, object->title.size()));
    return Done{};
}

DbOutcome WindowEntry::get_name(DbControlBlock& block) {
    const auto handle = store_.object_name_handle(block.record_key);
    if (!handle) return DbFailure::of(handle.error());
    const auto name = store_.find_name(*handle);
    if (!name) return DbFailure::of(name.error());

    // From here record_key holds the handle of the name, no longer that of the object. Both
    // lookups must succeed before it is replaced.
    block.record_key = *handle;
    block.name = name->block.name;
    return Done{};
}

DbOutcome WindowEntry::get_data(DbControlBlock& block) {
    // Cleared first, so that a count left from an earlier call is not taken for the length of this
    // object's data.
    block.result_count = 0;
    return deliver(store_.object_data(block.record_key, {block.index}), block.result_count);
}

}  // namespace qv::database
