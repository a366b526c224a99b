/*
 * Passes each kind of request to its entry and reports the outcome in the caller's control block,
 * by way of `serve`. The entries work on one store client, and some of them also share the work
 * heap and the last field through `Entries`. `open` starts the store and takes the work heap, so
 * it comes before other requests; `end` stops the store and puts fresh entries in place. A note on
 * the latest allocation failure lasts until the next served call or `end`.
 */
#include "database/database.h"

#include <new>

#include "database/dialog/dialog_service.h"
#include "database/entries/action_bar_entry.h"
#include "database/entries/control_entry.h"
#include "database/entries/header_entry.h"
#include "database/entries/master_field_entry.h"
#include "database/entries/name_entry.h"
#include "database/entries/save_entry.h"
#include "database/entries/store_entries.h"
#include "database/entries/validation_entry.h"
#include "database/entries/window_entry.h"
#include "database/header/new_screenset.h"

namespace qv {

using namespace database;

namespace {

// Name of the program whose address `open` gives to the store as its callback.
constexpr std::string_view dependency_callback = "qvdbdpnd";
/// Of the work space that an open database takes first; with it go the work heap's records.
constexpr std::size_t work_space_size = 16384;

}  // namespace

/// The working storage of an open database.
struct Database::Entries {
    Entries(Runtime& runtime, StoreClient& store)
        : master_fields(store, work_heap, last_field),
          validation(store, last_field),
          header(store),
          windows(store, runtime.addresses),
          controls(store),
          action_bars(store, runtime.heaps),
          names(store),
          save(runtime, store),
          dialog(store, runtime.addresses) {}

