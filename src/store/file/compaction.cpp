/*
 * Copies what the directory's chains still reach from the old heaps into empty ones, and puts each
 * new handle wherever the old one stood. Names keep their handles, so only what they say about
 * their owners is rewritten. The directory's own blocks, the fields and the objects go first, with
 * their data and blobs; values that have come to look like blob handles are cleared after that,
 * since this needs the complete blob heap. Dependencies are compacted separately, in place and
 * chain by chain.
 */
#include "store/file/compaction.h"

#include <unordered_map>

#include "store/file/file_header.h"
#include "store/format/control_table.h"
#include "store/format/variable_block.h"

namespace qv::store {
namespace {

class Compaction {
public:
    explicit Compaction(const Contents& source)
        : from_(source),
          to_{.directory = source.directory,
              .buckets = source.buckets,
              .names = source.names,
              .dependencies = source.dependencies} {
        // Dead bytes are dropped, so what is copied fits in the room of what there was.
        for (RecordHeap Contents::*heap : {&Contents::fields, &Contents::data, &Contents::blobs, &Contents::objects}) {
            (to_.*heap).reserve((source.*heap).size());
        }
    }

    // Usable once, on a temporary, because the result is moved out of `to_`.
    Contents run() && {
        ScreensetControlRecord& directory = to_.directory;
        for (RecordHandle* block : {&directory.screenset_data, &directory.font_image, &directory.color_image}) {
            *block = copy_data(*block);
        }
        copy_fields();
        copy_objects();
        clear_false_handles();
        return std::move(to_);
    }

private:
    /// The limit also stops a file whose blocks all list one large blob from filling the memory.
    static StoreHandle copy_block(const RecordHeap& from, StoreHandle block, RecordHeap& to) {
        if (block == 0) return 0;
        // Tested before the append, so a heap can pass the limit by its last block. With file
        // blocks of 128 bytes the limit is 65535 * 128 = 8388480 bytes.
        require(to.size() <= file_part_limit, FsiStatus::bad_length);
        return append_block(to, block_data(from, block));
    }

    StoreHandle copy_blob(StoreHandle blob) {
        const StoreHandle copy = copy_block(from_.blobs, blob, to_.blobs);
        // `clear_false_handles` relies on this mark to tell whether a value names a blob of the
        // fresh heap.
        if (copy != 0) to_.blobs.set_live(copy);
        return copy;
    }

    /// The data begins with a count and that many handles of blobs. Bytes that are no such handle are left alone,
    /// unless they come to name a blob of the fresh heap (see `clear_false_handles`).
    StoreHandle copy_data(StoreHandle block) {
        const StoreHandle copy = copy_block(from_.data, block, to_.data);
        if (copy == 0) return 0;
        const Bytes data = block_data(to_.data, copy);
        // Handles take 4 bytes, so the entries lie at offsets 1, 5, 9 and so on. A count that
        // promises more than the block holds ends at the first handle that does not fit. `data`
        // stays valid meanwhile, as only the blob heap grows here.
        for (std::size_t entry = 0; entry < load_padded<std::uint8_t>(data); ++entry) {
            const std::size_t offset = 1 + entry * sizeof(RecordHandle);
            auto* blob = view_as<RecordHandle>(data, offset);
            if (!blob) break;
            if (from_.blobs.is_live(*blob)) {
                *blob = copy_blob(*blob);
            } else if (*blob != 0) {
                // Noted as block and offset, not as a pointer, because the data heap still grows.
                // It cannot be judged yet either: a value of 40 may be harmless now and match a
                // blob that a later object puts at 40.
                false_handles_.emplace_back(copy, offset);
            }
        }
        return copy;
    }

    /// A value that led to no blob before may lead to one of the fresh heap, which would then have two owners: the
    /// file would not load, and the next save would overwrite the value with a copy's handle. It becomes none.
    void clear_false_handles() {
        for (const auto& [block, offset] : false_handles_) {
            auto* value = view_as<RecordHandle>(block_data(to_.data, block), offset);
            if (value && to_.blobs.is_live(*value)) *value = 0;
        }
    }

    void set_owner(StoreHandle name, StoreHandle owner) {
        if (name != 0) to_.names.at<NameRecord>(name).owner = owner;
    }

