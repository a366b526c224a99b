// The program `qv-db`: the screenset as the painter and its tools see it. Each method is one of its entries, and
// reports in the control block. Programs in the library use the classes in database/client/.
#pragma once

#include <memory>

#include "interfaces/db_abar_record.h"
#include "interfaces/db_functions.h"
#include "interfaces/db_head_record.h"
#include "interfaces/db_name_record.h"
#include "interfaces/db_pda_record.h"
#include "interfaces/db_pmfa_record.h"
#include "interfaces/db_pva_record.h"
#include "interfaces/db_save_record.h"
#include "interfaces/fsi_notify.h"
#include "store/store_client.h"

namespace qv {

class Database {
public:
    Database(Runtime& runtime, Loadable<Store>& store);
    ~Database();

    /// `QV-DB`: starts a new, empty screenset. After `DbError::out_of_memory` the caller must not go on.
    void open(DbControlBlock& block, const ScreensetHeader& header, const VersionText& version);
    /// `db-end`: drops the screenset and lets go of its file.
    void end();

    void master_fields(DbControlBlock& block, DbPmfaRecord& record, Bytes data);  ///< `db-pmfa`
    void validation(DbControlBlock& block, DbPvaRecord& record);                  ///< `db-pva`
    void screenset(DbControlBlock& block, DbSsetRecord& record);                  ///< `db-sset`
    void header(DbControlBlock& block, Bytes record);                             ///< `db-head`
    void windows(DbControlBlock& block, FsiObjectBlock& record);                  ///< `db-win`
    void controls(DbControlBlock& block, Bytes record);                           ///< `db-gadg`
    void action_bars(DbControlBlock& block, DbAbarRecord& record);                ///< `db-abar`
    void names(DbControlBlock& block, DbNameRecord& record);                      ///< `db-name`
    /// `db-save`. A save to a file answers in `saved_header` the header record as the file has it.
    void save(DbControlBlock& block, const DbSaveRecord& record, Bytes saved_header = {});
    void dependencies(DbControlBlock& block, const DbDpndRecord& record);      ///< `db-dpnd`
    void blobs(DbControlBlock& block);                                         ///< `db-vd`
    void fonts(DbControlBlock& block, DbFontRecord& record, Bytes face);       ///< `db-font`
    void colors(DbControlBlock& block, DbColorRecord& record, Bytes name);     ///< `db-color`
    void dialog(DbControlBlock& block, DbPdaRecord& line, Bytes description);  ///< `db-pda`

    /// `qvdbdpnd`: the store calls this in the middle of another entry.
    void dependency_released(const FsiNotify& notice, Bytes record, const FsiNotifyStatus& status);

    /// `DB-LASTERR`: meaningful only right after `DbError::out_of_memory`.
    const DbLastError& last_error() const { return last_error_; }
    void display_last_error();  ///< `DB-DISP-LASTERR`
    void about();               ///< `db-about`

    /// Where clients open the heaps and make the addresses that they pass.
    Runtime& runtime() { return runtime_; }

private:
    struct Entries;

    template <typename Work>
    void serve(DbControlBlock& block, Work work);
    /// The count is of bytes; one that is not known is told as 0.
    void note_allocation_failure(std::size_t bytes);

    Runtime& runtime_;
    StoreClient store_;
    DbLastError last_error_{};
    std::unique_ptr<Entries> entries_;
};

}  // namespace qv
