/*
 * Reaches a dialog table through two steps: the owner's variable data holds a blob handle, and the
 * blob holds the encoded table. `load` follows that path inwards, and `write` goes back out along
 * it, storing the blob first and then the owner data that names it. `replace` puts the changes of
 * dependencies around `write` and undoes them when a step fails. Both `load` and `write` keep a
 * `SelectedWindow` alive while they work, because a control's data depends on which window is
 * current.
 */
#include "database/dialog/table_storage.h"

#include "database/dialog/selected_window.h"

namespace qv::dialog {
namespace {

/// How every owner's variable data begins. The dialog is the first of its blobs.
struct DialogOwnerBlock {
    std::uint8_t blob_count = 0;
    RecordHandle table;
};

/// The screenset also has blobs for its header and for its object numbers.
ByteBuffer new_owner_data(DialogLevel level) {
    // The size is the count byte and one handle for each blob, so a screenset starts with three
    // places and a window or control with one. The dialog takes the first place at every level.
    const std::uint8_t blob_count = level == DialogLevel::screenset ? 3 : 1;
    ByteBuffer data(1 + blob_count * sizeof(RecordHandle));
    data.front() = blob_count;
    return data;
}

/// Data that lists no blob gets a place for one, in front of whatever it holds.
DialogOwnerBlock& owner_block_in(ByteBuffer& data) {
    // With a count of 0, the bytes after the count are other data and not a handle. Moving them
    // back by one handle keeps them from being overwritten or taken for the dialog's blob.
    if (!data.empty() && data.front() == 0) data.insert(data.begin() + 1, sizeof(RecordHandle), 0);
    data.resize(std::max(data.size(), sizeof(DialogOwnerBlock)));

    // The block is a view into `data`, so `data` must not change its size while the reference is
    // in use.
    DialogOwnerBlock& block = *view_as<DialogOwnerBlock>(data);
    // Taking the larger value keeps a screenset's count of 3 and raises a count of 0 to 1.
    block.blob_count = std::max<std::uint8_t>(block.blob_count, 1);
    return block;
}

DbDpndRecord dependency_of(const DialogOwner& owner) {
    return {DependencyClass::dialog_table, DbDpndRecord::watches_field, owner.window, owner.control};
}

/// A control's data is reached only while its window is the current object.
StoreHandle window_to_select(const DialogOwner& owner) {
    return owner.level == DialogLevel::control ? owner.window : 0;
}

template <typename Change>
DbError for_each_name(std::span<const ReferenceEntry> references, Change change) {
    FsiStatus first_failure = FsiStatus::ok;
    for (const ReferenceEntry& reference : references) {
        const FsiStatus status = change(reference.name);
        if (first_failure == FsiStatus::ok) first_failure = status;
    }
    return db_error(first_failure);
}

}  // namespace

// The three cases are a handle of 0, a blob count of 0, and an owner without any data. A blob that
// cannot be decoded is not among them and stays a real failure.
bool means_no_dialog(DbError error) {
    return error == DbError::no_dialog || error == DbError::no_dialog_entry || error == db_error(FsiStatus::no_data);
}

Result<DialogTable, DbError> TableStorage::load(const DialogOwner& owner) {
    const SelectedWindow selected(store_, window_to_select(owner));
    if (selected.status() != FsiStatus::ok) return db_error(selected.status());
    const auto data = owner_data(owner);
    if (!data) return db_error(data.error());

    const auto block = load_padded<DialogOwnerBlock>(*data);
    // The count is tested before the handle, since with no blobs the bytes in the handle's place
    // mean something else.
    if (block.blob_count == 0) return DbError::no_dialog_entry;
    if (block.table == 0) return DbError::no_dialog;

    const auto blob = store_.blob(block.table);
    if (!blob) return db_error(blob.error());
    auto table = DialogTable::decode(*blob);
    if (!table) return DbError::heap_not_read;
    return std::move(*table);
}

DbError TableStorage::replace(const DialogOwner& owner, const DialogTable& table) {
    // When the load fails, as it does for an owner without a dialog, the list is empty and there
    // is nothing to drop or to restore.
    const std::vector<ReferenceEntry> old_references = load(owner).value_or({}).references;

    // The old dependencies are gone already when the table was opened for rewriting.
    drop_dependencies(owner, old_references);
    DbError error = add_dependencies(owner, table.references);
    if (error == DbError::none) error = write(owner, table);
    if (error != DbError::none) {
        // The new names must go before the old ones return. With old names 5 and 7 and new names 7
        // and 9, dropping last would take away the restored dependency on 7.
        drop_dependencies(owner, table.references);
        add_dependencies(owner, old_references);
    }
    return error;
}

DbError TableStorage::write(const DialogOwner& owner, const DialogTable& table) {
    // Encoding comes first, so a table that is too large is refused before the store is touched.
    const auto blob = table.encode();
    if (!blob) return DbError::dialog_too_large;

    const SelectedWindow selected(store_, window_to_select(owner));
    if (selected.status() != FsiStatus::ok) return db_error(selected.status());
    auto data = owner_data(owner);
    if (data.error() == FsiStatus::no_data) data = new_owner_data(owner.level);
    if (!data) return db_error(data.error());

    DialogOwnerBlock& block = owner_block_in(*data);
    // The handle found in the block goes in, and the one that comes back is recorded, so the owner
    // data names the blob just written.
    const auto handle = store_.write_blob(block.table, *blob);
    if (!handle) return db_error(handle.error());
    block.table = *handle;
    return db_error(put_owner_data(owner, *data));
}

DbError TableStorage::add_dependencies(const DialogOwner& owner, std::span<const ReferenceEntry> references) {
    return for_each_name(references,
                         [&](StoreHandle name) { return store_.add_dependency(name, dependency_of(owner)); });
}

DbError TableStorage::drop_dependencies(const DialogOwner& owner, std::span<const ReferenceEntry> references) {
    return for_each_name(references,
                         [&](StoreHandle name) { return store_.delete_dependency(name, dependency_of(owner)); });
}

StoreResult<ByteBuffer> TableStorage::owner_data(const DialogOwner& owner) {
    switch (owner.level) {
    case DialogLevel::window: return store_.object_data(owner.window);
    case DialogLevel::control: return store_.control_data(owner.control);
    default: return store_.screenset_data();
    }
}

FsiStatus TableStorage::put_owner_data(const DialogOwner& owner, ConstBytes data) {
    if (owner.level == DialogLevel::screenset) return store_.put_screenset_data(data);
    if (owner.level == DialogLevel::window) return store_.put_object_data(owner.window, data);

    // A control's data takes a second step, `store_controls`, which is reached only when the first
    // has succeeded.
    const FsiStatus status = store_.put_control_data(owner.control, data);
    return status == FsiStatus::ok ? store_.store_controls() : status;
}

}  // namespace qv::dialog
