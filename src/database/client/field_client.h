// The fields and groups of the data block, through `db-pmfa`.
#pragma once

#include "database/client/db_call.h"
#include "interfaces/master_field.h"

namespace qv {

class FieldClient {
public:
    explicit FieldClient(Loadable<Database>& database) : database_(database) {}

    /// Judges a definition and returns the name as it would be stored. Adding and updating check neither.
    DbResult<std::string> check(const DbPmfaRecord& record, const DbName& name);
    /// In front of `before`, else at the end of `group`, else at the end of the data block.
    DbResult<StoreHandle> add(const DbPmfaRecord& record, const DbName& name, StoreHandle before = 0,
                              StoreHandle group = 0);
    /// With both handles the group encloses the records from `first` to `last`. With only `first` it goes in front of
    /// that record, and with only `last` to the end of that group.
    DbResult<StoreHandle> add_group(std::uint16_t repeats, const DbName& name, StoreHandle first = 0,
                                    StoreHandle last = 0);
    /// A record of the data block that holds these bytes and has no name; placed as `add` places a field.
    DbResult<StoreHandle> add_data(ConstBytes data, StoreHandle before = 0, StoreHandle group = 0);
    /// A field or a group, as it was read and then changed.
    DbOutcome update(const MasterField& field);
    DbOutcome remove(StoreHandle field);
    /// One of the four functions that change which records a group has.
    DbOutcome regroup(DbPmfaFunction function, StoreHandle group);

    DbResult<MasterField> read(StoreHandle field);
    /// `DbError::name_not_found` also for the name of something else.
    DbResult<MasterField> find(const DbName& name);
    /// 0 gives the first; `DbError::no_such_field` after the last.
    DbResult<MasterField> next(StoreHandle after = 0);
    /// In the order of the data block: each group in front of its members.
    DbResult<std::vector<MasterField>> all();

private:
    DbResult<MasterField> call(DbControlBlock block, DbPmfaRecord record = {});
    DbResult<StoreHandle> call_for_handle(DbControlBlock block, DbPmfaRecord record);

    Loadable<Database>& database_;
};

}  // namespace qv
