// The master fields of the data block: a chain in the block's order, and a tree through each record's parent. Only
// groups are parents, at most sixteen deep.
#pragma once

#include <optional>
#include <unordered_set>

#include "store/model/record_chain.h"

namespace qv::store {

class FieldTree : public RecordChain<FieldRecord, FsiStatus::end> {
public:
    using Records = std::unordered_set<StoreHandle>;

    explicit FieldTree(Contents& contents);

    /// The field or group that bears `name`, or 0.
    StoreHandle bearer_of(StoreHandle name) const;
    /// 1 for a group at the top; 0 for no group.
    unsigned level_of(StoreHandle group) const;
    /// Whether `record` is `ancestor` or lies below it.
    bool is_within(StoreHandle record, StoreHandle ancestor) const;
    /// The first record behind `group` that does not lie below it, or 0.
    StoreHandle end_of(StoreHandle group) const;
    bool has_members(StoreHandle group) const;

    /// Refuses when making `records` members of a group at `level` would nest groups too deeply.
    void check_depth(const Records& records, unsigned level) const;
    void set_parent(const Records& records, StoreHandle parent);
    /// Its members move up to its parent.
    void erase(StoreHandle record);
    /// The marked type of a record on the list of deleted ones, if `record` is such a record.
    std::optional<FieldRecordType> deleted_type(StoreHandle record) const;

private:
    void renew_levels();

    Contents& contents_;
};

}  // namespace qv::store
