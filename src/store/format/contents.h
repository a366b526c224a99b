// Everything that the database part of a screenset file holds.
#pragma once

#include "store/format/record_heap.h"
#include "store/format/screenset_control_record.h"
#include "store/format/stored_records.h"

namespace qv::store {

struct Contents {
    ScreensetControlRecord directory;  ///< Its heap sizes are not kept up: the heaps know theirs.
    NameHashTable buckets;
    RecordHeap fields;
    RecordHeap data;
    RecordHeap blobs;
    RecordHeap objects;
    RecordHeap names;
    RecordHeap dependencies;
};

/// A heap and its entry in the directory.
struct HeapEntry {
    RecordHeap Contents::*heap;
    BigEndian<HeapId> ScreensetControlRecord::*id;
    BigEndian<std::uint32_t> ScreensetControlRecord::*size;
};

/// In the order of the file, where the hash table stands in front of the names.
inline constexpr std::array<HeapEntry, 6> heap_entries{{
    {&Contents::fields, &ScreensetControlRecord::field_heap, &ScreensetControlRecord::field_heap_size},
    {&Contents::data, &ScreensetControlRecord::data_heap, &ScreensetControlRecord::data_heap_size},
    {&Contents::blobs, &ScreensetControlRecord::blob_heap, &ScreensetControlRecord::blob_heap_size},
    {&Contents::objects, &ScreensetControlRecord::object_heap, &ScreensetControlRecord::object_heap_size},
    {&Contents::names, &ScreensetControlRecord::name_heap, &ScreensetControlRecord::name_heap_size},
    {&Contents::dependencies, &ScreensetControlRecord::dependency_heap, &ScreensetControlRecord::dependency_heap_size},
}};

inline ScreensetControlRecord directory_with_sizes(const Contents& contents) {
    ScreensetControlRecord directory = contents.directory;
    for (const HeapEntry& entry : heap_entries) {
        directory.*entry.size = static_cast<std::uint32_t>((contents.*entry.heap).size());
    }
    return directory;
}

/// The handles along the `next` links from `first`, in a chain that is known to end.
template <Record T>
std::vector<StoreHandle> chain_from(const RecordHeap& heap, StoreHandle first) {
    std::vector<StoreHandle> handles;
    // A record that leads back to itself ends its chain: a file may hold such a name.
    for (StoreHandle handle = first; handle != 0 && (handles.empty() || handle != handles.back());
         handle = heap.at<T>(handle).next) {
        handles.push_back(handle);
    }
    return handles;
}

/// Whether a slot's name handle still leads to its name. A table that was changed and never stored back leaves
/// handles in its image whose records have been freed, or given to others.
inline bool names_control_of(const RecordHeap& names, StoreHandle name, StoreHandle object) {
    if (!names.is_live(name)) return false;
    const auto& record = names.at<NameRecord>(name);
    return record.kind == NameKind::control && (object == 0 || record.second == object);
}

}  // namespace qv::store
