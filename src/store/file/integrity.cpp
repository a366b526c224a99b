/*
 * Walks every link of a screenset's contents and refuses the first that does not fit. The chain of
 * objects is checked on its own, before the remaining records. Walking a chain marks its records
 * live, and later steps rely on those marks, so names and blobs come before the fields and objects
 * that refer to them. Extents and blob claims are collected across all owners, so that sharing
 * between different kinds of record is found too. Since a record that is already live is refused,
 * the same contents cannot go through the checks twice.
 */
#include "store/file/integrity.h"

#include <unordered_set>

#include "store/format/control_table.h"
#include "store/format/variable_block.h"
#include "store/model/field_tree.h"
#include "store/model/object_chain.h"

namespace qv::store {
namespace {

// Each failed check here gives the same status, whatever was damaged.
void check(bool condition) {
    require(condition, FsiStatus::not_screenset);
}

/// Collects what lies in a heap. Were two things to overlap, writing one would damage the other.
class Extents {
public:
    explicit Extents(const RecordHeap& heap) : heap_(heap) {}

    // Extents are half-open: the end is the first offset behind the thing.
    void add(StoreHandle start, std::size_t length) { extents_.emplace_back(start, start + length); }
    void add_block(StoreHandle block) {
        if (block != 0) add(block, block_extent(heap_, block));
    }
    void check_apart() {
        // Once sorted by start, comparing neighbours is enough. Extents 1 to 41 and 41 to 60 may
        // touch, but 1 to 41 and 40 to 60 are refused, as is a block that is referred to twice.
        std::sort(extents_.begin(), extents_.end());
        for (std::size_t i = 1; i < extents_.size(); ++i) check(extents_[i - 1].second <= extents_[i].first);
    }

private:
    const RecordHeap& heap_;
    std::vector<std::pair<std::size_t, std::size_t>> extents_;
};

/// Each blob belongs to one list or one object. A save copies every reference apart, so a file in which two name the
/// same blob is damaged: after its load, changing one would change the other.
class BlobOwners {
public:
    explicit BlobOwners(const Contents& contents) : contents_(contents) {}

