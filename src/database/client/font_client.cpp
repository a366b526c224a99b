/*
 * Reaches the font styles through `Database::fonts`, with one private call for both directions: it
 * sends a style record and a face name, and reads both back from the same storage.
 */
#include "database/client/font_client.h"

namespace qv {

using namespace database;

DbResult<StoredFont> FontClient::add(const DbFontRecord& record, std::string_view face) {
    return call(DbFontFunction::add, record, face);
}

DbOutcome FontClient::remove(std::uint8_t index) {
    return outcome_of(call(DbFontFunction::remove, {.index = index}));
}

DbOutcome FontClient::add_use(std::uint8_t index) {
    return outcome_of(call(DbFontFunction::add_use, {.index = index}));
}

DbOutcome FontClient::drop_use(std::uint8_t index) {
    return outcome_of(call(DbFontFunction::drop_use, {.index = index}));
}

DbResult<StoredFont> FontClient::read(std::uint8_t index) {
    return call(DbFontFunction::read, {.index = index});
}

DbResult<StoredFont> FontClient::find(std::string_view style_name) {
    // Uses the same function as `read`, with the style name filled in instead of the index.
    return call(DbFontFunction::read, {.style_name = style_name});
}

DbResult<std::vector<StoredFont>> FontClient::all() {
    return collect<StoredFont>(
        [&](int after) { return call(DbFontFunction::next, {.index = static_cast<std::uint8_t>(after)}); },
        [](const StoredFont& font) { return font.record.index; }, db_error(FsiStatus::no_font));
}

DbResult<StoredFont> FontClient::call(DbFontFunction function, DbFontRecord record, std::string_view face) {
    Text<256> area = face;
    // Capped because the length is cast to one byte: a face of 300 characters gives 255, where the
    // bare cast would give 44.
    record.face_length = static_cast<std::uint8_t>(std::min<std::size_t>(face.size(), UINT8_MAX));
    auto block = request(function);
    database_->fonts(block, record, bytes_of(area));
    // Record and area are read after the call, so the face is cut to the length that the record
    // has by then.
    return answer(block, StoredFont{record, std::string(area.first(record.face_length))});
}

}  // namespace qv
