// A window's menus and the names of their items, through `db-abar`.
#pragma once

#include "database/client/db_call.h"
#include "interfaces/action_bar_data.h"

namespace qv {

class ActionBarClient {
public:
    explicit ActionBarClient(Loadable<Database>& database) : database_(database) {}

    /// Empty for a window without menus; `DbError::action_bar_not_read` when they are damaged.
    DbResult<std::vector<MenuItem>> items(StoreHandle window);
    /// Stores the items only. Their names are added, renamed and removed one by one, so that dialog keeps up.
    DbOutcome put_items(StoreHandle window, std::span<const MenuItem> items);
    /// The items and their names.
    DbOutcome remove(StoreHandle window);

    /// These return the handle of the item's name.
    DbResult<StoreHandle> add_name(StoreHandle window, const DbName& name);
    DbResult<StoreHandle> find_name(StoreHandle window, const DbName& name);
    DbOutcome rename(StoreHandle window, StoreHandle name_handle, const DbName& name);
    DbOutcome remove_name(StoreHandle window, const DbName& name);

private:
    DbResult<StoreHandle> call(DbControlBlock block, DbAbarRecord record = {});

    Loadable<Database>& database_;
};

}  // namespace qv
