// Keeps each owner's dialog table in the store, with a dependency on every name that the table uses, through which
// the store says when such a name goes.
#pragma once

#include "database/dialog/dialog_owner.h"
#include "database/dialog/dialog_table.h"
#include "store/store_client.h"

namespace qv::dialog {

/// Whether this failure of `TableStorage::load` only says that the owner has no dialog.
bool means_no_dialog(DbError error);

class TableStorage {
public:
    explicit TableStorage(StoreClient& store) : store_(store) {}

    Result<DialogTable, DbError> load(const DialogOwner& owner);
    /// Replaces the table and its dependencies. After a failure the old table stands, with all its dependencies.
    DbError replace(const DialogOwner& owner, const DialogTable& table);
    /// Replaces only the table.
    DbError write(const DialogOwner& owner, const DialogTable& table);

    /// Both go through all the references, and return the first failure.
    DbError add_dependencies(const DialogOwner& owner, std::span<const ReferenceEntry> references);
    DbError drop_dependencies(const DialogOwner& owner, std::span<const ReferenceEntry> references);

private:
    StoreResult<ByteBuffer> owner_data(const DialogOwner& owner);
    FsiStatus put_owner_data(const DialogOwner& owner, ConstBytes data);

    StoreClient& store_;
};

}  // namespace qv::dialog
