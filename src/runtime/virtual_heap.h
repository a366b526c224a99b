// A growable run of bytes in memory, read and written by offset like a file.
#pragma once

#include "interfaces/bytes.h"

namespace qv {

/// Offset 0 is valid; an owner that counts from 1 leaves that byte unused. Bytes never written read as zero.
class VirtualHeap {
public:
    /// Far above any real screenset, and low enough that a wild offset is refused instead of eating the memory.
    static constexpr std::size_t size_limit = std::size_t{256} << 20;

    void read(std::size_t offset, Bytes into) const { copy_padded(slice(contents(), offset), into); }

    /// Fails, changing nothing, when the heap would outgrow its limit. `bytes` must not lie in this heap.
    [[nodiscard]] bool write(std::size_t offset, ConstBytes bytes);

    template <Record T>
    T get(std::size_t offset) const {
        return load_padded<T>(contents(), offset);
    }

    template <Record T>
    [[nodiscard]] bool put(std::size_t offset, const T& record) {
        return write(offset, bytes_of(record));
    }

    /// Everything up to the last byte written. A write may move it.
    ConstBytes contents() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }
    void clear() { bytes_.clear(); }

private:
    ByteBuffer bytes_;
};

}  // namespace qv
