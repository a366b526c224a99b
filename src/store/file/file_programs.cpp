/*
 * Two entry points move a screenset between the caller's virtual heaps and a file. The load builds
 * the whole contents in memory, fills the heaps and only then replaces the caller's control record
 * and hash table. The save first gathers the heaps into one Contents, then either compacts it into
 * other heaps or passes it to the writer. Both leave their outcome in the control block's status.
 */
#include "store/file/file_programs.h"

#include "store/file/compaction.h"
#include "store/file/integrity.h"
#include "store/file/loader.h"
#include "store/file/writer.h"

namespace qv::store {
namespace {

/// Collects the heaps to be filled, so that none is touched unless all are open.
class HeapFiller {
public:
    explicit HeapFiller(HeapService& heaps) : heaps_(heaps) {}

    void add(HeapId id, const RecordHeap& records) {
        // An empty part needs no heap, so its id may name one that is not open.
        if (records.size() == 0) return;
        require(heaps_.find(id) != nullptr, FsiStatus::open_heap);
        // Only a view of the bytes is kept, so the records must outlive the call to `fill`.
        fillings_.emplace_back(id, records.bytes());
    }
    void fill() const {
        for (const auto& [id, bytes] : fillings_)
            require(heaps_.write(id, fsi_heap_origin, bytes), FsiStatus::write_heap);
    }

private:
    HeapService& heaps_;
    std::vector<std::pair<HeapId, ConstBytes>> fillings_;
};

Contents gather(HeapService& heaps, const ScreensetControlRecord& directory, const NameHashTable& buckets,
                SaveMode mode) {
    Contents contents{directory, buckets};
    for (const HeapEntry& entry : heap_entries) {
        const VirtualHeap* heap = heaps.find(directory.*entry.id);
        const ConstBytes held = heap ? slice(heap->contents(), fsi_heap_origin) : ConstBytes{};
        std::size_t size = directory.*entry.size;
        // For a compaction, the caller has already given these two the size of their fresh heaps.
        const bool replaced = entry.heap == &Contents::data || entry.heap == &Contents::blobs;
        // A size of 0 here therefore stands for everything that the heap holds from its origin.
        if (mode == SaveMode::compact && replaced && size == 0) size = held.size();
        require(size <= held.size(), FsiStatus::read_heap);
        contents.*entry.heap = RecordHeap(held.first(size));
    }
    return contents;
}

// The source is a copy in memory, so the heaps it was read from can be overwritten below. The
// checks mark its live records on the way.
FsiStatus compact(HeapService& heaps, SaveControlBlock& control, ScreensetControlRecord& directory, Contents source) {
    check_object_heap(source);
    check_records(source);
    const Contents fresh = compacted(source);

    ScreensetControlRecord result = directory_with_sizes(fresh);
    BigEndian<HeapId> spare = control.spare_heap;
    // Each swap puts the spare heap to use and frees the old one for the next. With spare 9,
    // fields in 3 and objects in 4, the fields go to 9, the objects to 3, and 4 is left over.
    if (fresh.fields.size() != 0) std::swap(spare, result.field_heap);
    if (fresh.objects.size() != 0) std::swap(spare, result.object_heap);

    HeapFiller filler(heaps);
    filler.add(result.field_heap, fresh.fields);
    filler.add(result.object_heap, fresh.objects);
    filler.add(result.name_heap, fresh.names);
    filler.add(control.fresh_data_heap, fresh.data);
    filler.add(control.fresh_blob_heap, fresh.blobs);
    filler.fill();
    // The caller's blocks change only after every heap has been written.
    control.spare_heap = spare;
    directory = result;
    return FsiStatus::ok;
}

}  // namespace

void fsisload(Runtime& runtime, LoadControlBlock& control, ScreensetControlRecord& directory, NameHashTable& buckets,
              FileDescriptorBlock& descriptor) {
    control.converted = false;
    control.status = status_of([&] {
        const LoadedFile file = load_screenset(runtime, descriptor);
        ScreensetControlRecord result = directory_with_sizes(file.contents);
        HeapFiller filler(runtime.heaps);
        for (const HeapEntry& entry : heap_entries) {
            // The loader clears the ids that came with the file, so the caller's own are put in.
            result.*entry.id = directory.*entry.id;
            filler.add(result.*entry.id, file.contents.*entry.heap);
        }
        filler.fill();
        directory = result;
        buckets = file.contents.buckets;
        control.converted = file.converted;
        return file.status;
    });
}

void fsissave(Runtime& runtime, SaveControlBlock& control, ScreensetControlRecord& directory,
              const NameHashTable& buckets, const FileDescriptorBlock& descriptor) {
    control.status = status_of([&] {
        // Gathered on demand, so that an unknown mode is answered without reading a heap.
        const auto contents = [&] { return gather(runtime.heaps, directory, buckets, control.mode); };
        switch (control.mode) {
        case SaveMode::compact: return compact(runtime.heaps, control, directory, contents());
        case SaveMode::write: {
            // The writer sets fields of its descriptor, and the caller's is const, so it works on
            // a copy.
            FileDescriptorBlock written = descriptor;
            return write_screenset(runtime, contents(), written, control.image_heap);
        }
        }
        return FsiStatus::bad_function;
    });
}

}  // namespace qv::store
