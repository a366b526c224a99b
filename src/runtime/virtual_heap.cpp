#include "runtime/virtual_heap.h"

namespace qv {

bool VirtualHeap::write(std::size_t offset, ConstBytes bytes) {
    if (!fits(size_limit, offset, bytes.size())) return false;
    if (bytes.empty()) return true;

    if (offset + bytes.size() > bytes_.size()) bytes_.resize(offset + bytes.size());
    std::copy(bytes.begin(), bytes.end(), bytes_.data() + offset);
    return true;
}

}  // namespace qv
