/*
 * Starts and ends a screenset, and sends loading, saving and generating through one private call
 * on `Database::save`. The methods differ in the function they ask for and in the few members of
 * the record they fill; the private call adds the file name and turns the answer into an outcome.
 */
#include "database/client/screenset_client.h"

namespace qv {

using namespace database;

DbOutcome ScreensetClient::open(const ScreensetHeader& header, const VersionText& version) {
    DbControlBlock block;
    database_->open(block, header, version);
    return answer(block);
}

void ScreensetClient::end() {
    database_->end();
}

DbOutcome ScreensetClient::load(std::string_view file_name) {
    return call(DbSaveFunction::load, file_name);
}

DbOutcome ScreensetClient::save(std::string_view file_name, bool run_time_only) {
    return call(DbSaveFunction::save, file_name, {.run_time_only = run_time_only});
}

DbResult<DbHeadRecord> ScreensetClient::save_answering_header(std::string_view file_name) {
    DbHeadRecord header;
    // The database writes into `header` during the save, and it is handed out only when the save
    // succeeded.
    if (auto saved = call(DbSaveFunction::save, file_name, {}, bytes_of(header)); !saved) return saved.error();
    return header;
}

DbOutcome ScreensetClient::save_copy(std::string_view file_name, bool run_time_only) {
    return call(DbSaveFunction::save, file_name, {.run_time_only = run_time_only, .copy = 1});
}

void ScreensetClient::release_file() {
    // The answer in this block is not looked at, so the caller learns of no failure.
    auto block = request(DbSaveFunction::release_file);
    database_->save(block, {});
}

DbOutcome ScreensetClient::build_image(HeapId image, HeapId names) {
    return call(DbSaveFunction::build_image, {}, {.image_heap = image, .names_heap = names});
}

DbOutcome ScreensetClient::generate(DbSaveFunction function, std::string_view file_name) {
    return call(function, file_name);
}

DbOutcome ScreensetClient::call(DbSaveFunction function, std::string_view file_name, DbSaveRecord record,
                                Bytes saved_header) {
    // The database only reads the name, and passes this same address on to the store.
    const ConstBytes text = as_bytes(file_name);
    const Bytes name(const_cast<std::uint8_t*>(text.data()), text.size());
    // Has to live until `save` returns, because the record carries an address and not the
    // characters.
    const ScopedAddress address(database_->runtime().addresses, name);
    record.file_name = address.get();
    auto block = request(function);
    database_->save(block, record, saved_header);
    if (block.error_code == DbError::none) return Done{};

    DbFailure failure = DbFailure::of(block);
    // A name that the database reported is kept; otherwise the failure names the file, so that a
    // message has something to show.
    if (failure.name.empty()) failure.name = bare_file_name(file_name);
    return failure;
}

}  // namespace qv
