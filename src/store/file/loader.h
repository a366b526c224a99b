// Reads the database part of a screenset file, of any accepted store version, and trusts none of it.
#pragma once

#include "interfaces/file_descriptor_block.h"
#include "runtime/runtime.h"
#include "store/format/contents.h"

namespace qv::store {

struct LoadedFile {
    Contents contents;
    bool converted = false;
    FsiStatus status = FsiStatus::ok;  ///< Or one of the three warnings.
};

/// Gives the descriptor the file's version text. Refuses a file that cannot be read or is damaged.
LoadedFile load_screenset(Runtime& runtime, FileDescriptorBlock& descriptor);

/// Whether the database part of a file, as it follows the run-time part, would load.
bool database_part_loads(ConstBytes part);

}  // namespace qv::store
