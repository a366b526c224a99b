/*
 * Carries out the calls on controls, most of them on the object that is current in the store.
 * `call` checks the key and handles a control's data, for which the area is plain bytes, before it
 * views the area as a `ControlRecord` for `call_with_record`. Results come back through the same
 * block and area. A control can also be found by name: `read` accepts only one in the current
 * object, while `read_anywhere` goes to the object that the name belongs to.
 */
#include "database/entries/control_entry.h"

#include "database/current_object.h"
#include "database/entries/deliver.h"
#include "database/names.h"
#include "interfaces/db_functions.h"

namespace qv::database {
namespace {

using Function = DbGadgFunction;

/// A control group has no use for the rest of the record.
constexpr std::size_t control_group_length = offsetof(ControlRecord, options);

// The range relies on the order of the enumerators, so a storable kind placed outside it must be
// added here by hand.
bool can_be_stored(ControlKind kind) {
    return kind == ControlKind::control_group || kind == ControlKind::group_field ||
           (kind >= ControlKind::push_button && kind <= ControlKind::ole_object);
}

// These functions are refused when the key is 0. For `read` a key of 0 asks for a search by name,
// and the others hand it on to the store.
bool needs_key(Function function) {
    return function == Function::remove || function == Function::put_data || function == Function::get_data ||
           function == Function::drop_data;
}

// The length of `record` limits what is copied, and `read` uses this to fill only part of a
// record. A failure leaves both the block and the record as they were.
DbOutcome take(const StoreResult<StoredControl>& control, DbControlBlock& block, Bytes record) {
    if (!control) return DbFailure::of(control.error());
    copy_padded(bytes_of(control->record), record);
    block.record_key = control->slot;
    block.second_key = control->parent;
    block.name = control->name;
    return Done{};
}

}  // namespace

DbOutcome ControlEntry::call(DbControlBlock& block, Bytes area) {
    const auto function = block.function_as<Function>();
    const StoreHandle key = block.record_key;
    if (needs_key(function) && key == 0) return DbFailure{DbError::key_missing};

    if (function == Function::put_data) {
        // The index and the count come from the caller's block, and the count says how much of the
        // area is to be stored. Reading, below, returns its count in the same field.
        return outcome_of(store_.put_control_data(key, {block.index, block.result_count, area}));
    }
    if (function == Function::get_data)
        return deliver(store_.control_data(key, {block.index, area}), block.result_count);

    auto* record = view_as<ControlRecord>(area);
    if (!record) return DbFailure{DbError::bad_count};
    if ((function == Function::add || function == Function::update) && !can_be_stored(record->kind)) {
        return DbFailure{DbError::bad_control_kind};
    }
    return call_with_record(block, *record);
}

DbOutcome ControlEntry::call_with_record(DbControlBlock& block, ControlRecord& record) {
    const StoreHandle key = block.record_key;
    switch (block.function_as<Function>()) {
    case Function::add: return deliver(store_.add_control(record, block.name, key, block.second_key), block.record_key);
    case Function::update: return outcome_of(store_.update_control(key, record, block.name));
    case Function::remove: return outcome_of(store_.delete_control(key));
    case Function::read: return read(block, record);
    // The name is cleared first, so it is blank when no control follows. The kind in the caller's
    // record goes to the store before `take` overwrites that record.
    case Function::next: block.name = {}; return take(store_.next_control(key, record.kind), block, bytes_of(record));
    case Function::drop_data: return outcome_of(store_.drop_control_data(key));
    case Function::read_anywhere: return read_anywhere(block.name, record);
    case Function::add_group: return add_group(block, record);
    case Function::update_unnamed: block.name = {}; return outcome_of(store_.update_control(key, record, {}));
    case Function::set_foreground:
        return outcome_of(store_.set_control_color(key, ColorRole::foreground, record.foreground));
    case Function::set_background:
        return outcome_of(store_.set_control_color(key, ColorRole::background, record.background));
    default: return DbFailure{DbError::bad_function};
    }
}

DbOutcome ControlEntry::read(DbControlBlock& block, ControlRecord& record) {
    const auto slot = block.record_key == 0 ? slot_named(block.name) : block.record_key.value();
    if (!slot) return slot.error();

    const auto control = store_.control(*slot);
    const bool is_group = control && control->record.kind == ControlKind::control_group;
    // For a group, only the bytes in front of `options` are written, and the caller's bytes from
    // there on stay untouched.
    return take(control, block, bytes_of(record).first(is_group ? control_group_length : sizeof record));
}

DbResult<StoreHandle> ControlEntry::slot_named(const DbName& name) {
    const auto found = find_name_of(store_, NameKind::control, name, DbError::not_a_control);
    if (!found) return found.error();
    auto current = current_object(store_);
    if (!current) return current;
    // A name can be found although its control is in another object. That counts as not found,
    // because a slot means something only within its own object.
    if (found->block.second != *current) return DbFailure{DbError::not_a_control};
    return found->block.owner.value();
}

DbOutcome ControlEntry::read_anywhere(const DbName& name, ControlRecord& record) {
    const auto found = find_name_of(store_, NameKind::control, name, DbError::not_a_control);
    if (!found) return found.error();

    // The result starts out as a failure, so there is no control to copy unless the read below has
    // run and succeeded.
    StoreResult<StoredControl> control = FsiStatus::end;
    auto outcome = with_object(store_, found->block.second, [&] {
        control = store_.control(found->block.owner);
        return outcome_of(control.error());
    });
    // The whole record is copied, for groups too, and the block's keys are not changed.
    if (outcome) record = control->record;
    return outcome;
}

DbOutcome ControlEntry::add_group(DbControlBlock& block, const ControlRecord& record) {
    // The work is done on a copy, so the caller's record keeps the kind it came with.
    ControlRecord group = record;
    group.kind = ControlKind::control_group;
    block.name = {};
    auto outcome = deliver(store_.add_container(group, {}, block.record_key, block.second_key), block.record_key);
    // A successful call clears the second key, while a failed one leaves it. The name is blank in
    // both cases.
    if (outcome) block.second_key = 0;
    return outcome;
}

}  // namespace qv::database
