/*
 * Deletes a master field once nothing stands in the way. For an ordinary field, the columns bound
 * to it are first deleted from the windows that its dependencies name; a group is refused while a
 * member that counts is in use; a data-only entry needs neither step. The field itself goes last,
 * so a failure on the way leaves it in place. The result is the number of dependencies listed
 * before anything was deleted.
 */
#include "database/fields/field_removal.h"

#include <set>

#include "database/current_object.h"
#include "database/fields/master_fields.h"
#include "database/names.h"

namespace qv::database {

DbResult<std::size_t> FieldRemoval::remove(const MasterField& record) {
    DbResult<std::size_t> dependencies = std::size_t{0};
    if (record.record.type == FieldType::group) {
        dependencies = require_unused_members(record);
    } else if (record.record.type != FieldType::data_only) {
        dependencies = delete_columns(record);
    }
    if (!dependencies) return dependencies;

    if (const auto deleted = field_outcome(store_.delete_field(record.handle)); !deleted) return deleted.error();
    return dependencies;
}

/// Leaves the dependencies in the work heap.
DbResult<std::size_t> FieldRemoval::count_dependencies(StoreHandle field) {
    if (!work_heap_) return DbFailure{DbError::heap_not_opened};
    return passed_on(store_.list_field_dependencies(field, work_heap_.id()));
}

DbResult<std::size_t> FieldRemoval::delete_columns(const MasterField& field) {
    // Dependencies are listed by the field's handle, but columns are bound to the handle of its
    // name, so both are needed.
    const auto name = find_name(store_, field.name);
    if (!name) return name.error();
    auto count = count_dependencies(field.handle);
    if (!count) return count;

    // The listed slot numbers go stale with the first deletion, so only the windows are taken from the list.
    std::set<StoreHandle> windows;
    for (std::size_t i = 0; i < *count; ++i) {
        // The records lie back to back from the heap's origin, so record 2 starts two record sizes
        // behind it.
        const auto dependency = work_heap_->get<DbDpndRecord>(fsi_heap_origin + i * sizeof(DbDpndRecord));
        // Dependencies of other classes count towards the result but are not followed. The set
        // makes sure that a window with several bound columns is visited once.
        if (dependency.dependency_class == DependencyClass::control_binding) windows.insert(dependency.first);
    }
    for (const StoreHandle window : windows) {
        const auto deleted = with_object(store_, window, [&] { return delete_current_columns(name->handle); });
        if (!deleted) return deleted.error();
    }
    return count;
}

DbOutcome FieldRemoval::delete_current_columns(StoreHandle field_name) {
    std::vector<StoreHandle> slots;
    auto column = store_.next_control(0, ControlKind::group_field);
    for (; column; column = store_.next_control(column->slot, ControlKind::group_field)) {
        if (column->record.bound_field == field_name) slots.push_back(column->slot);
    }
    // The walk stops on any error, and only end means that all columns were seen. Other errors
    // return before a column of this window is deleted.
    if (column.error() != FsiStatus::end) return DbFailure::of(column.error());

    for (const StoreHandle slot : slots) {
        if (auto deleted = outcome_of(store_.delete_control(slot)); !deleted) return deleted;
    }
    return Done{};
}

DbResult<std::size_t> FieldRemoval::require_unused_members(const MasterField& group) {
    auto member = store_.next_field(group.handle);
    // The walk starts behind the group itself and stops at the first field that has another
    // parent.
    for (; member && member->parent == group.handle; member = store_.next_field(member->handle)) {
        // Data-only members and those whose names start with an asterisk do not keep a group from
        // being removed.
        if (member->key.type == FieldRecordType::data_only || member->name.view().starts_with('*')) continue;
        auto count = count_dependencies(member->handle);
        if (!count) return count;
        // The first member in use settles it, and the failure carries the group's name, not the
        // member's.
        if (*count > 0) return DbFailure{.code = DbError::group_in_use, .name = group.name.str()};
    }
    return std::size_t{0};
}

}  // namespace qv::database