    void claim(StoreHandle blob) {
        // The handle 0 stands for no blob and may occur any number of times.
        if (blob != 0) check(claimed_.insert(blob).second);
    }
    /// The data begins with a count and that many handles. As for a save, only those that lead to a blob count.
    void claim_listed(StoreHandle block) {
        if (block == 0) return;
        const ConstBytes data = block_data(contents_.data, block);
        for (std::size_t entry = 0; entry < load_padded<std::uint8_t>(data); ++entry) {
            const std::size_t offset = 1 + entry * sizeof(RecordHandle);
            // A count that promises more handles than the block has room for ends the list here
            // and is not refused.
            if (offset + sizeof(RecordHandle) > data.size()) break;
            const StoreHandle blob = load_padded<RecordHandle>(data, offset);
            // This asks for live marks, so `check_blobs` must have run before.
            if (contents_.blobs.is_live(blob)) claim(blob);
        }
    }

private:
    const Contents& contents_;
    std::unordered_set<StoreHandle> claimed_;
};

struct ChainEnd {
    StoreHandle last = 0;
    std::size_t count = 0;
};

/// Marks a chain's records live. Meeting a live one means a loop, or a record on two chains.
template <Record T, typename Inspect>
ChainEnd claim_chain(RecordHeap& heap, StoreHandle first, Inspect inspect) {
    // At the end this holds the last handle and the number of records, for comparison with the
    // directory. An empty chain gives 0 for both.
    ChainEnd end;
    for (StoreHandle handle = first; handle != 0; ++end.count) {
        const T& record = heap.at<T>(handle);
        // The first record must have 0 as its link back, and each later one the handle just left.
        check(!heap.is_live(handle) && record.previous == end.last);
        // Marked before the inspection, which may therefore count on the record being live.
        heap.set_live(handle);
        inspect(handle, record);
        end.last = handle;
        // A name that leads back to itself ends its chain; the first look-up along it cuts the link.
        if (std::is_same_v<T, NameRecord> && record.next == handle) break;
        handle = record.next;
    }
    return end;
}

template <Record T>
void check_optional(const RecordHeap& heap, StoreHandle handle) {
    // The handle must lead to a record but that record need not be live.
    check(handle == 0 || heap.holds_record<T>(handle));
}

void check_dependencies(Contents& contents, StoreHandle first) {
    // The live marks last from one name to the next, so a dependency that hangs on two names is
    // refused.
    claim_chain<DependencyRecord>(contents.dependencies, first,
                                  [&](StoreHandle handle, const DependencyRecord& record) {
                                      check(contents.dependencies.holds_record<DependencyRecord>(handle));
                                      check_optional<NameRecord>(contents.names, record.key.first);
                                      check_optional<NameRecord>(contents.names, record.key.second);
                                  });
}

void check_names(Contents& contents) {
    RecordHeap& names = contents.names;
    check(names.size() % sizeof(NameRecord) == 0 && contents.dependencies.size() % sizeof(DependencyRecord) == 0);
    check_optional<DependencyRecord>(contents.dependencies, contents.directory.deleted_dependencies);

    for (std::size_t bucket = 0; bucket < contents.buckets.heads.size(); ++bucket) {
        claim_chain<NameRecord>(names, contents.buckets.heads[bucket], [&](StoreHandle name, const NameRecord& record) {
            // A name in the wrong bucket would never be found by a look-up, so its hash must agree
            // with the chain it is on.
            check(names.holds_record<NameRecord>(name) && NameHashTable::bucket_of(record.name) == bucket);
            check_dependencies(contents, record.first_dependency);
        });
    }

    // There cannot be more free names than records, which bounds the walk even if the chain loops.
    // With three records, a fourth step is refused.
    std::size_t left = names.size() / sizeof(NameRecord);
    for (StoreHandle name = contents.directory.free_names; name != 0; name = names.at<NameRecord>(name).previous) {
        // Free names are chained through `previous`. The buckets have been walked by now, so a
        // name that is both free and in use shows up as live.
        check(left-- > 0 && names.holds_record<NameRecord>(name) && !names.is_live(name));
    }
}

// The link must hold in both directions: the name has to be live, of the right kind, and point
// back to this owner. It needs the marks from `check_names`.
void check_own_name(const Contents& contents, StoreHandle name, NameKind kind, StoreHandle owner) {
    if (name == 0) return;
    const auto& record = contents.names.at<NameRecord>(name);
    check(contents.names.is_live(name) && record.kind == kind && record.owner == owner);
}

void check_blobs(RecordHeap& blobs) {
    // Blobs lie back to back from offset 1, so adding each extent leads to the next. Every blob is
    // marked, whether or not something refers to it.
    for (StoreHandle blob = 1; blob <= blobs.size(); blob += block_extent(blobs, blob)) blobs.set_live(blob);
}

void check_fields(Contents& contents, Extents& data, BlobOwners& blobs) {
    const ScreensetControlRecord& directory = contents.directory;
    check(contents.fields.size() % sizeof(FieldRecord) == 0);
    const ChainEnd end = claim_chain<FieldRecord>(
        contents.fields, directory.first_field, [&](StoreHandle field, const FieldRecord& record) {
            check(contents.fields.holds_record<FieldRecord>(field));
            check(record.key.type >= FieldRecordType::field && record.key.type <= FieldRecordType::other_group);
            check_own_name(contents, record.name, NameKind::field, field);
            data.add_block(record.data);
            // The data of a data-only field is no list of handles, so it is not searched for
            // blobs.
            if (!record.is_data_only()) blobs.claim_listed(record.data);
        });
    check(end.last == directory.last_field && end.count == directory.field_count);

    // The tree is built only now, when the chain is known to end.
    const FieldTree fields(contents);
    for (const StoreHandle field : fields.handles()) {
        // A group counts itself as a level. A plain field inside two groups reaches level 2, and a
        // group in the same place level 3.
        unsigned level = fields[field].is_group() ? 1 : 0;
        for (StoreHandle group = fields[field].parent; group != 0; group = fields[group].parent) {
            // The limit on depth also ends the walk when groups contain each other in a circle.
            check(fields[group].is_group() && ++level <= FieldRecord::deepest_level);
        }
    }
}

void check_controls(const Contents& contents, StoreHandle image, Extents& data, BlobOwners& blobs) {
    ControlTable table = ControlTable::from_image(block_data(contents.objects, image));
    // The links between the slots must be sound before anything else makes use of the table.
    check(table.is_consistent());
    for (const ControlSlot& slot : table.slots()) {
        if (slot.is_free()) continue;
        // The name only has to lead to some name record, as an image may hold handles of names
        // that were freed since.
        check_optional<NameRecord>(contents.names, slot.name);
        data.add_block(slot.data);
        blobs.claim_listed(slot.data);
    }
}

void check_parents_end(const ObjectChain& objects) {
    // Holds the objects whose way up is known to end. With 0 in it from the start, an object
    // without a parent ends its walk at once.
    std::unordered_set<StoreHandle> rooted{0};
    for (const StoreHandle object : objects.handles()) {
        std::unordered_set<StoreHandle> path;
        for (StoreHandle above = object; !rooted.contains(above); above = objects.parent_of(above)) {
            // Meeting an object again on the same way up means a loop: if A lies under B and B
            // under A, the third step finds A in the path.
            check(path.insert(above).second);
        }
        rooted.merge(path);
    }
}

void check_objects(Contents& contents, Extents& data, BlobOwners& blobs) {
    const ObjectChain objects(contents);
    for (const StoreHandle object : objects.handles()) {
        const ObjectRecord& record = objects[object];
        check_own_name(contents, record.name, NameKind::object, object);
        // A parent name that leads to no object is refused.
        check(record.parent_name == 0 || objects.parent_of(object) != 0);
        // The title is a blob like the other, so the two may not be the same one.
        for (const StoreHandle blob : {record.title, record.blob}) {
            check(blob == 0 || contents.blobs.is_live(blob));
            blobs.claim(blob);
        }
        data.add_block(record.data);
        blobs.claim_listed(record.data);
        if (record.controls != 0) check_controls(contents, record.controls, data, blobs);
    }
    check_parents_end(objects);
}

}  // namespace

void check_object_heap(Contents& contents) {
    const ScreensetControlRecord& directory = contents.directory;
    Extents extents(contents.objects);
    const ChainEnd end = claim_chain<ObjectRecord>(contents.objects, directory.first_object,
                                                   [&](StoreHandle object, const ObjectRecord& record) {
                                                       // The records and both kinds of block share one
                                                       // heap, so they are held against each other.
                                                       extents.add(object, sizeof record);
                                                       extents.add_block(record.extra);
                                                       extents.add_block(record.controls);
                                                   });
    check(end.last == directory.last_object && end.count == directory.object_count);
    extents.check_apart();
}

void check_records(Contents& contents) {
    const ScreensetControlRecord& directory = contents.directory;
    Extents data(contents.data);
    // The order matters: the later steps ask whether names and blobs are live.
    check_names(contents);
    check_blobs(contents.blobs);
    BlobOwners blobs(contents);
    for (const StoreHandle block : {directory.screenset_data, directory.font_image, directory.color_image}) {
        data.add_block(block);
        blobs.claim_listed(block);
    }
    check_fields(contents, data, blobs);
    check_objects(contents, data, blobs);
    // Compared at the very end, when directory, fields, objects and controls have all added their
    // blocks.
    data.check_apart();
}

}  // namespace qv::store
