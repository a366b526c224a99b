/*
 * Adds, changes, reads and removes the fields, groups and data-only records of the data block.
 * `call` chooses the work, and the changes of grouping and order go straight to the store.
 * Additions return the new handle in `record_key`, which on the way in was an argument of the
 * addition. Updates of an existing record first read it, so that one kind of record is not written
 * over another. Reading and stepping both end in `take`, which fills the caller's areas and notes
 * the field's type and validation in the shared `last_`.
 */
#include "database/entries/master_field_entry.h"

#include "database/entries/deliver.h"
#include "database/names.h"
#include "interfaces/db_functions.h"

namespace qv::database {
namespace {

using Function = DbPmfaFunction;

DbOutcome deliver_handle(const StoreResult<StoreHandle>& added, DbControlBlock& block) {
    // A failed addition leaves the caller's key as it was.
    if (added) block.record_key = *added;
    return field_outcome(added.error());
}

DbOutcome check(DbName& name, const DbPmfaRecord& record) {
    if (auto defined = outcome_of(check_definition(record)); !defined) return defined;
    // The name is normalised in a copy, so a name that is refused comes back as the caller wrote
    // it. Nothing is stored by this function.
    DbName normal = name;
    const DbError error = normalise_name(normal);
    if (error == DbError::none) name = normal;
    return outcome_of(error);
}

/// A name has 30 characters: what a reused block holds behind them is no part of it, and comes back as spaces.
DbName& significant(DbName& name) {
    copy_padded(ConstBytes{}, bytes_of(name).subspan(longest_name), ' ');
    return name;
}

/// A group occurs at least once.
FsiFieldKey settle_group(DbPmfaRecord& record) {
    // The caller's record is changed as well: a size of 0 comes back as 1, while 12 stays 12.
    if (record.size == 0) record.size = 1;
    return FsiFieldKey::of(GroupDefinition{.repeats = record.size});
}

}  // namespace

DbOutcome MasterFieldEntry::call(DbControlBlock& block, DbPmfaRecord& record, Bytes data) {
    const StoreHandle key = block.record_key;
    switch (block.function_as<Function>()) {
    case Function::add_field: return add_field(block, record);
    case Function::update_field: return update_field(block, record);
    case Function::add_data: return add_data(block, data);
    case Function::update_data: return update_data(block, data);
    case Function::read: return take(fields_.read(key, block.name), block, record, data);
    case Function::next:
    // Both functions fetch the same field. `take` looks at the function again to decide whether to
    // read the validation.
    case Function::next_without_validation: return take(fields_.next(key), block, record, data);
    case Function::remove: return remove(block);
    case Function::check: return check(block.name, record);
    case Function::add_group: return add_group(block, record);
    case Function::update_group: return update_group(block, record);
    case Function::take_in_previous: return field_outcome(store_.move_field_up(key));
    case Function::take_in_next: return field_outcome(store_.indent_field(key));
    case Function::release_last_member: return field_outcome(store_.outdent_field(key));
    case Function::exchange_with_next: return field_outcome(store_.move_field_down(key));
    case Function::no_operation: return Done{};
    }
    return DbFailure{DbError::bad_function};
}

DbOutcome MasterFieldEntry::add_field(DbControlBlock& block, const DbPmfaRecord& record) {
    const auto key = stored_key_of(record);
    // The definition is converted before the store is called, so a type that cannot be stored
    // changes nothing.
    if (!key) return DbFailure{DbError::bad_field_type};
    return deliver_handle(store_.add_field(*key, significant(block.name), block.record_key, block.second_key), block);
}

DbOutcome MasterFieldEntry::update_field(DbControlBlock& block, const DbPmfaRecord& record) {
    if (block.record_key == 0) return DbFailure{DbError::key_missing};
    const auto key = stored_key_of(record);
    if (!key) return DbFailure{DbError::bad_field_type};
    // The store writes the definition over whatever record the key names: a group's repeat count or a data-only
    // record's bytes would be lost.
    const auto old = fields_.read(block.record_key);
    if (!old) return old.error();
    if (old->record.type == FieldType::group || old->record.type == FieldType::data_only) {
        return DbFailure{DbError::no_such_field};
    }
    return field_outcome(store_.update_field(block.record_key, *key, significant(block.name), block.second_key));
}

DbOutcome MasterFieldEntry::add_data(DbControlBlock& block, ConstBytes data) {
    // The length is the caller's own, so it is checked before a source is made from it.
    // `HeapId::none` means that the bytes come from `data` and not from a heap.
    if (block.result_count > longest_data_only_record) return DbFailure{DbError::bad_count};
    const DataSource source(HeapId::none, block.result_count, data);
    return deliver_handle(store_.add_data_record(source, block.record_key, block.second_key), block);
}

DbOutcome MasterFieldEntry::update_data(const DbControlBlock& block, ConstBytes data) {
    if (block.record_key == 0) return DbFailure{DbError::key_missing};
    if (block.result_count > longest_data_only_record) return DbFailure{DbError::bad_count};
    const auto old = fields_.read(block.record_key);
    if (!old) return old.error();
    if (old->record.type != FieldType::data_only) return DbFailure{DbError::no_such_field};
    // The handle and the parent are those just read, so the record stays under its parent whatever
    // the block's second key says.
    return field_outcome(store_.update_data_record(old->handle, {HeapId::none, block.result_count, data}, old->parent));
}

DbOutcome MasterFieldEntry::add_group(DbControlBlock& block, DbPmfaRecord& record) {
    // The bytes behind the name are turned into spaces before the test, so leftovers there cannot
    // make a blank name look filled.
    if (significant(block.name).blank()) return DbFailure{DbError::name_blank};
    return deliver_handle(store_.add_group(settle_group(record), block.name, block.record_key, block.second_key),
                          block);
}

DbOutcome MasterFieldEntry::update_group(DbControlBlock& block, DbPmfaRecord& record) {
    if (significant(block.name).blank()) return DbFailure{DbError::name_blank};
    // As for a field: a repeat count written over a field's definition leaves a field that cannot be read.
    if (block.record_key != 0) {
        const auto old = fields_.read(block.record_key);
        if (!old) return old.error();
        if (old->record.type != FieldType::group)
            return DbFailure{.code = DbError::not_a_group, .name = old->name.str()};
    }
    // A key of 0 skips the check above and is left for the store to answer.
    return field_outcome(store_.update_field(block.record_key, settle_group(record), block.name, block.second_key));
}

DbOutcome MasterFieldEntry::remove(DbControlBlock& block) {
    // The field is read first, by key or name, because the removal works on the whole field and
    // not just its handle.
    const auto field = fields_.read(block.record_key, block.name);
    if (!field) return field.error();
    return deliver(removal_.remove(*field), block.result_count);
}

DbOutcome MasterFieldEntry::take(const DbResult<MasterField>& field, DbControlBlock& block, DbPmfaRecord& record,
                                 Bytes data) {
    if (!field) return field.error();
    // The key moves on before the type is examined. A caller that steps through the fields can
    // therefore go on behind one that is reported as `bad_field_type`.
    block.record_key = field->handle;
    block.second_key = field->parent;
    record.type = last_.type = field->record.type;

    if (record.type == FieldType::data_only) {
        // A data-only record returns bytes and a count, but no name or size, so the block's name
        // stays as it was. At most `longest_data_only_record` bytes are copied.
        const ConstBytes kept = slice(ConstBytes(field->data), 0, longest_data_only_record);
        block.result_count = static_cast<std::uint16_t>(copy_padded(kept, slice(data, 0, kept.size())));
        return Done{};
    }
    block.name = field->name;
    record.size = field->record.size;
    // A group has no decimals or validation, and those parts of the record are not written for it.
    if (record.type == FieldType::group) return Done{};

    record.decimals = field->record.decimals;
    if (record.type == FieldType::none) return DbFailure{DbError::bad_field_type};
    if (block.function_as<Function>() != Function::next_without_validation) take_validation(field->handle, record);
    return Done{};
}

void MasterFieldEntry::take_validation(StoreHandle field, DbPmfaRecord& record) {
    // The flag is cleared first, so a field whose validation blob cannot be fetched is reported as
    // having none.
    record.has_validation = 0;
    const auto blob = fields_.validation_blob(field);
    if (!blob) return;

    record.validation_kinds = Validation::kinds_in(*blob);
    // A blob that lists no kinds counts as no validation.
    record.has_validation = !record.validation_kinds.empty();
    // A blob that cannot be parsed leaves an empty validation here, although the kinds found in it
    // have already been reported.
    last_.validation = Validation::parse(*blob).value_or({});
}

}  // namespace qv::database
