#include "runtime/virtual_heap.h"

namespace qv {

bool VirtualHeap::write(std::size_t offset, ConstBytes bytes) {
    if (!fits(size_limit, offset, bytes.size())) return false;
    if (bytes.empty()) return true;

    // What lies beyond the end is appended rather than first cleared and then overwritten; only a gap before
    // `offset` is cleared, since bytes never written read as zero.
    if (offset > bytes_.size()) bytes_.resize(offset);
    const std::size_t inside = std::min(bytes.size(), bytes_.size() - offset);
    std::copy_n(bytes.begin(), inside, bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    bytes_.insert(bytes_.end(), bytes.begin() + static_cast<std::ptrdiff_t>(inside), bytes.end());
    return true;
}

}  // namespace qv
