/*
 * Turns operations on the data block's fields and groups into control blocks and records for
 * `Database::master_fields`, and the answers into results. The two private calls differ in what
 * they bring back: the whole field, or just the key that the database answered. No position is
 * kept between calls, so a walk through the records goes on from the handle that the caller
 * passes.
 */
#include "database/client/field_client.h"

namespace qv {

using namespace database;

DbResult<std::string> FieldClient::check(const DbPmfaRecord& record, const DbName& name) {
    const auto checked = call(request(DbPmfaFunction::check, 0, 0, name), record);
    if (!checked) return checked.error();
    // The name comes from the answered control block, not from the argument.
    return checked->name.str();
}

DbResult<StoreHandle> FieldClient::add(const DbPmfaRecord& record, const DbName& name, StoreHandle before,
                                       StoreHandle group) {
    return call_for_handle(request(DbPmfaFunction::add_field, before, group, name), record);
}

DbResult<StoreHandle> FieldClient::add_group(std::uint16_t repeats, const DbName& name, StoreHandle first,
                                             StoreHandle last) {
    return call_for_handle(request(DbPmfaFunction::add_group, first, last, name), {FieldType::group, repeats});
}

DbResult<StoreHandle> FieldClient::add_data(ConstBytes data, StoreHandle before, StoreHandle group) {
    // Tested before the cast below narrows the size to 16 bits; a refused length does not reach
    // the database.
    if (data.size() > longest_data_only_record) return DbFailure{DbError::bad_count};
    DbControlBlock block = request(DbPmfaFunction::add_data, before, group);
    block.result_count = static_cast<std::uint16_t>(data.size());
    // `master_fields` takes writable bytes, so the caller's constant data goes in as a copy.
    ByteBuffer area(data.begin(), data.end());
    DbPmfaRecord record{FieldType::data_only};
    database_->master_fields(block, record, area);
    return answer_key(block);
}

DbOutcome FieldClient::update(const MasterField& field) {
    // Only a group has a function of its own here; a data-only record goes the way of a field.
    const auto function =
        field.record.type == FieldType::group ? DbPmfaFunction::update_group : DbPmfaFunction::update_field;
    return outcome_of(call(request(function, field.handle, field.parent, field.name), field.record));
}

DbOutcome FieldClient::remove(StoreHandle field) {
    return outcome_of(call(request(DbPmfaFunction::remove, field)));
}

DbOutcome FieldClient::regroup(DbPmfaFunction function, StoreHandle group) {
    return outcome_of(call(request(function, group)));
}

DbResult<MasterField> FieldClient::read(StoreHandle field) {
    return call(request(DbPmfaFunction::read, field));
}

DbResult<MasterField> FieldClient::find(const DbName& name) {
    return call(request(DbPmfaFunction::read, 0, 0, name));
}

DbResult<MasterField> FieldClient::next(StoreHandle after) {
    return call(request(DbPmfaFunction::next, after));
}

DbResult<std::vector<MasterField>> FieldClient::all() {
    return collect<MasterField>([&](StoreHandle after) { return next(after); }, &MasterField::handle,
                                DbError::no_such_field);
}

DbResult<MasterField> FieldClient::call(DbControlBlock block, DbPmfaRecord record) {
    // The type is known only after the call, so there is room for the longest data-only record.
    ByteBuffer data(longest_data_only_record);
    database_->master_fields(block, record, data);
    // The count is used as a length for data-only records alone: an answer of 12 leaves 12 bytes,
    // while a group or an ordinary field ends with empty data.
    data.resize(record.type == FieldType::data_only ? block.result_count.value() : 0);
    return answer(block, MasterField{block.record_key, block.second_key, block.name, record, std::move(data)});
}

DbResult<StoreHandle> FieldClient::call_for_handle(DbControlBlock block, DbPmfaRecord record) {
    database_->master_fields(block, record, {});
    return answer_key(block);
}

}  // namespace qv
