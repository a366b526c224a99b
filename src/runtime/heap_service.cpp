/*
 * Keeps the open heaps in one map by id; `read` and `write` look the id up with `find`, so an id
 * that is not open gives false.
 */
#include "runtime/heap_service.h"

namespace qv {

HeapId HeapService::open() {
    if (heaps_.size() >= open_limit_) return HeapId::none;
    do {
        // Ids run from 1 to 65535 and wrap (65535 % 65535 + 1 is 1), so 0 is never given. The
        // limit check leaves at least one id free, so the loop ends.
        last_id_ = last_id_ % UINT16_MAX + 1;
    } while (!heaps_.try_emplace(HeapId{last_id_}).second);
    return HeapId{last_id_};
}

bool HeapService::close(HeapId id) {
    return heaps_.erase(id) != 0;
}

VirtualHeap* HeapService::find(HeapId id) {
    const auto found = heaps_.find(id);
    return found == heaps_.end() ? nullptr : &found->second;
}

bool HeapService::read(HeapId id, std::size_t offset, Bytes into) {
    const VirtualHeap* heap = find(id);
    if (heap) heap->read(offset, into);
    return heap != nullptr;
}

bool HeapService::write(HeapId id, std::size_t offset, ConstBytes bytes) {
    VirtualHeap* heap = find(id);
    return heap && heap->write(offset, bytes);
}

}  // namespace qv
