/*
 * Grows and shrinks a heap at its end only. A handle is the offset of a record's first byte plus
 * 1, so the first record of an empty heap gets 1, and 0 stays free to mean none.
 */
#include "store/format/record_heap.h"

namespace qv::store {
namespace {

// Far more than a file can hold, because outgrown blocks pile up between saves.
constexpr std::size_t size_limit = std::size_t{1} << 30;

}  // namespace

StoreHandle RecordHeap::allocate(std::size_t length) {
    const std::size_t used = size();
    require(fits(size_limit, used, length), FsiStatus::write_heap);
    bytes_.resize(used + length);
    // Sized by the capacity, so that a run of small appends seldom has to grow the flags; new ones
    // start as not live.
    if (live_.size() < size()) live_.resize(bytes_.capacity());
    return static_cast<StoreHandle>(used + 1);
}

StoreHandle RecordHeap::append(ConstBytes bytes, ConstBytes more) {
    const std::size_t used = size();
    require(fits(size_limit, used, bytes.size() + more.size()), FsiStatus::write_heap);
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    bytes_.insert(bytes_.end(), more.begin(), more.end());
    if (live_.size() < size()) live_.resize(bytes_.capacity());
    return static_cast<StoreHandle>(used + 1);
}

void RecordHeap::cut_at(StoreHandle handle) {
    set_live(handle, false);
    bytes_.resize(handle - 1);
}

}  // namespace qv::store
