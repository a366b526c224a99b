/*
 * Stores, removes and reads the checks on a master field, one kind at a time. Storing, removing
 * and reading first load the block's field into last_, which belongs to the caller and lasts
 * between calls. A change is made to the unpacked validation there, and then the whole of it is
 * packed and written back. Reading again and ordering values do not go to the store: they use the
 * field that an earlier call left in last_.
 */
#include "database/entries/validation_entry.h"

#include "database/fields/value_order.h"
#include "interfaces/db_functions.h"

namespace qv::database {
namespace {

// The type none passes this test too, so load has to refuse it beforehand.
bool is_field(FieldType type) {
    return type != FieldType::group && type != FieldType::data_only;
}

}  // namespace

DbOutcome ValidationEntry::call(DbControlBlock& block, DbPvaRecord& record) {
    switch (block.function_as<DbPvaFunction>()) {
    case DbPvaFunction::store: return store(block, record);
    case DbPvaFunction::remove: return remove(block, record);
    case DbPvaFunction::read: return read(block, record);
    case DbPvaFunction::order_values: return order(record);
    case DbPvaFunction::read_again: return read_again(record);
    }
    return DbFailure{DbError::bad_function};
}

DbOutcome ValidationEntry::store(DbControlBlock& block, DbPvaRecord& record) {
    if (auto loaded = load(block); !loaded) {
        // The error no_validation covers two cases: a field that has no checks yet, which may get
        // its first, and a group or data-only entry, which may not. The type that load has left in
        // last_ tells them apart.
        if (!loaded.error().is(DbError::no_validation)) return loaded;
        if (!is_field(last_.type)) return DbFailure{DbError::validation_needs_field};
        // When load finds no validation, last_ still holds that of the field before, which would
        // otherwise be written to this one.
        last_.validation = {};
    }
    const auto* kind = find_validation_kind(record.head.kind);
    if (!kind) return DbFailure{DbError::bad_validation_kind};
    if (kind->kind == ValidationKind::values && record.head.value_count > most_validation_values) {
        return DbFailure{DbError::validation_too_large};
    }
    last_.validation.set(*kind, record);
    return write(block.record_key, last_.validation.pack(), record);
}

DbOutcome ValidationEntry::remove(DbControlBlock& block, DbPvaRecord& record) {
    if (auto loaded = load(block); !loaded) return loaded;

    if (const auto* kind = find_validation_kind(record.head.kind)) {
        last_.validation.clear(*kind);
    } else if (record.head.kind == ValidationKind::all) {
        last_.validation = {};
    } else {
        return DbFailure{DbError::bad_validation_kind};
    }
    ByteBuffer blob = last_.validation.pack();
    // After a removal the blob is written at its full length, whereas a store writes just the
    // packed bytes.
    blob.resize(Validation::longest_blob);
    return write(block.record_key, blob, record);
}

DbOutcome ValidationEntry::read(DbControlBlock& block, DbPvaRecord& record) {
    if (auto loaded = load(block); !loaded) return loaded;
    return read_again(record);
}

DbOutcome ValidationEntry::read_again(DbPvaRecord& record) const {
    // Asking for nothing succeeds and leaves the record alone, so a read with this kind just loads
    // the field.
    if (record.head.kind == ValidationKind::nothing) return Done{};
    const auto* kind = find_validation_kind(record.head.kind);
    if (!kind) return DbFailure{DbError::bad_validation_kind};
    const ConstBytes stored = last_.validation.get(*kind);
    if (stored.empty()) return DbFailure{DbError::validation_kind_absent};

    // For a table of values the target is the whole record, so the padding also covers what lies
    // behind the stored bytes. For other kinds the target ends with the stored bytes, and the rest
    // of the record stays.
    copy_padded(stored, bytes_of(record).first(kind->kind == ValidationKind::values ? sizeof record : stored.size()));
    if (kind->kind == ValidationKind::pattern) record.data()[kind->data_length] = ' ';
    return Done{};
}

DbOutcome ValidationEntry::order(DbPvaRecord& record) const {
    if (record.head.value_count > most_validation_values) return DbFailure{DbError::validation_too_large};
    order_values(record, last_.type);
    return Done{};
}

/// Makes the block's field the last one read.
DbOutcome ValidationEntry::load(DbControlBlock& block) {
    const auto field = fields_.read(block.record_key, block.name);
    if (!field) return field.error();
    // The block is filled in before the checks below can fail, because a store that goes on after
    // no_validation writes under this key.
    block.record_key = field->handle;
    block.second_key = field->parent;
    if (field->record.type != FieldType::data_only) block.name = field->name;
    last_.type = field->record.type;
    if (last_.type == FieldType::none) return DbFailure{DbError::bad_field_type};
    if (!is_field(last_.type)) return DbFailure{DbError::no_validation};

    const auto validation = fields_.validation(field->handle);
    if (validation) last_.validation = *validation;
    return outcome_of(validation);
}

/// Callers get the head of the field's table of values back, with blanks behind it.
DbOutcome ValidationEntry::write(StoreHandle field, ConstBytes blob, DbPvaRecord& record) {
    const ConstBytes values = last_.validation.get(*find_validation_kind(ValidationKind::values));
    // This runs after the change, so the head is the new one. If the field has no table of values,
    // the record stays as it was.
    if (!values.empty()) copy_padded(values.first(sizeof(ValidationHead)), bytes_of(record), ' ');
    return fields_.write_validation_blob(field, blob);
}

}  // namespace qv::database
