// The doubly linked chain in which the fields lie, and the one in which the objects lie.
#pragma once

#include "store/format/contents.h"

namespace qv::store {

/// A handle that is not that of a live record is refused with `Missing`.
template <Record T, FsiStatus Missing>
class RecordChain {
public:
    RecordChain(RecordHeap& heap, RecordHandle& first, RecordHandle& last, BigEndian<std::uint16_t>& count)
        : heap_(heap), first_(first), last_(last), count_(count) {}

    bool is_live(StoreHandle handle) const { return heap_.is_live(handle); }
    StoreHandle first() const { return first_; }
    StoreHandle last() const { return last_; }
    std::vector<StoreHandle> handles() const { return chain_from<T>(heap_, first_); }

    T& operator[](StoreHandle handle) const {
        require(is_live(handle), Missing);
        return heap_.at<T>(handle);
    }

    /// The first for 0.
    StoreHandle after(StoreHandle handle) const { return handle != 0 ? (*this)[handle].next : first_; }

    /// In front of `before`, or at the end.
    StoreHandle insert(const T& record, StoreHandle before = 0) {
        require(count_ < UINT16_MAX, FsiStatus::write_heap);
        const StoreHandle handle = heap_.add(record);
        link(handle, before);
        count_ += 1;
        return handle;
    }

    void move(StoreHandle handle, StoreHandle before) {
        unlink(handle);
        link(handle, before);
    }

    /// The record's bytes stay in the heap.
    T& remove(StoreHandle handle) {
        unlink(handle);
        count_ -= 1;
        heap_.set_live(handle, false);
        return heap_.at<T>(handle);
    }

private:
    RecordHandle& forward_link(StoreHandle from) { return from != 0 ? (*this)[from].next : first_; }
    RecordHandle& backward_link(StoreHandle from) { return from != 0 ? (*this)[from].previous : last_; }

    void link(StoreHandle handle, StoreHandle before) {
        T& record = (*this)[handle];
        record.next = before;
        record.previous = backward_link(before);
        forward_link(record.previous) = handle;
        backward_link(before) = handle;
    }

    void unlink(StoreHandle handle) {
        const T& record = (*this)[handle];
        forward_link(record.previous) = record.next;
        backward_link(record.next) = record.previous;
    }

    RecordHeap& heap_;
    RecordHandle& first_;
    RecordHandle& last_;
    BigEndian<std::uint16_t>& count_;
};

}  // namespace qv::store
