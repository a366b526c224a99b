// The one rule for names in a screenset, and the way from a name to the record that bears it.
#pragma once

#include "interfaces/db_failure.h"
#include "store/store_client.h"

namespace qv::database {

/// Left-justifies the first 30 characters and turns them to upper case, whether or not they then make a valid name.
DbError normalise_name(DbName& name);

/// `DbError::name_not_found` with the store's status when there is no such name.
DbResult<StoredName> find_name(StoreClient& store, const NameKey& key);

/// As `find_name`, but `otherwise` for the name of another kind of thing.
DbResult<StoredName> find_name_of(StoreClient& store, NameKind kind, const DbName& name, DbError otherwise);

/// Each window has its own names of menu items: they are stored with the handle of the window's name behind them.
DbName menu_item_key(std::string_view item, StoreHandle window_name);

/// The name as people and the run-time image know it; empty for a record without one.
std::string_view plain_name(const DbName& name);

}  // namespace qv::database
