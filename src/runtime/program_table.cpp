/*
 * Calls programs through a map from normalised names to entries. A procedure pointer leads back to
 * the same path: `address_of` registers the name's text, and a call by address resolves it to the
 * name and looks that up. So such a pointer reaches the entry that is in the table at the time of
 * the call, even one added since.
 */
#include "runtime/program_table.h"

namespace qv {
namespace {

std::string key_of(std::string_view name) {
    return to_upper(trim_right(before_nul(name)));
}

}  // namespace

void ProgramTable::add(std::string_view name, Entry entry, std::function<void()> cancel) {
    // Replacing an entry replaces its canceller too, and does not call the old one.
    programs_.insert_or_assign(key_of(name), Program{std::move(entry), std::move(cancel)});
}

void ProgramTable::remove(std::string_view name) {
    programs_.erase(key_of(name));
}

bool ProgramTable::contains(std::string_view name) const {
    return programs_.contains(key_of(name));
}

CallOutcome ProgramTable::call(std::string_view name, Arguments arguments) {
    const auto found = programs_.find(key_of(name));
    if (found == programs_.end()) return CallOutcome::no_such_program;

    // A copy, since the program may change the table while it runs.
    const Entry running = found->second.entry;
    return running(arguments);
}

void ProgramTable::cancel(std::string_view name) {
    const auto found = programs_.find(key_of(name));
    if (found == programs_.end()) return;
    // Copied so that it survives a change of the table while it runs; an entry added without a
    // canceller is left alone.
    if (const auto discard = found->second.cancel) discard();
}

Address ProgramTable::address_of(std::string_view name) {
    if (!contains(name)) return Address::null;

    // Names are not erased from this map, and its nodes do not move, so the text stays in place
    // even when the program is removed. Asking again gives the same address.
    const auto [known, is_new] = procedure_names_.try_emplace(key_of(name));
    ProcedureName& procedure = known->second;
    if (is_new) {
        append(procedure.text, as_bytes(known->first));
        procedure.address = addresses_.add(procedure.text);
    }
    return procedure.address;
}

CallOutcome ProgramTable::call(Address procedure, std::initializer_list<Bytes> arguments) {
    return call(as_text(addresses_.resolve(procedure)), arguments);
}

}  // namespace qv
