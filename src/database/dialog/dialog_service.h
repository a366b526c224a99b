// `db-pda`: checks dialog lines, builds and stores tables of them, and reads stored tables back as lines.
#pragma once

#include <list>

#include "database/dialog/batch.h"
#include "database/dialog/open_table_registry.h"
#include "database/dialog/released_names.h"
#include "database/dialog/table_build.h"
#include "database/dialog/table_storage.h"
#include "interfaces/db_failure.h"
#include "runtime/address_table.h"

namespace qv::dialog {

/// Between calls it keeps at most one build, one batch and one table that is being read. The caller's keys come back
/// unchanged, except from `drop_control_dependencies`.
class DialogService {
public:
    DialogService(StoreClient& store, AddressTable& addresses) : store_(store), addresses_(addresses) {}

    /// `description` is a `LineDescription`, or empty.
    DbOutcome call(DbControlBlock& block, DbPdaRecord& line, Bytes description);
    void notify(const FsiNotify& notice, ConstBytes record, const FsiNotifyStatus& status) {
        released_names_.notify(notice, record, status);
    }

private:
    /// Memory that belongs to a caller until it releases the address.
    struct HandedOut {
        HandedOut(AddressTable& addresses, ByteBuffer contents)
            : bytes(std::move(contents)), address(addresses, bytes) {}

        ByteBuffer bytes;
        ScopedAddress address;
    };

    DbError dispatch(DbControlBlock& block, DbPdaRecord& line, Bytes description);

    DbError parse_dialog_line(DbControlBlock& block, DbPdaRecord& line);
    DbError add_line(DbControlBlock& block, DbPdaRecord& line);

    DbError open_table_build(DbControlBlock& block, DbPdaRecord& line, bool keep_lines);
    DbError build_and_store_table(const DbControlBlock& block);

    DbError open_for_reading(DbControlBlock& block);
    DbError open_for_rewrite(DbControlBlock& block);
    DbError get_next_dialog_line(DbPdaRecord& line, Bytes description);
    DbError get_procedure_names(DbControlBlock& block);

    DbError begin_batch(DbControlBlock& block);
    DbError end_batch(DbControlBlock& block, DbPdaRecord& line);

    DbError drop_dialog_dependencies(const DialogOwner& owner);
    DbError drop_control_dependencies(DbControlBlock& block);

    DbError query_registration(DbControlBlock& block) const;
    DbError register_table(DbControlBlock& block);

    StoreClient& store_;
    AddressTable& addresses_;
    NameDirectory names_{store_};
    TableStorage storage_{store_};
    OpenTableRegistry registry_;
    ReleasedNames released_names_{store_, registry_};

    /// Lines checked one by one, outside a build, go on from one another as long as they are the same owner's and no
    /// table is opened in between.
    struct LineChecks {
        DialogOwner owner;
        StoreHandle remembered_window = 0;
    };
    LineChecks checks_;

    std::optional<TableBuild> build_;
    std::optional<Batch> batch_;
    std::optional<TableReader> reader_;
    std::list<HandedOut> handed_out_;
};

}  // namespace qv::dialog
