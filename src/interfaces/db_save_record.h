// Where `db-save` reads a screenset from, or writes it and its generated files to.
#pragma once

#include "interfaces/fields.h"

namespace qv {

struct DbSaveRecord {
    Native<HeapId> image_heap;       ///< For a test run: receives the run-time image from offset 0.
    Native<HeapId> names_heap;       ///< For a test run: receives the image's names from offset 1.
    std::uint8_t run_time_only = 0;  ///< 1 saves a file that an application can run but the painter cannot load.
    std::uint8_t copy = ' ';         ///< 1 saves a copy: the file that is held stays so.
    Text<5> unused;
    Native<Address> file_name;  ///< Padded with blanks.
    Reserved<4> load_options;
};
static_assert(sizeof(DbSaveRecord) == 19 && offsetof(DbSaveRecord, file_name) == 11);

}  // namespace qv