    void copy_fields() {
        const auto fields = chain_from<FieldRecord>(from_.fields, from_.directory.first_field);
        // The entry for 0 keeps "no field" as it is when links are translated.
        std::unordered_map<StoreHandle, StoreHandle> moved{{0, 0}};
        // All fields get their new handles before any link is translated, since a link may lead to
        // a field further down the chain.
        for (const StoreHandle field : fields) moved[field] = to_.fields.add(from_.fields.at<FieldRecord>(field));

        for (const StoreHandle field : fields) {
            auto& record = to_.fields.at<FieldRecord>(moved[field]);
            record.data =
                record.is_data_only() ? copy_block(from_.data, record.data, to_.data) : copy_data(record.data);
            // `moved[...]` yields 0 for a handle it does not know, so a link to a field outside
            // the chain becomes none.
            for (RecordHandle* link : {&record.parent, &record.next, &record.previous}) *link = moved[*link];
            set_owner(record.name, moved[field]);
        }
        to_.directory.first_field = moved[from_.directory.first_field];
        to_.directory.last_field = moved[from_.directory.last_field];
        to_.directory.deleted_fields = 0;
    }

    StoreHandle copy_controls(StoreHandle image, StoreHandle old_object, StoreHandle new_object) {
        if (image == 0) return 0;
        ControlTable table = ControlTable::from_image(block_data(from_.objects, image));
        for (SlotNumber number = table.count(); number > 0; --number) {
            ControlSlot& slot = table.slots()[number - 1];
            slot.data = slot.is_free() ? 0 : copy_data(slot.data);
            // Asked of the source's names, which stay unchanged. Those in `to_` already hold some
            // new handles, and one of these could equal `old_object` by chance. A control whose
            // name does not lead back to it loses the name.
            if (!slot.is_free() && names_control_of(from_.names, slot.name, old_object)) {
                to_.names.at<NameRecord>(slot.name).second = new_object;
            } else {
                slot.name = 0;
            }
        }
        return append_block(to_.objects, table.image(), from_.objects.at<BlockPrefix>(image).lock);
    }

    void copy_objects() {
        StoreHandle previous = 0;
        for (const StoreHandle object : chain_from<ObjectRecord>(from_.objects, from_.directory.first_object)) {
            ObjectRecord record = from_.objects.at<ObjectRecord>(object);
            // Added before its parts are copied, because `copy_controls` needs the new handle for
            // the names. The record itself is completed in a local copy, as `extra` and the
            // controls are appended to the same heap.
            const StoreHandle copy = to_.objects.add(record);
            record.title = copy_blob(record.title);
            record.blob = copy_blob(record.blob);
            record.data = copy_data(record.data);
            record.extra = copy_block(from_.objects, record.extra, to_.objects);
            record.controls = copy_controls(record.controls, object, copy);
            record.state = ObjectState::saved;
            record.previous = previous;
            to_.objects.at<ObjectRecord>(copy) = record;
            set_owner(record.name, copy);

            (previous != 0 ? to_.objects.at<ObjectRecord>(previous).next : to_.directory.first_object) = copy;
            previous = copy;
        }
        // Stays 0 when there are no objects.
        to_.directory.last_object = previous;
    }

    const Contents& from_;
    Contents to_;
    std::vector<std::pair<StoreHandle, std::size_t>> false_handles_;  ///< The block of the fresh heap, the offset.
};

}  // namespace

Contents compacted(const Contents& source) {
    return Compaction(source).run();
}

void compact_dependencies(Contents& contents) {
    if (contents.directory.deleted_dependencies == 0) return;

    RecordHeap fresh;
    for (const StoreHandle head : contents.buckets.heads) {
        for (const StoreHandle name : chain_from<NameRecord>(contents.names, head)) {
            // A reference into the name record, so that the first copy's handle replaces the old
            // one there. Each later copy is linked from the `next` of the copy before it.
            RecordHandle& first = contents.names.at<NameRecord>(name).first_dependency;
            StoreHandle previous = 0;
            for (const StoreHandle dependency : chain_from<DependencyRecord>(contents.dependencies, first)) {
                const StoreHandle copy = fresh.add(DependencyRecord{
                    .key = contents.dependencies.at<DependencyRecord>(dependency).key, .previous = previous});
                (previous != 0 ? fresh.at<DependencyRecord>(previous).next : first) = copy;
                previous = copy;
            }
        }
    }
    // Only now can the old heap go: until here the chains were still being read from it.
    contents.dependencies = std::move(fresh);
    contents.directory.deleted_dependencies = 0;
}

}  // namespace qv::store
