// One of the store's six heaps: the bytes that go into the file, reached by handle and never out of bounds.
#pragma once

#include "store/format/refusal.h"

namespace qv::store {

/// References and spans into a heap end with the next append. The dependency callback may append.
class RecordHeap {
public:
    RecordHeap() = default;
    /// No record is live yet.
    explicit RecordHeap(ConstBytes bytes) : bytes_(bytes.begin(), bytes.end()), live_(bytes.size()) {}

    ConstBytes bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

    bool holds(std::size_t handle, std::size_t length) const { return handle != 0 && fits(size(), handle - 1, length); }

    /// For a heap with records of only one type: whether one begins at `handle`, live or not.
    template <Record T>
    bool holds_record(StoreHandle handle) const {
        return holds(handle, sizeof(T)) && (handle - 1) % sizeof(T) == 0;
    }

    ConstBytes span(std::size_t handle, std::size_t length) const {
        require(holds(handle, length), FsiStatus::read_heap);
        return {bytes_.data() + handle - 1, length};
    }
    Bytes span(std::size_t handle, std::size_t length) {
        require(holds(handle, length), FsiStatus::read_heap);
        return {bytes_.data() + handle - 1, length};
    }

    template <Record T>
    const T& at(StoreHandle handle) const {
        return *reinterpret_cast<const T*>(span(handle, sizeof(T)).data());
    }
    template <Record T>
    T& at(StoreHandle handle) {
        return *reinterpret_cast<T*>(span(handle, sizeof(T)).data());
    }

    /// Room for `length` bytes in all, so that appending up to there moves nothing.
    void reserve(std::size_t length) { bytes_.reserve(length); }

    /// Appends zeros and returns their handle.
    StoreHandle allocate(std::size_t length);
    /// Appends `bytes` and then `more`, neither of which may lie in this heap, and returns the handle of the first.
    StoreHandle append(ConstBytes bytes, ConstBytes more = {});

    /// Appends a live record.
    template <Record T>
    StoreHandle add(T record) {
        const StoreHandle handle = append(bytes_of(record));
        set_live(handle);
        return handle;
    }

    /// Gives back everything from `handle` on.
    void cut_at(StoreHandle handle);

    /// Whether a caller may name `handle`. The bytes cannot tell: a stale handle may point at anything.
    bool is_live(StoreHandle handle) const { return holds(handle, 1) && live_[handle - 1]; }
    void set_live(StoreHandle handle, bool live = true) { live_[handle - 1] = live; }

private:
    ByteBuffer bytes_;
    std::vector<bool> live_;
};

}  // namespace qv::store
