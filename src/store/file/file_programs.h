// The reader `fsisload` and the writer `fsissave` as programs of their own, for a caller who keeps a screenset's
// records in virtual heaps, from offset 1, under the ids in the control record.
#pragma once

#include "interfaces/file_descriptor_block.h"
#include "runtime/runtime.h"
#include "store/format/screenset_control_record.h"
#include "store/format/stored_records.h"

namespace qv::store {

struct LoadControlBlock {
    BigEndian<FsiStatus> status;
    Flag converted;
    Reserved<16> unused;
};
static_assert(sizeof(LoadControlBlock) == 20);

enum class SaveMode : std::uint8_t { compact = 1, write = 2 };

struct SaveControlBlock {
    SaveMode mode = SaveMode::compact;
    Reserved<1> unused;
    BigEndian<FsiStatus> status;
    BigEndian<HeapId> image_heap;
    /// In: a fresh heap. It is passed on through the field and object heaps; out: the one that is left over.
    BigEndian<HeapId> spare_heap;
    BigEndian<HeapId> fresh_data_heap;  ///< The caller puts this, and the next, into the control record afterwards.
    BigEndian<HeapId> fresh_blob_heap;
};
static_assert(sizeof(SaveControlBlock) == 12);

/// A load that fails changes neither the control record nor the hash table.
void fsisload(Runtime& runtime, LoadControlBlock& control, ScreensetControlRecord& directory, NameHashTable& buckets,
              FileDescriptorBlock& descriptor);

void fsissave(Runtime& runtime, SaveControlBlock& control, ScreensetControlRecord& directory,
              const NameHashTable& buckets, const FileDescriptorBlock& descriptor);

}  // namespace qv::store
