/*
 * Moves the screenset's general record, its texts and the numbers for embedded objects through
 * `Database::header`. That entry takes plain bytes, so the function in the control block has to
 * match the type of record passed with it.
 */
#include "database/client/header_client.h"

namespace qv {

using namespace database;

DbResult<DbHeadRecord> HeaderClient::read() {
    auto block = request(DbHeadFunction::read);
    DbHeadRecord record;
    database_->header(block, bytes_of(record));
    return answer(block, record);
}

DbOutcome HeaderClient::write(DbHeadRecord record) {
    auto block = request(DbHeadFunction::write);
    database_->header(block, bytes_of(record));
    return answer(block);
}

DbResult<std::string> HeaderClient::text(HeaderText which) {
    auto block = request(function_to_read(which));
    HeaderTextRecord record;
    database_->header(block, bytes_of(record));
    // An absent text is an ordinary answer here, so it is caught before `answer` sees the error
    // code.
    if (block.error_code == DbError::header_text_absent) return std::string();
    return answer(block, std::string(record.text.first(record.length)));
}

DbOutcome HeaderClient::write_text(HeaderText which, std::string_view text) {
    return write_text(which, text, text.size());
}

DbOutcome HeaderClient::write_text(HeaderText which, std::string_view value, std::size_t length) {
    HeaderTextRecord record{static_cast<std::uint8_t>(length), value};
    // Refuses a value that the record cannot hold, and a length beyond the value. With `ABCDEF`
    // and 4, all six characters travel in the record and its length says 4.
    if (!record.text.holds(value) || length > value.size()) return DbFailure{DbError::bad_count};
    auto block = request(function_to_write(which));
    database_->header(block, bytes_of(record));
    return answer(block);
}

DbResult<std::uint32_t> HeaderClient::take_number() {
    auto block = request(DbHeadFunction::take_number);
    // The number comes back as the control block's key, so there is no record to pass.
    database_->header(block, {});
    return answer_key(block);
}

DbOutcome HeaderClient::return_number(std::uint32_t number) {
    auto block = request(DbHeadFunction::return_number, number);
    database_->header(block, {});
    return answer(block);
}

}  // namespace qv
