#include "store/file/writer.h"

#include "runtime/whole_files.h"
#include "store/file/file_header.h"
#include "store/file/loader.h"

namespace qv::store {
namespace {

std::size_t blocks_for(std::size_t length) {
    return (length + screenset_block_size - 1) / screenset_block_size;
}

std::size_t database_length(const Contents& contents) {
    std::size_t length = sizeof contents.directory + sizeof contents.buckets;
    for (const HeapEntry& entry : heap_entries) length += (contents.*entry.heap).size();
    return length;
}

void append_database(ByteBuffer& file, const Contents& contents) {
    ScreensetControlRecord directory = directory_with_sizes(contents);
    directory.version = StoreVersion::current;
    append_record(file, directory);
    for (const HeapEntry& entry : heap_entries) {
        if (entry.heap == &Contents::names) append_record(file, contents.buckets);
        append(file, (contents.*entry.heap).bytes());
    }
}

FsiStatus status_after(const WriteOutcome& outcome) {
    if (outcome) return FsiStatus::ok;
    if (outcome.stage == WriteOutcome::Stage::writing) return FsiStatus::file_close;
    if (outcome.status == FileStatus::held) return FsiStatus::file_locked;
    return outcome.status == FileStatus::not_a_file ? FsiStatus::file_refused : FsiStatus::file_open;
}

}  // namespace

FsiStatus write_screenset(Runtime& runtime, const Contents& contents, FileDescriptorBlock& descriptor, HeapId image) {
    descriptor.file_status = 0;
    const bool with_database = descriptor.save_flag != FileDescriptorBlock::run_time_only;
    const std::size_t run_time = descriptor.run_time_length;
    const std::size_t database = with_database ? database_length(contents) : 0;
    if (run_time % screenset_block_size != 0 || std::max(run_time, database) > file_part_limit) {
        return FsiStatus::bad_length;
    }

    const FileHeader header{.run_time_blocks = static_cast<std::uint16_t>(blocks_for(run_time)),
                            .database_blocks = static_cast<std::uint16_t>(blocks_for(database)),
                            .version_text = descriptor.version_text};
    const std::size_t database_start = sizeof header + run_time;
    const std::size_t file_size = database_start + header.database_blocks * screenset_block_size;
    ByteBuffer file;
    file.reserve(file_size);
    append_record(file, header);
    file.resize(database_start);
    if (with_database) append_database(file, contents);
    // A screenset that the store would refuse to load again is not written: the file on disk keeps what it held.
    if (with_database && !database_part_loads(ConstBytes(file).subspan(database_start))) {
        return FsiStatus::not_screenset;
    }

    if (image != HeapId::none || run_time != 0) {
        if (with_database && !runtime.heaps.write(image, run_time, Bytes(file).subspan(database_start))) {
            return FsiStatus::write_caller_heap;
        }
        if (!runtime.heaps.read(image, 0, Bytes(file).subspan(sizeof header, run_time))) {
            return FsiStatus::read_caller_heap;
        }
    }
    file.resize(file_size);

    const auto path = runtime.file_names.for_writing(file_name_of(descriptor, runtime.addresses));
    if (!path) {
        descriptor.file_status = number_of(path.error());
        return FsiStatus::file_open;
    }
    const WriteOutcome outcome = replace_file(runtime.files, *path, file);
    descriptor.file_status = number_of(outcome.status);
    return status_after(outcome);
}

}  // namespace qv::store
