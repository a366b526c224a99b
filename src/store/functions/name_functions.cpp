#include "store/functions/functions.h"
#include "store/model/references.h"

namespace qv::store {
namespace {

/// Runs `work` on the name that the call gives by handle or by text.
template <typename Work>
FsiStatus on_name(Screenset& screenset, Call& call, Work work) {
    if (call.handle() == 0 && !call.has(Area::third)) return FsiStatus::no_key;
    const StoreHandle name = call.handle() != 0 ? call.handle() : screenset.names.find(call.name());
    return screenset.names.is_live(name) ? work(screenset, call, name) : FsiStatus::no_name;
}

FsiStatus add_or_rename(NameTable& names, Call& call) {
    const auto block = call.input<FsiNameBlock>();
    if (call.handle() != 0 && !names.is_live(call.handle())) return FsiStatus::no_name;
    const StoreHandle found = names.find(block.name);
    if (found != 0 && found != call.handle()) return FsiStatus::duplicate_name;

    if (call.handle() != 0) {
        names.rename(call.handle(), block.name);
    } else {
        call.block.handle = names.add(block);
    }
    return FsiStatus::ok;
}

FsiStatus read(Screenset& screenset, Call& call, StoreHandle name) {
    const NameRecord& record = screenset.names[name];
    call.output<FsiNameBlock>() = {record.name, record.kind, record.second, record.owner};
    call.block.handle = name;
    return FsiStatus::ok;
}

FsiStatus read_next(Screenset& screenset, Call& call) {
    const StoreHandle next = screenset.names.after(call.handle());
    return next != 0 ? read(screenset, call, next) : FsiStatus::end;
}

FsiStatus erase(Screenset& screenset, Call&, StoreHandle name) {
    delete_name(screenset, name);
    return FsiStatus::ok;
}

FsiStatus add_dependent(Screenset& screenset, Call& call, StoreHandle name) {
    add_dependency(screenset, name, call.input<DbDpndRecord>());
    return FsiStatus::ok;
}

FsiStatus delete_dependent(Screenset& screenset, Call& call, StoreHandle name) {
    return remove_dependency(screenset, name, call.input<DbDpndRecord>());
}

FsiStatus release_dependents(Screenset& screenset, Call&, StoreHandle name) {
    return release_dependencies_of(screenset, name);
}

}  // namespace

FsiStatus release_dependencies_of(Screenset& screenset, StoreHandle name) {
    release_dependencies(screenset, name);
    return FsiStatus::ok;
}

FsiStatus list_dependencies_of(Screenset& screenset, Call& call, StoreHandle name) {
    return call.answer_with_list(list_dependencies(screenset, name), sizeof(DbDpndRecord));
}

FsiStatus name_function(Screenset& screenset, Call& call) {
    switch (call.block.function) {
    case FsiFunction::dpnd_add: return on_name(screenset, call, add_dependent);
    case FsiFunction::dpnd_delete: return on_name(screenset, call, delete_dependent);
    case FsiFunction::dpnd_release: return on_name(screenset, call, release_dependents);
    case FsiFunction::dpnd_list: return on_name(screenset, call, list_dependencies_of);
    case FsiFunction::name_add: return add_or_rename(screenset.names, call);
    case FsiFunction::name_find: return on_name(screenset, call, read);
    case FsiFunction::name_delete: return on_name(screenset, call, erase);
    case FsiFunction::name_next: return read_next(screenset, call);
    default: return FsiStatus::bad_function;
    }
}

}  // namespace qv::store
