/*
 * Binds names to methods of the screenset database, so that a call with raw blocks arrives as a
 * typed method call. The entries keep references to the database and the heaps, not copies, so
 * both must outlive them. The database is reached through its Loadable at the time of the call,
 * not when the names are entered. Only qv-db is given a canceller here.
 */
#include "library/database_entries.h"

#include "database/heap_copy.h"

namespace qv {
namespace {

/// The entry that passes its blocks straight to a method.
template <typename... Blocks>
Entry entry_for(Loadable<Database>& database, void (Database::*method)(Blocks...)) {
    // A pointer to a method needs an object, so operator-> is called by name and its result
    // dereferenced. The parameter types come from the method's signature: changing that changes
    // the blocks the entry expects.
    return entry([&database, method](Blocks... blocks) { ((*database.operator->()).*method)(blocks...); });
}

/// The entry whose second block must be a whole record, except for two of its functions.
template <typename Record, typename Function>
Entry entry_for(Loadable<Database>& database, void (Database::*method)(DbControlBlock&, Bytes),
                std::array<Function, 2> without_record) {
    // The array is copied into the closure, since the one given at registration is a temporary.
    return entry([&database, method, without_record](DbControlBlock& block, Bytes record) {
        // For db-head with take_number the count is 1, so even an empty record goes through; a
        // function not in the list counts 0 and needs at least sizeof(Record) bytes.
        const bool needs_record = std::ranges::count(without_record, block.function_as<Function>()) == 0;
        if (needs_record && record.size() < sizeof(Record)) return CallOutcome::block_too_short;
        ((*database.operator->()).*method)(block, record);
        return CallOutcome::called;
    });
}

Entry heap_copy_entry(HeapService& heaps) {
    using Offset = Native<std::uint32_t>;
    // The length alone is big-endian; the heap numbers and offsets are in native order.
    return entry([&heaps](const Native<HeapId>& from, const Native<HeapId>& to, const Offset& from_offset,
                          const Offset& to_offset, const BigEndian<std::uint32_t>& length, Bytes return_code) {
        const auto status = database::copy_heap_range(heaps, {from, from_offset}, {to, to_offset}, length);
        // Where view_as gives no pointer, the status is dropped, though the copy has already been
        // attempted.
        if (auto* code = view_as<Native<database::HeapCopyStatus>>(return_code)) *code = status;
    });
}

}  // namespace

void add_database_entries(Runtime& runtime, Loadable<Database>& database) {
    ProgramTable& programs = runtime.programs;
    // The FsiControlBlock is not read, but it holds the second place, so that header and version
    // arrive third and fourth.
    programs.add("qv-db",
                 entry([&database](DbControlBlock& block, const FsiControlBlock&, const ScreensetHeader& header,
                                   const VersionText& version) { database->open(block, header, version); }),
                 database.canceller());
    programs.add("db-end", entry([&database](const DbControlBlock&) { database->end(); }));
    programs.add("DB-LASTERR", entry([&database](DbLastError& text) { text = database->last_error(); }));
    programs.add("DB-DISP-LASTERR", entry_for(database, &Database::display_last_error));
    programs.add("db-about", entry_for(database, &Database::about));
    programs.add("db-pmfa", entry_for(database, &Database::master_fields));
    programs.add("db-pva", entry_for(database, &Database::validation));
    programs.add("db-sset", entry_for(database, &Database::screenset));
    programs.add("db-head",
                 entry_for<DbHeadRecord>(database, &Database::header,
                                         std::array{DbHeadFunction::take_number, DbHeadFunction::return_number}));
    programs.add("db-win", entry_for(database, &Database::windows));
    programs.add("db-gadg", entry_for<ControlRecord>(database, &Database::controls,
                                                     std::array{DbGadgFunction::put_data, DbGadgFunction::get_data}));
    programs.add("db-abar", entry_for(database, &Database::action_bars));
    programs.add("db-name", entry_for(database, &Database::names));
    programs.add("db-save", entry_for(database, &Database::save));
    programs.add("db-dpnd", entry_for(database, &Database::dependencies));
    programs.add("db-vd", entry_for(database, &Database::blobs));
    programs.add("db-font", entry_for(database, &Database::fonts));
    programs.add("db-color", entry_for(database, &Database::colors));
    programs.add("db-pda", entry_for(database, &Database::dialog));
    programs.add("qvdbdpnd", entry_for(database, &Database::dependency_released));
    programs.add("hpcopy", heap_copy_entry(runtime.heaps));
}

}  // namespace qv
