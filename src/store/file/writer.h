// Writes a screenset file: the header, the caller's run-time part and the store's contents.
#pragma once

#include "interfaces/file_descriptor_block.h"
#include "runtime/runtime.h"
#include "store/format/contents.h"

namespace qv::store {

/// `image` holds the run-time part, and afterwards the database part behind it. On failure the file is as it was.
FsiStatus write_screenset(Runtime& runtime, const Contents& contents, FileDescriptorBlock& descriptor, HeapId image);

}  // namespace qv::store
