// The routine behind `hpcopy`.
#pragma once

#include "runtime/heap_service.h"

namespace qv::database {

enum class HeapCopyStatus : std::int32_t { copied = 0, nothing_to_copy = 1, not_read = 2, not_written = 3 };

struct HeapPosition {
    HeapId heap = HeapId::none;
    std::size_t offset = 0;
};

/// Stops at the first piece that cannot be read or written.
HeapCopyStatus copy_heap_range(HeapService& heaps, HeapPosition from, HeapPosition to, std::size_t length);

}  // namespace qv::database
