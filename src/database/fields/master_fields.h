// The records of the data block in the database's terms, with their validation.
#pragma once

#include "database/fields/validation.h"
#include "interfaces/master_field.h"
#include "store/store_client.h"

namespace qv::database {

/// What the latest read of a field left for the validation functions that name no field.
struct LastField {
    FieldType type = FieldType::none;
    Validation validation;
};

/// A status of the store's field functions as the database reports it.
DbOutcome field_outcome(FsiStatus status);

/// `DbError::none` when a field can be defined so. The name is not looked at.
DbError check_definition(const DbPmfaRecord& record);

/// Nothing for a type that is no field's.
std::optional<FsiFieldKey> stored_key_of(const DbPmfaRecord& field);

/// Reads leave the validation flags clear, and give `FieldType::none` for a stored type that is not known.
class MasterFields {
public:
    explicit MasterFields(StoreClient& store) : store_(store) {}

    /// By the handle, or by the name when that is 0.
    DbResult<MasterField> read(StoreHandle handle, const DbName& name = {});
    /// 0 gives the first; `DbError::no_such_field` after the last.
    DbResult<MasterField> next(StoreHandle after);

    /// `DbError::no_validation` for a field that has never had any.
    DbResult<ByteBuffer> validation_blob(StoreHandle field);
    DbResult<Validation> validation(StoreHandle field);
    DbOutcome write_validation_blob(StoreHandle field, ConstBytes blob);

private:
    DbResult<StoreHandle> validation_handle(StoreHandle field);

    StoreClient& store_;
};

}  // namespace qv::database
