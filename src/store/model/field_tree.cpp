#include "store/model/field_tree.h"

#include <utility>

namespace qv::store {

FieldTree::FieldTree(Contents& contents)
    : RecordChain(contents.fields, contents.directory.first_field, contents.directory.last_field,
                  contents.directory.field_count),
      contents_(contents) {}

StoreHandle FieldTree::bearer_of(StoreHandle name) const {
    if (!contents_.names.is_live(name)) return 0;
    const StoreHandle owner = contents_.names.at<NameRecord>(name).owner;
    return is_live(owner) && (*this)[owner].name == name ? owner : 0;
}

unsigned FieldTree::level_of(StoreHandle group) const {
    unsigned level = 0;
    for (; group != 0; group = (*this)[group].parent) ++level;
    return level;
}

bool FieldTree::is_within(StoreHandle record, StoreHandle ancestor) const {
    while (record != 0 && record != ancestor) record = (*this)[record].parent;
    return record != 0;
}

StoreHandle FieldTree::end_of(StoreHandle group) const {
    StoreHandle record = after(group);
    while (is_within(record, group)) record = after(record);
    return record;
}

bool FieldTree::has_members(StoreHandle group) const {
    const auto records = handles();
    return std::any_of(records.begin(), records.end(), [&](StoreHandle each) { return (*this)[each].parent == group; });
}

void FieldTree::check_depth(const Records& records, unsigned level) const {
    for (const StoreHandle group : handles()) {
        if (!(*this)[group].is_group()) continue;
        unsigned new_level = level + 1;
        StoreHandle above = group;
        for (; above != 0 && !records.contains(above); above = (*this)[above].parent) ++new_level;
        require(above == 0 || new_level <= FieldRecord::deepest_level, FsiStatus::too_deep);
    }
}

void FieldTree::set_parent(const Records& records, StoreHandle parent) {
    bool group_moved = false;
    for (const StoreHandle handle : records) {
        FieldRecord& record = (*this)[handle];
        group_moved |= record.is_group() && record.parent != parent;
        record.parent = parent;
    }
    if (group_moved) renew_levels();
}

void FieldTree::erase(StoreHandle handle) {
    if ((*this)[handle].is_group()) {
        Records members;
        for (const StoreHandle each : handles()) {
            if ((*this)[each].parent == handle) members.insert(each);
        }
        set_parent(members, (*this)[handle].parent);
    }

    FieldRecord& record = remove(handle);
    if (!contents_.fields.holds(handle, sizeof record + 1)) return contents_.fields.cut_at(handle);
    record.key.type = static_cast<FieldRecordType>(number_of(record.key.type) + FieldRecord::deleted_mark);
    record.data = 0;
    record.previous = std::exchange(contents_.directory.deleted_fields, handle);
}

std::optional<FieldRecordType> FieldTree::deleted_type(StoreHandle handle) const {
    const RecordHeap& heap = contents_.fields;
    // The list is read from the file, so a loop in it ends after as many steps as the heap has records.
    std::size_t steps = heap.size() / sizeof(FieldRecord) + 1;
    for (StoreHandle each = contents_.directory.deleted_fields; each != 0 && steps-- != 0;) {
        if (!heap.holds(each, sizeof(FieldRecord)) || heap.is_live(each)) return std::nullopt;
        const FieldRecord& record = heap.at<FieldRecord>(each);
        if (each == handle) return record.key.type;
        each = record.previous;
    }
    return std::nullopt;
}

void FieldTree::renew_levels() {
    for (const StoreHandle handle : handles()) {
        FieldRecord& record = (*this)[handle];
        if (record.key.type != FieldRecordType::group) continue;
        record.key =
            FsiFieldKey::of(GroupDefinition{record.key.group().repeats, static_cast<std::uint8_t>(level_of(handle))});
    }
}

}  // namespace qv::store
