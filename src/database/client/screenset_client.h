// A screenset as a whole: starting and ending it, loading and saving it, and the files generated from it.
#pragma once

#include "database/client/db_call.h"

namespace qv {

inline bool is_load_warning(const DbFailure& failure) {
    return failure.is(FsiStatus::unportable_early_file) || failure.is(FsiStatus::unportable_late_file) ||
           failure.is(DbError::file_held_elsewhere);
}

class ScreensetClient {
public:
    explicit ScreensetClient(Loadable<Database>& database) : database_(database) {}

    /// Starts a new, empty screenset. After `DbError::out_of_memory` the program must stop.
    DbOutcome open(const ScreensetHeader& header, const VersionText& version);
    void end();

    /// After a failure for which `is_load_warning` holds, the screenset is loaded. After any other, start a new one.
    DbOutcome load(std::string_view file_name);
    /// Like building and generating, it stores the current object's controls first. A save also changes the handles of
    /// all objects and fields and leaves no object current, even when the file cannot be written.
    DbOutcome save(std::string_view file_name, bool run_time_only = false);
    /// Like `save`, and answers the header as the file now has it, its new save counter among the rest.
    DbResult<DbHeadRecord> save_answering_header(std::string_view file_name);
    /// Like `save`, but the file that was loaded or saved last stays the one that is held.
    DbOutcome save_copy(std::string_view file_name, bool run_time_only = false);
    /// Lets other painters have the file that was loaded or saved last.
    void release_file();
    /// For a test run: the image from offset 0 of one heap, and its names from offset 1 of the other.
    DbOutcome build_image(HeapId image, HeapId names);

    /// One of the functions that number texts or write a file. `file_name` is that of the copybook, or for the others
    /// that of the screenset.
    DbOutcome generate(DbSaveFunction function, std::string_view file_name = {});

private:
    DbOutcome call(DbSaveFunction function, std::string_view file_name, DbSaveRecord record = {},
                   Bytes saved_header = {});

    Loadable<Database>& database_;
};

}  // namespace qv
