/*
 * Carries out the name functions of a control block on the store, with the record serving as both
 * request and answer. A record handle of zero means that the name is given by its text. Adding and
 * renaming put the name through normalise_name first, while finding, removing and stepping on hand
 * it over as it stands. What the store finds reaches the record through take, and removal by text
 * goes through find to get its handle.
 */
#include "database/entries/name_entry.h"

#include "database/entries/deliver.h"
#include "database/names.h"
#include "interfaces/db_functions.h"

namespace qv::database {
namespace {

FsiNameBlock block_of(const DbNameRecord& record) {
    return {record.name, record.kind, record.second, record.owner};
}

// On failure the record stays untouched. On success it is assigned as a whole, so its reserved
// part has to be passed through by hand to survive.
DbOutcome take(const StoreResult<StoredName>& found, DbNameRecord& record) {
    if (!found) return DbFailure::of(DbError::name_not_found, found.error());
    record = {found->block.name,   found->block.kind, record.reserved,
              found->block.second, found->handle,     found->block.owner};
    return Done{};
}

}  // namespace

DbOutcome NameEntry::call(DbControlBlock& block, DbNameRecord& record) {
    switch (block.function_as<DbNameFunction>()) {
    case DbNameFunction::add: return add(record);
    case DbNameFunction::find:
        if (record.handle == 0) block.name = record.name;
        return find(record);
    case DbNameFunction::remove:
        if (record.handle == 0) block.name = record.name;
        return remove(record);
    case DbNameFunction::rename: return rename(record);
    case DbNameFunction::check: return outcome_of(normalise_name(record.name));
    case DbNameFunction::next: return take(store_.next_name(record.handle), record);
    }
    return DbFailure{DbError::bad_function};
}

DbOutcome NameEntry::add(DbNameRecord& record) {
    if (auto checked = outcome_of(normalise_name(record.name)); !checked) return checked;
    const auto added = store_.add_name(block_of(record));
    if (!added) return DbFailure::of(DbError::name_not_added, added.error());
    record.handle = *added;
    return Done{};
}

DbOutcome NameEntry::find(DbNameRecord& record) {
    return take(store_.find_name({record.handle, record.name}), record);
}

DbOutcome NameEntry::remove(DbNameRecord& record) {
    if (record.handle == 0) {
        // A successful find also fills in record.handle, which the deletion below needs. A failed
        // one is reported as name_not_deleted, with the detail of the lookup kept.
        if (const auto found = find(record); !found) return DbFailure{DbError::name_not_deleted, found.error().detail};
    }
    const FsiStatus status = store_.delete_name(record.handle);
    if (status != FsiStatus::ok) return DbFailure::of(DbError::name_not_deleted, status);
    return Done{};
}

DbOutcome NameEntry::rename(DbNameRecord& record) {
    if (auto checked = outcome_of(normalise_name(record.name)); !checked) return checked;
    // Both branches come down to one status, which relies on error() of a successful add being ok.
    const FsiStatus status =
        record.handle == 0 ? store_.add_name(block_of(record)).error() : store_.rename(record.handle, record.name);
    return outcome_of(status == FsiStatus::ok ? DbError::none : DbError::name_not_changed);
}

}  // namespace qv::database
