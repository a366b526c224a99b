/*
 * Turns a screenset file into checked contents in the current layout. The file is read whole, its
 * header is tested, and the database part behind the run-time part is cut into heaps by the sizes
 * in its own directory. Checks and conversion then work on those heaps in place. The writer sends
 * its output through the same steps by way of `database_part_loads`, so both sides agree on what
 * can be loaded.
 */
#include "store/file/loader.h"

#include "runtime/whole_files.h"
#include "store/file/conversion.h"
#include "store/file/file_header.h"
#include "store/file/integrity.h"

namespace qv::store {
namespace {

// Both parts may be as long as the limit allows, behind one header.
constexpr std::size_t file_size_limit = sizeof(FileHeader) + 2 * file_part_limit;

ByteBuffer read_whole(Runtime& runtime, std::string_view name) {
    const auto path = runtime.file_names.locate(name);
    require(path.has_value(), FsiStatus::file_open);
    // Opened on its own first, to tell a file that is out of reach from one that cannot be read to its end.
    const FileStatus opened = runtime.files.open(*path, OpenMode::read).error();
    require(opened == FileStatus::ok, opened == FileStatus::held ? FsiStatus::file_locked : FsiStatus::file_open);

    auto file = read_file(runtime.files, *path, file_size_limit);
    require(static_cast<bool>(file), FsiStatus::not_screenset);
    return std::move(*file);
}

FileHeader checked_header(ConstBytes file) {
    // The load copes with a file shorter than a header. The first mark is tested before the
    // length, so a short file without that mark counts as `not_a_file` and not as a damaged
    // screenset.
    const auto header = load_padded<FileHeader>(file);
    require(header.first_mark == FileHeader::file_mark, FsiStatus::not_a_file);
    require(header.second_mark == FileHeader::screenset_mark && file.size() >= sizeof header, FsiStatus::not_screenset);
    // A file saved with the run-time part alone has no database blocks and ends here.
    require(header.database_blocks != 0, FsiStatus::no_database);
    return header;
}

Contents split_database(ConstBytes rest) {
    // Cuts the next piece off the front. The sizes come from the file, so each is held against
    // what is left; whatever follows the last heap is ignored.
    const auto take = [&rest](std::size_t length) {
        require(length <= rest.size(), FsiStatus::not_screenset);
        const ConstBytes taken = rest.first(length);
        rest = rest.subspan(length);
        return taken;
    };

    Contents contents{.directory = load_padded<ScreensetControlRecord>(take(sizeof(ScreensetControlRecord)))};
    require(is_accepted(contents.directory.version), FsiStatus::not_screenset);
    for (const HeapEntry& entry : heap_entries) {
        if (entry.heap == &Contents::names) contents.buckets = load_padded<NameHashTable>(take(sizeof(NameHashTable)));
        contents.*entry.heap = RecordHeap(take(contents.directory.*entry.size));
        // An id from the file means nothing to the present caller's heaps.
        contents.directory.*entry.id = HeapId::none;
    }
    return contents;
}

Conversion check_and_convert(Contents& contents) {
    try {
        // Conversion follows the object chain, so that is checked first. The other checks expect
        // the current layout and must wait until after it.
        check_object_heap(contents);
        const Conversion conversion = convert(contents);
        check_records(contents);
        return conversion;
    } catch (const Refusal&) {
        // Whatever the inner status was, the caller learns only that the file is damaged.
        throw Refusal{FsiStatus::not_screenset};
    }
}

FsiStatus warning_for(StoreVersion version, const Conversion& conversion, const Environment& environment) {
    const std::string setting = environment.get("QV-PORTABLE").value_or("");
    // Only the first word counts: "true x" passes, while a setting with a leading blank does not.
    if (!equal_ignoring_case(setting.substr(0, setting.find(' ')), "TRUE")) {
        if (version == StoreVersion::early_unportable) return FsiStatus::unportable_early_file;
        if (version == StoreVersion::late_unportable) return FsiStatus::unportable_late_file;
    }
    return conversion.found_early_ole_object ? FsiStatus::warn_type14 : FsiStatus::ok;
}

}  // namespace

LoadedFile load_screenset(Runtime& runtime, FileDescriptorBlock& descriptor) {
    const ByteBuffer file = read_whole(runtime, file_name_of(descriptor, runtime.addresses));
    const FileHeader header = checked_header(file);
    // The descriptor gets this before the database part is checked, so it is set even if the load
    // is refused later.
    descriptor.version_text = header.version_text;

    Contents contents =
        split_database(slice(ConstBytes(file), sizeof header + header.run_time_blocks * screenset_block_size));
    // Kept from before the conversion, because the warning concerns the version in the file.
    const StoreVersion version = contents.directory.version;
    const Conversion conversion = check_and_convert(contents);
    return {std::move(contents), conversion.rebuilt_controls, warning_for(version, conversion, runtime.environment)};
}

bool database_part_loads(ConstBytes part) {
    try {
        Contents contents = split_database(part);
        check_and_convert(contents);
        // Warnings do not matter here; only a refusal makes the answer false.
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

}  // namespace qv::store
