// One call of the store: its own copy of the control block, and the checked ways to and from the caller's memory.
#pragma once

#include "interfaces/fsi_name_block.h"
#include "runtime/runtime.h"
#include "store/format/record_heap.h"

namespace qv::store {

/// The parameters behind the control block.
enum class Area { second, third, fourth };

class Call {
public:
    Call(Runtime& services, const FsiControlBlock& request, const std::array<Bytes, 3>& areas)
        : runtime(services), block(request), areas_(areas) {}

    StoreHandle handle() const { return block.handle; }
    StoreHandle handle_2() const { return block.handle_2; }
    LockMode mode() const { return block.lock_mode; }

    bool has(Area area) const { return !bytes(area).empty(); }
    Bytes bytes(Area area) const { return areas_[static_cast<std::size_t>(area)]; }
    /// The first `length` bytes of an area that is read, and of one that is written.
    ConstBytes source(Area area, std::size_t length) const;
    Bytes target(Area area, std::size_t length) const;

    template <Record T>
    T input(Area area = Area::second) const {
        return load_padded<T>(source(area, sizeof(T)));
    }
    template <Record T>
    T& output(Area area = Area::second) const {
        return *view_as<T>(target(area, sizeof(T)));
    }
    FsiName name() const { return input<FsiName>(Area::third); }

    /// The caller's variable data, from the caller's heap when the block names one.
    ConstBytes data(Area area = Area::second) { return data(area, block.data_length); }
    ConstBytes data(Area area, std::size_t length);

    /// Hands a block to the caller, under the lock rule, and returns its length.
    std::uint16_t deliver(RecordHeap& heap, StoreHandle handle, Area area, LockMode wanted);
    /// The same, answering with the length; `no_data` for no block.
    FsiStatus answer_with_block(RecordHeap& heap, StoreHandle handle, Area area = Area::second);
    /// Writes the entries into the caller's heap and answers with their number.
    FsiStatus answer_with_list(ConstBytes entries, std::size_t entry_size);

    Runtime& runtime;
    FsiControlBlock block;

private:
    std::array<Bytes, 3> areas_;
    ByteBuffer from_heap_;
};

}  // namespace qv::store
