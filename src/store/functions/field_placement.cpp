#include "store/functions/field_placement.h"

namespace qv::store {
namespace {

bool is_loose_field(const FieldRecord& record) {
    return !record.is_group() && record.parent == 0;
}

/// Whether a run of several records may end at `last`: what follows must be at the top level or further out.
bool ends_run(const FieldTree& fields, StoreHandle last) {
    const StoreHandle next = fields.after(last);
    return next == 0 || fields[next].parent == 0 ||
           fields.level_of(fields[last].parent) > fields.level_of(fields[next].parent);
}

}  // namespace

Place place_for(const FieldTree& fields, StoreHandle before, StoreHandle group) {
    if (group == 0) return {before, before != 0 ? fields[before].parent.value() : 0};

    require(fields[group].key.type == FieldRecordType::group, FsiStatus::not_group);
    const StoreHandle end = fields.end_of(group);
    if (before == 0) return {end, group};

    require(fields[before].parent == group || fields[before].is_data_only(), FsiStatus::not_movable);
    StoreHandle reached = fields.after(group);
    while (reached != before && reached != end) reached = fields.after(reached);
    require(reached == before, FsiStatus::not_movable);
    return {before, group};
}

FieldTree::Records records_to_enclose(const FieldTree& fields, StoreHandle first, StoreHandle last) {
    const StoreHandle parent = fields[first].parent;
    const bool same_family = parent == 0 || fields.is_within(fields[last].parent, parent);
    require(same_family && (first == last || ends_run(fields, last)), FsiStatus::not_movable);

    FieldTree::Records members;
    bool holds_data_item = false;
    for (StoreHandle each = first;; each = fields.after(each)) {
        require(each != 0, FsiStatus::not_movable);
        const FieldRecord& record = fields[each];
        if (each != last || first == last) holds_data_item |= !record.is_data_only();
        if ((record.parent == parent || record.parent == 0) && !fields.is_within(parent, each)) members.insert(each);
        if (each == last) break;
    }
    require(holds_data_item, FsiStatus::nothing_to_move);
    fields.check_depth(members, fields.level_of(parent) + 1);
    return members;
}

void check_parent(const FieldTree& fields, StoreHandle record, StoreHandle parent) {
    if (parent == 0 || parent == fields[record].parent) return;
    require(fields[parent].is_group() && !fields.is_within(parent, record), FsiStatus::not_group);
    fields.check_depth({record}, fields.level_of(parent));
}

FsiStatus take_in_previous(FieldTree& fields, StoreHandle group) {
    const StoreHandle previous = fields[group].previous;
    if (previous == 0) return FsiStatus::end;
    if (!fields[group].is_group() || !is_loose_field(fields[previous])) return FsiStatus::not_movable;
    fields.move(group, previous);
    fields[previous].parent = group;
    return FsiStatus::ok;
}

FsiStatus take_in_next(FieldTree& fields, StoreHandle group) {
    if (fields[group].next == 0) return FsiStatus::end;
    const StoreHandle next = fields.end_of(group);
    if (!fields[group].is_group() || next == 0 || !is_loose_field(fields[next])) return FsiStatus::not_movable;
    fields[next].parent = group;
    return FsiStatus::ok;
}

FsiStatus let_go_of_last(FieldTree& fields, StoreHandle group) {
    const StoreHandle parent = fields[group].parent;
    const StoreHandle end = fields.end_of(group);
    FieldRecord& last = fields[end != 0 ? fields[end].previous.value() : fields.last()];
    if (last.parent != group || last.is_group()) return FsiStatus::not_movable;
    last.parent = parent;
    return FsiStatus::ok;
}

FsiStatus change_places_with_next(FieldTree& fields, StoreHandle record) {
    const StoreHandle next = fields[record].next;
    if (next == 0) return FsiStatus::end;
    if (fields[next].is_group() && fields.has_members(next)) return FsiStatus::not_movable;
    check_parent(fields, next, fields[record].parent);
    fields.move(next, record);
    fields.set_parent({next}, fields[record].parent);
    return FsiStatus::ok;
}

}  // namespace qv::store
