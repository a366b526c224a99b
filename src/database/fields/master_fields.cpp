/*
 * Translates between the store's field keys and the database's field definitions, and reads and
 * writes the validation blob that belongs to a field. The read functions pass through `decoded`,
 * which turns a store status into a database failure or a stored key into a `MasterField`. A
 * validation is reached in two steps: the field's variable data holds a blob handle, and that
 * handle leads to the blob.
 */
#include "database/fields/master_fields.h"

#include <bit>

#include "database/names.h"

namespace qv::database {
namespace {

struct StoredType {
    FieldType type;
    std::uint8_t code;
};

// Searched in both directions: by code when a field is read, by type when its key is built. Both
// columns must stay free of duplicates, or a type would not come back as it was stored.
constexpr std::array<StoredType, 9> stored_types{{
    {FieldType::alphanumeric, 2},
    {FieldType::alphabetic, 1},
    {FieldType::numeric, 3},
    {FieldType::binary, 4},
    {FieldType::signed_numeric, 131},
    {FieldType::native_binary, 6},
    {FieldType::national, 10},
    {FieldType::double_byte, 11},
    {FieldType::object_reference, 15},
}};

constexpr unsigned most_digits = 18;
constexpr unsigned most_decimals = 9;
constexpr unsigned longest_binary = 8;

/// A field's variable data.
struct FieldDataBlock {
    std::uint8_t blob_count = 1;
    RecordHandle validation;
};

// For a group, `size` carries the repeat count and not a length.
DbPmfaRecord definition_of(const FsiFieldKey& key) {
    if (key.type == FieldRecordType::data_only) return {.type = FieldType::data_only};
    if (key.type == FieldRecordType::group) return {.type = FieldType::group, .size = key.group().repeats};

    const FieldDefinition field = key.field();
    const auto* known = std::ranges::find(stored_types, field.type_code, &StoredType::code);
    // An unknown code gives `FieldType::none` but keeps size and decimals, so the read itself
    // still succeeds.
    return {.type = known == stored_types.end() ? FieldType::none : known->type,
            .size = field.size,
            .decimals = field.decimals};
}

DbResult<MasterField> decoded(StoreResult<StoredField> stored) {
    if (!stored) return field_outcome(stored.error()).error();
    return MasterField{stored->handle, stored->parent, stored->name, definition_of(stored->key),
                       std::move(stored->data)};
}

}  // namespace

DbOutcome field_outcome(FsiStatus status) {
    // These two statuses have a meaning of their own for fields, so they are picked out before the
    // general translation.
    if (status == FsiStatus::duplicate_name) return DbFailure{DbError::field_name_in_use};
    if (status == FsiStatus::end) return DbFailure{DbError::no_such_field};
    return outcome_of(status);
}

DbError check_definition(const DbPmfaRecord& record) {
    const unsigned size = record.size;
    // Groups must leave here: they have no row in `stored_types`, so the next test would report a
    // bad type.
    if (record.type == FieldType::group) return DbError::none;
    if (!stored_key_of(record)) return DbError::bad_field_type;
    // A size of 0 passes when there are decimals: size 0 with 2 decimals is a number that has
    // digits only behind the point.
    if (size == 0 && record.decimals == 0) return DbError::field_size_zero;
    // Lets 1, 2, 4 and 8 through. A size of 0 that came with decimals fails here, as 0 has no
    // single bit set.
    if (is_binary(record.type) && (!std::has_single_bit(size) || size > longest_binary))
        return DbError::bad_binary_size;
    if (!is_decimal(record.type)) return record.decimals > 0 ? DbError::decimals_not_allowed : DbError::none;
    if (record.decimals > most_decimals) return DbError::too_many_decimals;
    // The limit is on both parts together: 9 and 9 make 18 and pass, 10 and 9 make 19 and fail.
    return size + record.decimals > most_digits ? DbError::too_many_digits : DbError::none;
}

std::optional<FsiFieldKey> stored_key_of(const DbPmfaRecord& field) {
    const auto* known = std::ranges::find(stored_types, field.type, &StoredType::type);
    if (known == stored_types.end()) return std::nullopt;
    return FsiFieldKey::of(FieldDefinition{known->code, field.size, field.decimals});
}

DbResult<MasterField> MasterFields::read(StoreHandle handle, const DbName& name) {
    // A handle other than 0 wins, and the name is then ignored.
    if (handle != 0) return decoded(store_.field(handle));

    const auto found = find_name_of(store_, NameKind::field, name, DbError::name_not_found);
    if (!found) return found.error();
    return decoded(store_.field(found->block.owner));
}

DbResult<MasterField> MasterFields::next(StoreHandle after) {
    return decoded(store_.next_field(after));
}

DbResult<ByteBuffer> MasterFields::validation_blob(StoreHandle field) {
    const auto handle = validation_handle(field);
    if (!handle) return handle.error();
    if (*handle == 0) return DbFailure{DbError::no_validation};

    auto blob = store_.blob(*handle);
    if (!blob) return DbFailure::of(DbError::validation_not_read, blob.error());
    return *std::move(blob);
}

DbResult<Validation> MasterFields::validation(StoreHandle field) {
    const auto blob = validation_blob(field);
    if (!blob) return blob.error();
    return Validation::parse(*blob);
}

DbOutcome MasterFields::write_validation_blob(StoreHandle field, ConstBytes blob) {
    const auto old_handle = validation_handle(field);
    if (!old_handle) return old_handle.error();
    // The blob is written before the field's data, because that data must hold the handle which
    // this call returns. An old handle of 0 stands for a field without a blob.
    const auto handle = store_.write_blob(*old_handle, blob);
    if (!handle) return DbFailure::of(handle.error());

    const FieldDataBlock data{.validation = *handle};
    const FsiStatus attached = store_.put_field_data(field, bytes_of(data));
    if (attached != FsiStatus::ok) return DbFailure::of(DbError::validation_not_attached, attached);
    return Done{};
}

DbResult<StoreHandle> MasterFields::validation_handle(StoreHandle field) {
    const auto data = store_.field_data(field);
    // Variable data that was never written is no failure but means handle 0. `validation_blob`
    // turns that into `no_validation`, while `write_validation_blob` goes on with it.
    if (data.error() == FsiStatus::no_data) return StoreHandle{0};
    if (!data) return DbFailure::of(data.error());
    return load_padded<FieldDataBlock>(*data).validation.value();
}

}  // namespace qv::database
