/*
 * Keeps a window's menus as the blob of the window's object, and each item's name as a separate
 * name in the store. `call` chooses the work by the block's function. The functions for one item
 * go through `with_item_name`, which builds the item's key, lets `NameEntry` do the work and puts
 * the result into the block. `put_data` stores only the blob, so a caller that changes menus must
 * add and remove the item names by calls of their own, whereas `remove` takes away both.
 */
#include "database/entries/action_bar_entry.h"

#include "database/names.h"
#include "interfaces/db_functions.h"

namespace qv::database {

DbOutcome ActionBarEntry::call(DbControlBlock& block, DbAbarRecord& record) {
    switch (block.function_as<DbAbarFunction>()) {
    case DbAbarFunction::put_data: return put_data(record);
    case DbAbarFunction::get_data: return get_data(record);
    case DbAbarFunction::remove: return remove(block, record.window);
    // A new name is given no handle of its own, while finding and renaming pass on the one in
    // `second_key`.
    case DbAbarFunction::add_item: return with_item_name(block, &NameEntry::add, 0);
    case DbAbarFunction::remove_item: return remove_item(block);
    case DbAbarFunction::find_item: return with_item_name(block, &NameEntry::find, block.second_key);
    case DbAbarFunction::rename_item: return with_item_name(block, &NameEntry::rename, block.second_key);
    case DbAbarFunction::list_items: return list_items(block, record);
    }
    return DbFailure{DbError::bad_function};
}

DbOutcome ActionBarEntry::put_data(const DbAbarRecord& record) {
    if (record.length == 0 || record.heap == HeapId::none) return DbFailure{DbError::action_bar_not_stored};
    const FsiStatus status = store_.put_object_blob(record.window, {record.heap, record.length});
    if (status != FsiStatus::ok) return DbFailure::of(DbError::action_bar_not_stored, status);
    return Done{};
}

DbOutcome ActionBarEntry::get_data(DbAbarRecord& record) {
    if (record.heap == HeapId::none) return DbFailure{DbError::action_bar_not_read};
    // The menus themselves go into the caller's heap, and only their length comes back in the
    // record.
    const auto length = store_.object_blob(record.window, {record.heap});
    if (!length) return DbFailure::of(DbError::action_bar_not_read, length.error());
    record.length = static_cast<std::uint16_t>(*length);
    return Done{};
}

DbOutcome ActionBarEntry::remove(DbControlBlock& block, StoreHandle window) {
    if (window == 0) return DbFailure{DbError::action_bar_not_dropped};
    const auto object = store_.object(window);
    if (!object) return DbFailure::of(object.error());
    // The block is filled before the blob is looked at, so the caller learns the parent and the
    // name even when the window has no menus or a later step fails.
    block.record_key = window;
    block.second_key = object->parent;
    block.name = object->name;

    const auto data = store_.object_blob(window);
    if (!data) return DbFailure::of(DbError::action_bar_not_read, data.error());
    if (data->empty()) return Done{};

    const bool has_names = load_padded<ActionBarHead>(*data).name_count > 0;
    // The names go first, because the blob is the only list of them here. Their outcome is kept
    // until the blob is dropped too, and a failure to drop the blob is reported in its place.
    auto outcome = has_names ? remove_item_names(window, MenuNameTable::read(*data)) : Done{};
    const FsiStatus dropped = store_.drop_object_blob(window);
    if (dropped != FsiStatus::ok) return DbFailure::of(DbError::action_bar_not_dropped, dropped);
    return outcome;
}

/// A name that is missing is reported, but does not keep the others from going.
DbOutcome ActionBarEntry::remove_item_names(StoreHandle window, const MenuNameTable& table) {
    const auto window_name = store_.object_name_handle(window);
    if (!window_name) return DbFailure::of(window_name.error());
    // Not every writer of menus records this dependency, so its absence is no error.
    store_.delete_dependency(*window_name, {.dependency_class = DependencyClass::action_bar, .first = window});

    FsiStatus reported = FsiStatus::ok;
    for (const MenuName& item : table.names) {
        const FsiStatus status = store_.delete_name(menu_item_key(item.name, *window_name));
        // The last failure is the one reported. A missing name followed by names that go well
        // still gives `no_name`, while any other status replaces it and ends the loop.
        if (status != FsiStatus::ok) reported = status;
        if (status != FsiStatus::ok && status != FsiStatus::no_name) break;
    }
    return outcome_of(reported);
}

DbOutcome ActionBarEntry::list_items(DbControlBlock& block, DbAbarRecord& record) {
    record.item_count = 0;
    // Data that cannot be read lists no names, as a window without menus does: the list is no error.
    const auto data = store_.object_blob(record.window);
    if (!data) return Done{};

    for (const MenuName& item : MenuNameTable::read(*data).names) {
        const Text<longest_name> name = item.name;
        // The count also gives the place to write: the third name goes two name lengths behind the
        // origin. It rises only after a successful write, so after a failure it tells how many
        // names the heap has received.
        if (!heaps_.write(record.heap, fsi_heap_origin + record.item_count * sizeof name, bytes_of(name))) {
            return DbFailure{DbError::heap_not_written};
        }
        record.item_count += 1;
        // The block ends up with the last name listed, and keeps its old name when there is none.
        block.name = item.name;
    }
    return Done{};
}

DbOutcome ActionBarEntry::with_item_name(DbControlBlock& block, DbOutcome (NameEntry::*work)(DbNameRecord&),
                                         StoreHandle item) {
    const auto window_name = store_.object_name_handle(block.record_key);
    if (!window_name) return DbFailure::of(window_name.error());
    // The window's handle is replaced here by the handle of its name, whatever the work's outcome.
    // `remove_item` builds its key from this new value.
    block.record_key = *window_name;

    DbNameRecord record{
        .name = menu_item_key(block.name.padded(), *window_name), .kind = NameKind::action_bar_item, .handle = item};
    if (auto outcome = (names_.*work)(record); !outcome) return outcome;
    block.second_key = record.handle;
    // Only the part that holds the item's text goes back, without the rest of the key.
    block.name = record.name.first(longest_name);
    return Done{};
}

DbOutcome ActionBarEntry::remove_item(DbControlBlock& block) {
    // `with_item_name` overwrites `second_key` on success, so the caller's value is saved and put
    // back.
    const RecordHandle second_key = block.second_key;
    auto outcome = with_item_name(block, &NameEntry::remove, 0);
    block.second_key = second_key;
    // After a removal the caller gets the full key as the name. By now `record_key` holds the
    // handle of the window's name, which the key needs.
    if (outcome) block.name = menu_item_key(block.name.padded(), block.record_key);
    return outcome;
}

}  // namespace qv::database
