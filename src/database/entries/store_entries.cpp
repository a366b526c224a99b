/*
 * Passes the functions for the screenset header, dependencies, blobs, fonts and colors on to the
 * store. The control block holds the keys and counts that go in and takes some of the answers. The
 * header is written by laying the caller's record over a full header, so the parts outside the
 * record have to come from somewhere else. Font and color functions are turned into store
 * functions by arithmetic, which is why both entries check the range of the function first.
 */
#include "database/entries/store_entries.h"

#include "database/entries/deliver.h"
#include "database/names.h"
#include "interfaces/font_map_request.h"

namespace qv::database {
namespace {

// The view begins right behind the tag and is as long as a DbSsetRecord, so a copy into it cannot
// touch the tag or anything past the record. It points into the header passed in, which must
// outlive it.
Bytes record_within(ScreensetHeader& header) {
    return bytes_of(header).subspan(sizeof header.tag, sizeof(DbSsetRecord));
}

// Works on its own copy of the header. The tag is set each time, and what lies outside the record
// keeps the value it had in the header passed in.
ScreensetHeader with_record(ScreensetHeader header, const DbSsetRecord& record) {
    header.tag = ScreensetHeader::usual_tag;
    copy_padded(record.bytes, record_within(header));
    return header;
}

/// A name given by its text comes back as the name's handle, once the dependency is on it.
DbOutcome add_dependency(StoreClient& store, DbControlBlock& block, const DbDpndRecord& record) {
    StoreHandle on = block.record_key;
    if (on == 0) {
        const auto name = find_name(store, block.name);
        if (!name) return name.error();
        on = name->handle;
    }
    const FsiStatus status = store.add_dependency(on, record);
    // The key is written back only after the store has accepted the dependency, so a failed call
    // leaves the block as the caller filled it.
    if (status == FsiStatus::ok) block.record_key = on;
    return outcome_of(status);
}

/// The functions of a table stand in the same order in the database and in the store.
FsiFunction table_function(FsiFunction first, const DbControlBlock& block) {
    // Block functions count from 1: function 1 gives first itself, function 3 gives first + 2. The
    // cast accepts every number, so callers must check the range beforehand.
    return static_cast<FsiFunction>(number_of(first) + block.function - 1);
}

void map_font(ProgramTable& programs, DbFontRecord& record, Bytes face) {
    FontMapRequest request{.function = FontMapFunction::map_style};
    // The program is given a copy to write to. Unless it was called and answers mapped, the copy
    // is dropped and the record keeps its values; the caller is not told.
    DbFontRecord mapped = record;
    const CallOutcome outcome = programs.call(font_map_program, {bytes_of(request), face, bytes_of(mapped)});
    if (outcome == CallOutcome::called && request.status == FontMapStatus::mapped) record = mapped;
}

}  // namespace

DbOutcome call_screenset_entry(StoreClient& store, const DbControlBlock& block, DbSsetRecord& record) {
    const ScreensetHeader blank{.separator = ' ', .currency_sign = ' ', .after_currency_sign = ' '};
    switch (block.function_as<DbSsetFunction>()) {
    // A put keeps those parts of the present header that the record does not cover, and starts
    // from the blank one if no header can be read. A reset below starts from the blank one in
    // every case.
    case DbSsetFunction::put: return outcome_of(store.put_header(with_record(store.header().value_or(blank), record)));
    case DbSsetFunction::get: {
        auto header = store.header();
        if (!header) return DbFailure::of(DbError::screenset_not_read, header.error());
        copy_padded(record_within(*header), record.bytes);
        return Done{};
    }
    case DbSsetFunction::reset: {
        const FsiStatus status = store.new_screenset(with_record(blank, record));
        if (status != FsiStatus::ok) return DbFailure::of(DbError::screenset_not_reset, status);
        return Done{};
    }
    }
    return DbFailure{DbError::bad_function};
}

DbOutcome call_dependency_entry(StoreClient& store, DbControlBlock& block, const DbDpndRecord& record) {
    const NameKey name(block.record_key, block.name);
    switch (block.function_as<DbDpndFunction>()) {
    case DbDpndFunction::add: return add_dependency(store, block, record);
    case DbDpndFunction::remove: return outcome_of(store.delete_dependency(name, record));
    case DbDpndFunction::release_all: return outcome_of(store.release_dependencies(name));
    case DbDpndFunction::list: return deliver(store.list_dependencies(name, block.index), block.result_count);
    }
    return DbFailure{DbError::bad_function};
}

DbOutcome call_blob_entry(StoreClient& store, DbControlBlock& block) {
    const StoreHandle blob = block.record_key;
    switch (block.function_as<DbVdFunction>()) {
    case DbVdFunction::read: return deliver(store.blob(blob, {block.index}), block.result_count);
    case DbVdFunction::write:
        // Here result_count is an input, and the answer is delivered to record_key; for a read it
        // is result_count that takes the answer.
        return deliver(store.write_blob(blob, {block.index, block.result_count}), block.record_key);
    case DbVdFunction::no_operation: return Done{};
    }
    return DbFailure{DbError::bad_function};
}

DbOutcome call_font_entry(StoreClient& store, ProgramTable& programs, const DbControlBlock& block, DbFontRecord& record,
                          Bytes face) {
    const auto function = block.function_as<DbFontFunction>();
    // Without this check, a number outside the table would be turned into some other function of
    // the store. Mapping is the last number allowed, but it is served by a program and does not
    // reach the store.
    if (function < DbFontFunction::add || function > DbFontFunction::map) return DbFailure{DbError::bad_function};
    if (function == DbFontFunction::map) {
        map_font(programs, record, face);
        return Done{};
    }
    DbFontRecord answer = record;
    auto outcome = outcome_of(store.font_function(table_function(FsiFunction::font_add, block), answer, face));
    if (outcome) record = answer;
    return outcome;
}

DbOutcome call_color_entry(StoreClient& store, const DbControlBlock& block, DbColorRecord& record, Bytes name) {
    const auto function = block.function_as<DbColorFunction>();
    if (function < DbColorFunction::add || function > DbColorFunction::drop_use)
        return DbFailure{DbError::bad_function};

    DbColorRecord answer = record;
    auto outcome = outcome_of(store.color_function(table_function(FsiFunction::color_add, block), answer, name));
    if (outcome) record = answer;
    return outcome;
}

}  // namespace qv::database
