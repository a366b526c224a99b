/*
 * Passes colour requests to the database, with the colour's index in a record and its name in a
 * text area beside it. The public methods all go through `call`, which makes a new block each
 * time.
 */
#include "database/client/color_client.h"

namespace qv {

using namespace database;

DbResult<StoredColor> ColorClient::add(const DbColorRecord& record, std::string_view name) {
    return call(DbColorFunction::add, record, name);
}

DbResult<StoredColor> ColorClient::read(std::uint32_t index) {
    return call(DbColorFunction::read, {.index = index});
}

// Index 0 with a name sets this lookup apart from `read`, which sends an index and an empty name.
DbResult<StoredColor> ColorClient::find(std::string_view name) {
    return call(DbColorFunction::read, {.index = 0}, name);
}

DbOutcome ColorClient::remove(std::uint32_t index) {
    return outcome_of(call(DbColorFunction::remove, {.index = index}));
}

DbOutcome ColorClient::add_use(std::uint32_t index) {
    return outcome_of(call(DbColorFunction::add_use, {.index = index}));
}

DbOutcome ColorClient::drop_use(std::uint32_t index) {
    return outcome_of(call(DbColorFunction::drop_use, {.index = index}));
}

DbResult<StoredColor> ColorClient::call(DbColorFunction function, DbColorRecord record, std::string_view name) {
    Text<256> area = name;
    // The length has one byte, so a name of 300 characters is sent with a length of 255.
    record.name_length = static_cast<std::uint8_t>(std::min<std::size_t>(name.size(), UINT8_MAX));
    auto block = request(function);
    database_->colors(block, record, bytes_of(area));
    return answer(block, StoredColor{record, std::string(area.first(record.name_length))});
}

}  // namespace qv
