/*
 * Moves data between the store and its caller, through the areas passed with the call or a heap
 * that the control block names. An area that is too short ends the call before it is touched.
 * Lengths and counts are answered in the call's own copy of the block.
 */
#include "store/functions/call.h"

#include "store/format/lock_rule.h"
#include "store/format/variable_block.h"

namespace qv::store {

ConstBytes Call::source(Area area, std::size_t length) const {
    require(bytes(area).size() >= length, FsiStatus::read_caller_heap);
    return bytes(area).first(length);
}

Bytes Call::target(Area area, std::size_t length) const {
    require(bytes(area).size() >= length, FsiStatus::write_caller_heap);
    return bytes(area).first(length);
}

ConstBytes Call::data(Area area, std::size_t length) {
    if (block.heap == HeapId::none || length == 0) return source(area, length);
    // The buffer belongs to the call, so the returned bytes last until the next read from a
    // caller's heap.
    from_heap_.resize(length);
    require(runtime.heaps.read(block.heap, fsi_heap_origin, from_heap_), FsiStatus::read_caller_heap);
    return from_heap_;
}

std::uint16_t Call::deliver(RecordHeap& heap, StoreHandle handle, Area area, LockMode wanted) {
    const ConstBytes stored = block_data(heap, handle);
    auto& prefix = heap.at<BlockPrefix>(handle);
    // Decided before the copying, so that a refused read delivers nothing. The new lock is stored
    // only after the delivery has succeeded.
    const LockMode lock = lock_for_reading(prefix.lock, wanted);

    if (block.heap == HeapId::none) {
        copy_padded(stored, target(area, stored.size()));
    } else {
        require(runtime.heaps.write(block.heap, fsi_heap_origin, stored), FsiStatus::write_caller_heap);
    }
    if (lock != LockMode::none) prefix.lock = lock;
    return prefix.used;
}

FsiStatus Call::answer_with_block(RecordHeap& heap, StoreHandle handle, Area area) {
    if (handle == 0) return FsiStatus::no_data;
    block.data_length = deliver(heap, handle, area, mode());
    return FsiStatus::ok;
}

FsiStatus Call::answer_with_list(ConstBytes entries, std::size_t entry_size) {
    const std::size_t count = entries.size() / entry_size;
    // The answer counts entries, not bytes: 12 bytes of 4-byte entries give 3. An empty list
    // succeeds without a write.
    if (count > fsi_data_limit || (count > 0 && !runtime.heaps.write(block.heap, fsi_heap_origin, entries))) {
        return FsiStatus::write_caller_heap;
    }
    block.data_length = static_cast<std::uint16_t>(count);
    return FsiStatus::ok;
}

}  // namespace qv::store
