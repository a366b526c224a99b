// The controls of the window that `WindowClient::select` made current, through `db-gadg`.
#pragma once

#include "database/client/db_call.h"

namespace qv {

class ControlClient {
public:
    explicit ControlClient(Loadable<Database>& database) : database_(database) {}

    /// In front of `before`, whose group it joins; else last in `group`; else last of all.
    DbResult<StoreHandle> add(ControlRecord record, const DbName& name, StoreHandle before = 0, StoreHandle group = 0);
    /// A control group around the run from `first` to `last`.
    DbResult<StoreHandle> add_group(ControlRecord record, StoreHandle first, StoreHandle last);
    /// A blank name takes the name away.
    DbOutcome update(StoreHandle slot, ControlRecord record, const DbName& name);
    DbOutcome remove(StoreHandle slot);
    DbOutcome set_color(StoreHandle slot, ColorRole role, std::uint32_t color);

    DbResult<StoredControl> read(StoreHandle slot);
    /// `DbError::not_a_control` unless the name is that of a control of the current window.
    DbResult<StoredControl> find(const DbName& name);
    /// Whichever window holds it.
    DbResult<ControlRecord> find_anywhere(const DbName& name);
    /// 0 gives the first; `FsiStatus::end` after the last.
    DbResult<StoredControl> next(StoreHandle after = 0, ControlKind kind = ControlKind::any);
    DbResult<std::vector<StoredControl>> all();

    DbOutcome put_data(StoreHandle slot, ConstBytes data);
    /// `FsiStatus::no_data` when it has none.
    DbResult<ByteBuffer> data(StoreHandle slot);

private:
    DbResult<StoredControl> call(DbControlBlock block, ControlRecord record = {});

    Loadable<Database>& database_;
};

}  // namespace qv
