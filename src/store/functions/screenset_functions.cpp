#include "store/file/compaction.h"
#include "store/file/loader.h"
#include "store/file/writer.h"
#include "store/format/lock_rule.h"
#include "store/format/variable_block.h"
#include "store/functions/functions.h"

namespace qv::store {
namespace {

FsiStatus reset(Screenset& screenset, ScreensetHeader header = {}) {
    screenset.contents = {.directory = {.header = header}};
    screenset.current.forget_handles();
    screenset.fonts.clear();
    screenset.colors.clear();
    return FsiStatus::ok;
}

FsiStatus init(Screenset& screenset, Call& call) {
    reset(screenset, call.input<ScreensetHeader>());
    screenset.callback.set_procedure(std::bit_cast<Native<Address>>(call.block.handle));
    return FsiStatus::ok;
}

FsiStatus put_header(ScreensetControlRecord& directory, Call& call) {
    const auto header = call.input<ScreensetHeader>();
    directory.header_lock = lock_for_writing(directory.header_lock, call.mode());
    directory.header = header;
    return FsiStatus::ok;
}

FsiStatus get_header(ScreensetControlRecord& directory, Call& call) {
    auto& header = call.output<ScreensetHeader>();
    directory.header_lock = lock_for_reading(directory.header_lock, call.mode());
    header = directory.header;
    return FsiStatus::ok;
}

FsiStatus put_data(Contents& contents, Call& call) {
    RecordHandle& block = contents.directory.screenset_data;
    block = write_data(contents.data, block, call.data(), call.mode());
    return FsiStatus::ok;
}

FsiStatus put_blob(RecordHeap& blobs, Call& call) {
    call.block.handle = write_blob(blobs, call.handle(), call.data(), call.mode());
    return FsiStatus::ok;
}

FsiStatus get_blob(RecordHeap& blobs, Call& call) {
    return blobs.is_live(call.handle()) ? call.answer_with_block(blobs, call.handle()) : FsiStatus::read_heap;
}

FsiStatus load(Screenset& screenset, Call& call) {
    auto& descriptor = call.output<FileDescriptorBlock>();
    descriptor.converted = false;
    reset(screenset);
    try {
        LoadedFile file = load_screenset(call.runtime, descriptor);
        const Contents& contents = screenset.contents = std::move(file.contents);
        if (const StoreHandle image = contents.directory.font_image)
            screenset.fonts.load(block_data(contents.data, image));
        if (const StoreHandle image = contents.directory.color_image)
            screenset.colors.load(block_data(contents.data, image));
        descriptor.converted = file.converted;
        return file.status;
    } catch (const Refusal&) {
        reset(screenset);
        throw;
    }
}

/// Compaction keeps the order of the objects.
StoreHandle same_object_in(const Contents& compacted, const Contents& former, StoreHandle object) {
    const auto before = chain_from<ObjectRecord>(former.objects, former.directory.first_object);
    const auto after = chain_from<ObjectRecord>(compacted.objects, compacted.directory.first_object);
    const auto found = std::find(before.begin(), before.end(), object);
    return found != before.end() ? after[found - before.begin()] : 0;
}

FsiStatus save(Screenset& screenset, Call& call) {
    auto& descriptor = call.output<FileDescriptorBlock>();
    Contents& contents = screenset.contents;
    ScreensetControlRecord& directory = contents.directory;
    directory.font_image = replace_block(contents.data, directory.font_image, screenset.fonts.image(), LockMode::none);
    directory.color_image =
        replace_block(contents.data, directory.color_image, screenset.colors.image(), LockMode::none);

    Contents fresh = compacted(contents);
    compact_dependencies(fresh);
    const StoreHandle shown = same_object_in(fresh, contents, screenset.current.handle());
    contents = std::move(fresh);
    screenset.current.forget_handles(shown);

    screenset.callback.store_compacted();
    return write_screenset(call.runtime, contents, descriptor, call.block.heap);
}

}  // namespace

FsiStatus screenset_function(Screenset& screenset, Call& call) {
    Contents& contents = screenset.contents;
    switch (call.block.function) {
    case FsiFunction::init: return init(screenset, call);
    case FsiFunction::terminate: return reset(screenset);
    case FsiFunction::new_screenset: return reset(screenset, call.input<ScreensetHeader>());
    case FsiFunction::put_header: return put_header(contents.directory, call);
    case FsiFunction::get_header: return get_header(contents.directory, call);
    case FsiFunction::put_sset_data: return put_data(contents, call);
    case FsiFunction::get_sset_data: return call.answer_with_block(contents.data, contents.directory.screenset_data);
    case FsiFunction::load: return load(screenset, call);
    case FsiFunction::save: return save(screenset, call);
    case FsiFunction::blob_write: return put_blob(contents.blobs, call);
    case FsiFunction::blob_read: return get_blob(contents.blobs, call);
    case FsiFunction::blob_nop: return FsiStatus::ok;
    default: return FsiStatus::bad_function;
    }
}

}  // namespace qv::store