    // This and `last_field` stand ahead of the entries that are given references to them, so they
    // are built first and destroyed last. The heap is empty until `open` assigns one.
    ScopedHeap work_heap;
    LastField last_field;
    MasterFieldEntry master_fields;
    ValidationEntry validation;
    HeaderEntry header;
    WindowEntry windows;
    ControlEntry controls;
    ActionBarEntry action_bars;
    NameEntry names;
    SaveEntry save;
    dialog::DialogService dialog;
};

// Entries exist from the start, though without a work heap, so `entries_` is not null even before
// `open`. They refer to the member `store_`, not to the parameter.
Database::Database(Runtime& runtime, Loadable<Store>& store)
    : runtime_(runtime), store_(store), entries_(std::make_unique<Entries>(runtime, store_)) {}

// Defaulted here because deleting `Entries` needs its full definition.
Database::~Database() = default;

// Does the work and puts its outcome into the block. Running out of memory becomes an error code;
// other exceptions pass through to the caller.
template <typename Work>
void Database::serve(DbControlBlock& block, Work work) {
    // A NUL in front makes the note of an earlier call read as empty.
    last_error_.front() = '\0';
    DbFailure failure;
    try {
        // Taken on success too, so that code and detail left from an earlier call are overwritten.
        failure = work().error();
    } catch (const std::bad_alloc&) {
        failure.code = DbError::out_of_memory;
        // The exception does not tell how much was asked for, hence 0.
        note_allocation_failure(0);
    }
    block.error_code = failure.code;
    block.error_detail = failure.detail;
    // Without a name in the failure, the block keeps what the entry put there.
    // `FieldClient::check` relies on this, since it reads the stored form of a name from the
    // block.
    if (!failure.name.empty()) block.name = failure.name;
}

void Database::open(DbControlBlock& block, const ScreensetHeader& header, const VersionText& version) {
    block = {};
    serve(block, [&]() -> DbOutcome {
        // New entries drop the work heap and the last field of a screenset that was open before.
        entries_ = std::make_unique<Entries>(runtime_, store_);
        const Address callback = runtime_.programs.address_of(dependency_callback);
        if (store_.init(header, callback) != FsiStatus::ok) return DbFailure{DbError::store_not_started};

        entries_->work_heap = ScopedHeap(runtime_.heaps);
        if (!entries_->work_heap) {
            // Without its work space the database cannot go on, and the caller stops the run.
            note_allocation_failure(work_space_size);
            // The note is padded with blanks to the full size of its area, so they are trimmed for
            // the console.
            runtime_.console.write_line(trim_right(as_text(bytes_of(last_error_))));
            return DbFailure{DbError::out_of_memory};
        }
        // Has to follow the replacement of the entries above, which would discard a version set
        // earlier.
        entries_->save.set_version(usable_version(version));
        return write_new_screenset(store_, usable_version(version), runtime_.system.os);
    });
}

void Database::end() {
    last_error_.front() = '\0';
    store_.terminate();
    // Lets go of the work heap along with the old entries; the new ones have none until the next
    // `open`.
    entries_ = std::make_unique<Entries>(runtime_, store_);
}

void Database::master_fields(DbControlBlock& block, DbPmfaRecord& record, Bytes data) {
    serve(block, [&] { return entries_->master_fields.call(block, record, data); });
}

void Database::validation(DbControlBlock& block, DbPvaRecord& record) {
    serve(block, [&] { return entries_->validation.call(block, record); });
}

void Database::screenset(DbControlBlock& block, DbSsetRecord& record) {
    serve(block, [&] { return call_screenset_entry(store_, block, record); });
}

void Database::header(DbControlBlock& block, Bytes record) {
    serve(block, [&] { return entries_->header.call(block, record); });
}

void Database::windows(DbControlBlock& block, FsiObjectBlock& record) {
    serve(block, [&] { return entries_->windows.call(block, record); });
}

void Database::controls(DbControlBlock& block, Bytes record) {
    serve(block, [&] { return entries_->controls.call(block, record); });
}

void Database::action_bars(DbControlBlock& block, DbAbarRecord& record) {
    serve(block, [&] { return entries_->action_bars.call(block, record); });
}

void Database::names(DbControlBlock& block, DbNameRecord& record) {
    serve(block, [&] { return entries_->names.call(block, record); });
}

void Database::save(DbControlBlock& block, const DbSaveRecord& record, Bytes saved_header) {
    serve(block, [&] { return entries_->save.call(block, record, saved_header); });
}

void Database::dependencies(DbControlBlock& block, const DbDpndRecord& record) {
    serve(block, [&] { return call_dependency_entry(store_, block, record); });
}

void Database::blobs(DbControlBlock& block) {
    serve(block, [&] { return call_blob_entry(store_, block); });
}

void Database::fonts(DbControlBlock& block, DbFontRecord& record, Bytes face) {
    serve(block, [&] { return call_font_entry(store_, runtime_.programs, block, record, face); });
}

void Database::colors(DbControlBlock& block, DbColorRecord& record, Bytes name) {
    serve(block, [&] { return call_color_entry(store_, block, record, name); });
}

void Database::dialog(DbControlBlock& block, DbPdaRecord& line, Bytes description) {
    serve(block, [&] { return entries_->dialog.call(block, line, description); });
}

// Does not go through `serve`: there is no control block to answer in, and a note in `last_error_`
// stays as it is.
void Database::dependency_released(const FsiNotify& notice, Bytes record, const FsiNotifyStatus& status) {
    entries_->dialog.notify(notice, record, status);
}

void Database::note_allocation_failure(std::size_t bytes) {
    // The remainder keeps the number within five digits: 16384 is shown in full, while 123456
    // would appear as 23456.
    const std::string text =
        "MALLOC: Failed to allocate " + std::string(Digits<5>(bytes % 100000).view()) + " bytes of memory";
    copy_padded(as_bytes(text), bytes_of(last_error_), ' ');
}

void Database::display_last_error() {
    // Stops at the NUL that `serve` and `end` put in front, so without a failure since then the
    // text is empty.
    runtime_.console.write_line(before_nul(as_text(bytes_of(last_error_))));
}

void Database::about() {
    for (const char* line : {" ", "Quovant V2.5.00", "The screenset database of the Quovant painter.", " "}) {
        runtime_.console.write_line(line);
    }
}

}  // namespace qv
