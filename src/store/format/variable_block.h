// Variable data in a heap: a `BlockPrefix` and up to 65535 bytes. A block that outgrows its place moves to the end of
// the heap, and the old bytes stay until the next save. Data to be written must not lie in the same heap.
#pragma once

#include "store/format/record_heap.h"
#include "store/format/stored_records.h"

namespace qv::store {

/// The bytes that the block takes up, with its prefix and spare capacity.
std::size_t block_extent(const RecordHeap& heap, StoreHandle block);

/// The used bytes, whatever the lock says.
ConstBytes block_data(const RecordHeap& heap, StoreHandle block);
Bytes block_data(RecordHeap& heap, StoreHandle block);

StoreHandle append_block(RecordHeap& heap, ConstBytes data, LockMode lock = LockMode::none);

/// Puts `data` and `lock` into `block` (0: a new one), whatever its lock says, and returns where it now is.
StoreHandle replace_block(RecordHeap& heap, StoreHandle block, ConstBytes data, LockMode lock);

/// As `replace_block`, under the lock rule.
StoreHandle write_block(RecordHeap& heap, StoreHandle block, ConstBytes data, LockMode mode);

/// As `write_block`, but no data means no block.
StoreHandle write_data(RecordHeap& heap, StoreHandle block, ConstBytes data, LockMode mode);

/// As `write_data`, for the blocks whose handles callers hold.
StoreHandle write_blob(RecordHeap& heap, StoreHandle blob, ConstBytes data, LockMode mode);

}  // namespace qv::store
