/*
 * Keeps variable data behind a prefix and rewrites it in place while the capacity suffices. The
 * prefix is checked before its lengths are used, since a wrong one would reach into other records
 * or past the heap. The writers are layered: the lowest ignores the old lock, the next one checks
 * it, and those above add the rules for empty data and live handles.
 */
#include "store/format/variable_block.h"

#include "store/format/lock_rule.h"

namespace qv::store {
namespace {

// The prefix takes 5 bytes, so the data of block 1 begins at handle 6.
std::size_t data_position(StoreHandle block) {
    return std::size_t{block} + sizeof(BlockPrefix);
}

const BlockPrefix& checked_prefix(const RecordHeap& heap, StoreHandle block) {
    const auto& prefix = heap.at<BlockPrefix>(block);
    require(prefix.used <= prefix.capacity && heap.holds(data_position(block), prefix.capacity), FsiStatus::read_heap);
    return prefix;
}

}  // namespace

std::size_t block_extent(const RecordHeap& heap, StoreHandle block) {
    return sizeof(BlockPrefix) + checked_prefix(heap, block).capacity;
}

ConstBytes block_data(const RecordHeap& heap, StoreHandle block) {
    return heap.span(data_position(block), checked_prefix(heap, block).used);
}

Bytes block_data(RecordHeap& heap, StoreHandle block) {
    return heap.span(data_position(block), checked_prefix(heap, block).used);
}

StoreHandle append_block(RecordHeap& heap, ConstBytes data, LockMode lock) {
    require(data.size() <= fsi_data_limit, FsiStatus::bad_length);
    const auto length = static_cast<std::uint16_t>(data.size());
    const BlockPrefix prefix{lock, length, length};
    return heap.append(bytes_of(prefix), data);
}

StoreHandle replace_block(RecordHeap& heap, StoreHandle block, ConstBytes data, LockMode lock) {
    // The capacity counts, not the used length: a block made with 100 bytes and cut to 20 can take
    // 100 again in place.
    if (block == 0 || checked_prefix(heap, block).capacity < data.size()) return append_block(heap, data, lock);

    auto& prefix = heap.at<BlockPrefix>(block);
    prefix.lock = lock;
    prefix.used = static_cast<std::uint16_t>(data.size());
    // The new length must be in the prefix by now, because block_data spans just the used bytes.
    copy_padded(data, block_data(heap, block));
    return block;
}

StoreHandle write_block(RecordHeap& heap, StoreHandle block, ConstBytes data, LockMode mode) {
    if (block != 0) lock_for_writing(checked_prefix(heap, block).lock, mode);
    return replace_block(heap, block, data, mode);
}

StoreHandle write_data(RecordHeap& heap, StoreHandle block, ConstBytes data, LockMode mode) {
    return data.empty() ? 0 : write_block(heap, block, data, mode);
}

StoreHandle write_blob(RecordHeap& heap, StoreHandle blob, ConstBytes data, LockMode mode) {
    if (blob != 0) {
        require(heap.is_live(blob), FsiStatus::read_heap);
        // Checked here as well, since empty data ends in write_data before a lock is looked at.
        lock_for_writing(checked_prefix(heap, blob).lock, mode);
    }
    const StoreHandle written = write_data(heap, blob, data, mode);
    if (written != 0) heap.set_live(written);
    return written;
}

}  // namespace qv::store
