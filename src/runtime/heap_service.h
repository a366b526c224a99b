// The virtual heaps that are open, by the two-byte ids with which programs pass them to each other.
#pragma once

#include <unordered_map>
#include <utility>

#include "interfaces/fields.h"
#include "runtime/virtual_heap.h"

namespace qv {

class HeapService {
public:
    /// A new, empty heap; `HeapId::none` when no more can be open. A closed id is given out again as late as possible.
    HeapId open();
    /// False when no such heap is open.
    bool close(HeapId id);

    /// Null when no such heap is open. The heap stays where it is until it is closed.
    VirtualHeap* find(HeapId id);

    [[nodiscard]] bool read(HeapId id, std::size_t offset, Bytes into);
    [[nodiscard]] bool write(HeapId id, std::size_t offset, ConstBytes bytes);

    std::size_t open_count() const { return heaps_.size(); }
    /// Lowers the number of heaps that can be open at once, which is how a test makes `open` fail.
    void set_open_limit(std::uint16_t limit) { open_limit_ = limit; }

private:
    std::unordered_map<HeapId, VirtualHeap> heaps_;
    std::uint16_t last_id_ = 0;
    std::uint16_t open_limit_ = UINT16_MAX;
};

/// A heap that closes itself. It is false when it could not be opened, and then must not be dereferenced.
class ScopedHeap {
public:
    ScopedHeap() = default;
    explicit ScopedHeap(HeapService& service) : service_(&service), id_(service.open()) {}
    ScopedHeap(ScopedHeap&& other) noexcept { swap(other); }
    ScopedHeap& operator=(ScopedHeap other) noexcept {
        swap(other);
        return *this;
    }
    ~ScopedHeap() {
        if (*this) service_->close(id_);
    }

    explicit operator bool() const { return id_ != HeapId::none; }
    HeapId id() const { return id_; }
    VirtualHeap& operator*() const { return *service_->find(id_); }
    VirtualHeap* operator->() const { return service_->find(id_); }

    /// Hands the heap to a caller, who closes it.
    HeapId release() { return std::exchange(id_, HeapId::none); }

private:
    void swap(ScopedHeap& other) noexcept {
        std::swap(service_, other.service_);
        std::swap(id_, other.id_);
    }

    HeapService* service_ = nullptr;
    HeapId id_ = HeapId::none;
};

}  // namespace qv
