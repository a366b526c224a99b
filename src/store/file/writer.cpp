/*
 * Builds the complete file in memory and replaces the one on disk in a single step at the end. The
 * layout is worked out first and fixes both parts' block counts. The database part is loaded back
 * as a trial before the caller's heap or the disk is touched. Every earlier failure returns before
 * the file is opened for writing.
 */
#include "store/file/writer.h"

#include "runtime/whole_files.h"
#include "store/file/file_header.h"
#include "store/file/loader.h"

namespace qv::store {
namespace {

// Rounds up: a length of 0 takes no block, and one byte more than a full block takes two.
std::size_t blocks_for(std::size_t length) {
    return (length + screenset_block_size - 1) / screenset_block_size;
}

// Has to agree with what `append_database` appends, since the block count in the header is derived
// from it.
std::size_t database_length(const Contents& contents) {
    std::size_t length = sizeof contents.directory + sizeof contents.buckets;
    for (const HeapEntry& entry : heap_entries) length += (contents.*entry.heap).size();
    return length;
}

void append_database(ByteBuffer& file, const Contents& contents) {
    // The sizes in the directory are not kept up, so they are taken from the heaps. The loader
    // cuts the file by them.
    ScreensetControlRecord directory = directory_with_sizes(contents);
    directory.version = StoreVersion::current;
    append_record(file, directory);
    for (const HeapEntry& entry : heap_entries) {
        // The hash table goes in front of the names, where `split_database` expects it.
        if (entry.heap == &Contents::names) append_record(file, contents.buckets);
        append(file, (contents.*entry.heap).bytes());
    }
}

FsiStatus status_after(const WriteOutcome& outcome) {
    if (outcome) return FsiStatus::ok;
    // A failure while writing is reported as such whatever its file status, so the stage is looked
    // at first.
    if (outcome.stage == WriteOutcome::Stage::writing) return FsiStatus::file_close;
    if (outcome.status == FileStatus::held) return FsiStatus::file_locked;
    return outcome.status == FileStatus::not_a_file ? FsiStatus::file_refused : FsiStatus::file_open;
}

/// The first `length` bytes of the caller's heap, where bytes that it never held read as zero. False when there is no
/// such heap.
bool append_run_time_part(ByteBuffer& file, HeapService& heaps, HeapId image, std::size_t length) {
    const VirtualHeap* heap = heaps.find(image);
    if (!heap) return false;
    // Reads from offset 0, unlike the record heaps, which begin at their origin.
    const ConstBytes held = slice(heap->contents(), 0, length);
    append(file, held);
    // If 1024 bytes are wanted and the heap holds 1000, then 24 zeros follow, so the database part
    // still starts where the header says.
    file.resize(file.size() + length - held.size());
    return true;
}

/// The lengths of the two parts, and where they lie.
struct FileLayout {
    FileHeader header;
    std::size_t run_time = 0;
    bool with_database = false;

    std::size_t database_start() const { return sizeof header + run_time; }
    // Counts whole blocks, so it includes the padding behind the database.
    std::size_t size() const { return database_start() + header.database_blocks * screenset_block_size; }
};

std::optional<FileLayout> layout_of(const Contents& contents, const FileDescriptorBlock& descriptor) {
    const bool with_database = descriptor.save_flag != FileDescriptorBlock::run_time_only;
    const std::size_t run_time = descriptor.run_time_length;
    const std::size_t database = with_database ? database_length(contents) : 0;
    // The header gives the run-time length in blocks only, so a broken block could not be
    // expressed. The lengths are tested before they are narrowed to 16-bit counts.
    if (run_time % screenset_block_size != 0 || std::max(run_time, database) > file_part_limit) return std::nullopt;
    return FileLayout{{.run_time_blocks = static_cast<std::uint16_t>(blocks_for(run_time)),
                       .database_blocks = static_cast<std::uint16_t>(blocks_for(database)),
                       .version_text = descriptor.version_text},
                      run_time,
                      with_database};
}

/// The whole file in memory. The run-time part is copied from the caller's heap as it is appended, and the database
/// part goes into that heap behind it.
Result<ByteBuffer, FsiStatus> assemble(HeapService& heaps, const Contents& contents, const FileLayout& layout,
                                       HeapId image) {
    ByteBuffer file;
    file.reserve(layout.size());
    append_record(file, layout.header);
    // Without an image heap and without a run-time part there is nothing to read or hand back, and
    // the heap is left alone.
    const bool uses_heap = image != HeapId::none || layout.run_time != 0;
    const bool run_time_read = !uses_heap || append_run_time_part(file, heaps, image, layout.run_time);
    // A missing heap is not reported yet. The space is filled up so that the database part gets
    // its proper place and can still be tried.
    if (!run_time_read) file.resize(layout.database_start());
    if (layout.with_database) append_database(file, contents);
    const ConstBytes database_part = ConstBytes(file).subspan(layout.database_start());
    // A screenset that the store would refuse to load again is not written: the file on disk keeps what it held.
    if (layout.with_database && !database_part_loads(database_part)) return FsiStatus::not_screenset;

    // The heap receives the database part without its padding, which is added to the file only
    // below. A failure here takes precedence over the failed read.
    if (uses_heap && layout.with_database && !heaps.write(image, layout.run_time, database_part)) {
        return FsiStatus::write_caller_heap;
    }
    if (!run_time_read) return FsiStatus::read_caller_heap;
    file.resize(layout.size());
    return file;
}

FsiStatus write_file(Runtime& runtime, FileDescriptorBlock& descriptor, ConstBytes file) {
    const auto path = runtime.file_names.for_writing(file_name_of(descriptor, runtime.addresses));
    if (!path) {
        // The file status gives the caller the detail behind the general `file_open`.
        descriptor.file_status = number_of(path.error());
        return FsiStatus::file_open;
    }
    // What is known of the file from before goes along with the replacement.
    const FileInfo* const expected = runtime.known_versions.of(runtime.file_names.absolute(*path));
    const WriteOutcome outcome = replace_file(runtime.files, *path, file, expected);
    descriptor.file_status = number_of(outcome.status);
    return status_after(outcome);
}

}  // namespace

FsiStatus write_screenset(Runtime& runtime, const Contents& contents, FileDescriptorBlock& descriptor, HeapId image) {
    // Stays 0 when the save fails before it gets to the file.
    descriptor.file_status = 0;
    const auto layout = layout_of(contents, descriptor);
    if (!layout) return FsiStatus::bad_length;
    const auto file = assemble(runtime.heaps, contents, *layout, image);
    if (!file) return file.error();
    return write_file(runtime, descriptor, *file);
}

}  // namespace qv::store
