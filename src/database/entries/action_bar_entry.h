// `db-abar`: a window's menus, and the names of their items.
#pragma once

#include "database/entries/name_entry.h"
#include "interfaces/action_bar_data.h"
#include "interfaces/db_abar_record.h"

namespace qv::database {

// The store and the heaps are held by reference and must outlive the entry. `names_` works on the
// same store.
class ActionBarEntry {
public:
    ActionBarEntry(StoreClient& store, HeapService& heaps) : store_(store), heaps_(heaps), names_(store) {}

    DbOutcome call(DbControlBlock& block, DbAbarRecord& record);

private:
    DbOutcome put_data(const DbAbarRecord& record);
    DbOutcome get_data(DbAbarRecord& record);
    DbOutcome remove(DbControlBlock& block, StoreHandle window);
    DbOutcome remove_item_names(StoreHandle window, const MenuNameTable& table);
    DbOutcome list_items(DbControlBlock& block, DbAbarRecord& record);
    // `work` is the `NameEntry` method to run, so adding, finding, renaming and removing share one
    // way of building the key and returning results.
    DbOutcome with_item_name(DbControlBlock& block, DbOutcome (NameEntry::*work)(DbNameRecord&), StoreHandle item);
    DbOutcome remove_item(DbControlBlock& block);

    StoreClient& store_;
    HeapService& heaps_;
    NameEntry names_;
};

}  // namespace qv::database
