// The store's dependency callback, `qvdbdpnd`. When a name goes, the statements that use it become comments, so that
// the person can see what was there and no table is left pointing at nothing.
#pragma once

#include "database/dialog/name_directory.h"
#include "database/dialog/open_table_registry.h"
#include "database/dialog/table_storage.h"
#include "interfaces/fsi_notify.h"

namespace qv::dialog {

/// It runs inside another database call and touches nothing of that call's. No failure is reported: a table that
/// cannot be rewritten, or that an editor has open, stays as it is.
class ReleasedNames {
public:
    ReleasedNames(StoreClient& store, const OpenTableRegistry& registry) : store_(store), registry_(registry) {}

    void notify(const FsiNotify& notice, ConstBytes record, const FsiNotifyStatus& status);

private:
    std::optional<DialogOwner> find_dialog_owner(const DbDpndRecord& dependency);
    void remove_dialog_references(const DialogOwner& owner, StoreHandle released_name);

    StoreClient& store_;
    const OpenTableRegistry& registry_;
    NameDirectory names_{store_};
    TableStorage storage_{store_};
};

}  // namespace qv::dialog
