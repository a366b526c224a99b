// What the clients of the database's entries have in common.
#pragma once

#include "database/database.h"
#include "interfaces/db_failure.h"

namespace qv::database {

template <typename Function>
DbControlBlock request(Function function, StoreHandle key = 0, StoreHandle second_key = 0, const DbName& name = {}) {
    return {.function = number_of(function), .record_key = key, .second_key = second_key, .name = name};
}

/// `value`, unless the block reports an error.
template <typename T = Done>
DbResult<T> answer(const DbControlBlock& block, T value = {}) {
    if (block.error_code != DbError::none) return DbFailure::of(block);
    return value;
}

inline DbResult<StoreHandle> answer_key(const DbControlBlock& block) {
    return answer(block, block.record_key.value());
}

/// A heap that carries data into or out of one call. One that cannot be opened or filled has no id, which the call
/// reports.
class TransferHeap {
public:
    explicit TransferHeap(Loadable<Database>& database, ConstBytes data = {}) : heap_(database->runtime().heaps) {
        if (heap_ && (data.size() > fsi_data_limit || !heap_->write(fsi_heap_origin, data))) heap_ = {};
    }

    HeapId id() const { return heap_.id(); }

    template <Record T = std::uint8_t>
    std::vector<T> items(std::size_t count) const {
        std::vector<T> items(heap_ ? count : 0);
        if (heap_) heap_->read(fsi_heap_origin, {reinterpret_cast<std::uint8_t*>(items.data()), count * sizeof(T)});
        return items;
    }

private:
    ScopedHeap heap_;
};

/// Collects what `next` gives for each handle, from 0, until it fails with `end`.
template <typename T, typename Next, typename Handle>
DbResult<std::vector<T>> collect(Next next, Handle handle_of, DbError end) {
    std::vector<T> all;
    for (;;) {
        DbResult<T> item = next(all.empty() ? 0 : std::invoke(handle_of, all.back()));
        if (!item && item.error().is(end)) return all;
        if (!item) return item.error();
        all.push_back(*std::move(item));
    }
}

}  // namespace qv::database
