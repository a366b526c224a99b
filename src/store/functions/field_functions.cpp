#include "store/format/lock_rule.h"
#include "store/format/variable_block.h"
#include "store/functions/field_placement.h"
#include "store/functions/functions.h"
#include "store/model/references.h"

namespace qv::store {
namespace {

StoreHandle insert_named(Screenset& screenset, Call& call, const FsiFieldKey& key, const Place& place) {
    const FsiName name = call.name();
    const StoreHandle field =
        screenset.fields.insert({.key = key, .lock = call.mode(), .parent = place.parent}, place.before);
    screenset.fields[field].name = screenset.names.add({.name = name, .kind = NameKind::field, .owner = field});
    call.block.handle = field;
    return field;
}

FsiStatus add_field(Screenset& screenset, Call& call) {
    const Place place = place_for(screenset.fields, call.handle(), call.handle_2());
    screenset.names.check_free(call.name());
    insert_named(screenset, call, FsiFieldKey::of(call.input<FsiFieldKey>().field()), place);
    return FsiStatus::ok;
}

FsiStatus add_data_record(Screenset& screenset, Call& call) {
    const Place place = place_for(screenset.fields, call.handle(), call.handle_2());
    const FieldRecord record{.key = {FieldRecordType::data_only},
                             .lock = call.mode(),
                             .data = write_data(screenset.contents.data, 0, call.data(), call.mode()),
                             .parent = call.handle_2()};
    call.block.handle = screenset.fields.insert(record, place.before);
    return FsiStatus::ok;
}

FsiStatus add_group(Screenset& screenset, Call& call) {
    FieldTree& fields = screenset.fields;
    screenset.names.check_free(call.name());
    const std::uint16_t repeats = call.input<FsiFieldKey>().group().repeats;
    if (repeats == 0) return FsiStatus::no_number;

    const bool encloses = call.handle() != 0 && call.handle_2() != 0;
    const Place place = place_for(fields, call.handle(), encloses ? 0 : call.handle_2());
    const auto members = encloses ? records_to_enclose(fields, call.handle(), call.handle_2()) : FieldTree::Records{};
    const unsigned level = fields.level_of(place.parent) + 1;
    if (level > FieldRecord::deepest_level) return FsiStatus::too_deep;

    const auto key = FsiFieldKey::of(GroupDefinition{repeats, static_cast<std::uint8_t>(level)});
    fields.set_parent(members, insert_named(screenset, call, key, place));
    return FsiStatus::ok;
}

void redefine(Screenset& screenset, Call& call, FieldRecord& record) {
    const auto key = call.input<FsiFieldKey>();
    if (const FsiName name = call.name(); !name.blank()) {
        record.name =
            screenset.names.give(record.name, {.name = name, .kind = NameKind::field, .owner = call.handle()});
    }
    if (record.key.type == FieldRecordType::field) record.key = FsiFieldKey::of(key.field());
    if (record.key.type == FieldRecordType::group) {
        record.key = FsiFieldKey::of(GroupDefinition{key.group().repeats, record.key.group().level});
    }
}

void report_change(Screenset& screenset, StoreHandle name, FsiFieldKey former_key) {
    const DependencyChains& dependencies = screenset.dependencies;
    for (const StoreHandle dependency : dependencies.on(name)) {
        if (dependencies.is_live(dependency) && dependencies[dependency].key.sub == DbDpndRecord::watches_field) {
            screenset.callback.field_changed(name, bytes_of(former_key));
        }
    }
}

FsiStatus update(Screenset& screenset, Call& call) {
    FieldRecord& record = screenset.fields[call.handle()];
    const LockMode lock = lock_for_writing(record.lock, call.mode());
    check_parent(screenset.fields, call.handle(), call.handle_2());

    const FsiFieldKey former_key = record.key;
    if (record.is_data_only()) {
        record.data = write_data(screenset.contents.data, record.data, call.data(), LockMode::none);
    } else {
        redefine(screenset, call, record);
    }
    record.lock = lock;
    screenset.fields.set_parent({call.handle()}, call.handle_2());
    if (record.name != 0) report_change(screenset, record.name, former_key);
    return FsiStatus::ok;
}

FsiStatus read(Screenset& screenset, Call& call) {
    if (const auto deleted = screenset.fields.deleted_type(call.handle())) {
        call.output<FsiFieldKey>().type = *deleted;
        return FsiStatus::end;
    }
    FieldRecord& record = screenset.fields[call.handle()];
    const LockMode lock = lock_for_reading(record.lock, call.mode());
    auto& key = call.output<FsiFieldKey>();
    key.type = record.key.type;
    call.block.handle_2 = record.parent;

    switch (record.key.type) {
    case FieldRecordType::field: key = record.key; break;
    case FieldRecordType::group: key = FsiFieldKey::of(GroupDefinition{record.key.group().repeats}); break;
    case FieldRecordType::data_only:
        call.block.data_length =
            record.data != 0 ? call.deliver(screenset.contents.data, record.data, Area::third, LockMode::none) : 0;
        break;
    default: return FsiStatus::end;
    }
    if (!record.is_data_only()) call.output<FsiName>(Area::third) = screenset.names.text_of(record.name);
    if (lock != LockMode::none) record.lock = lock;
    return FsiStatus::ok;
}

FsiStatus read_next(Screenset& screenset, Call& call) {
    const StoreHandle next = screenset.fields.after(call.handle());
    if (next == 0) return FsiStatus::end;
    call.block.handle = next;
    return read(screenset, call);
}

FsiStatus erase(Screenset& screenset, Call& call) {
    const FieldRecord record = screenset.fields[call.handle()];
    lock_for_writing(record.lock, call.mode());
    // The callback may refuse to let the name go: that refusal comes before the record leaves the chain, so that a
    // field and its name always go together or stay together.
    if (record.name != 0) release_dependencies(screenset, record.name);
    const StoreHandle name = screenset.fields[call.handle()].name;
    screenset.fields.erase(call.handle());
    delete_name(screenset, name);
    return FsiStatus::ok;
}

FsiStatus put_data(Screenset& screenset, Call& call) {
    FieldRecord& record = screenset.fields[call.handle()];
    const LockMode lock = lock_for_writing(record.lock, call.mode());
    record.data = write_data(screenset.contents.data, record.data, call.data(), call.mode());
    record.lock = lock;
    return FsiStatus::ok;
}

}  // namespace

FsiStatus field_function(Screenset& screenset, Call& call) {
    FieldTree& fields = screenset.fields;
    const StoreHandle field = call.handle();
    switch (call.block.function) {
    case FsiFunction::field_add: return add_field(screenset, call);
    case FsiFunction::field_add_group: return add_group(screenset, call);
    case FsiFunction::field_add_data: return add_data_record(screenset, call);
    case FsiFunction::field_update:
    case FsiFunction::field_update_2:
    case FsiFunction::field_update_3: return update(screenset, call);
    case FsiFunction::field_read: return read(screenset, call);
    case FsiFunction::field_next: return read_next(screenset, call);
    case FsiFunction::field_delete: return erase(screenset, call);
    case FsiFunction::field_nop: return FsiStatus::ok;
    case FsiFunction::field_put_data: return put_data(screenset, call);
    case FsiFunction::field_get_data: return call.answer_with_block(screenset.contents.data, fields[field].data);
    case FsiFunction::field_drop_data: return detach(fields[field].data);
    case FsiFunction::field_release_deps: return release_dependencies_of(screenset, fields[field].name);
    case FsiFunction::field_list_deps: return list_dependencies_of(screenset, call, fields[field].name);
    case FsiFunction::field_move_up: return take_in_previous(fields, call.handle_2());
    case FsiFunction::field_indent: return take_in_next(fields, call.handle_2());
    case FsiFunction::field_outdent: return let_go_of_last(fields, call.handle_2());
    case FsiFunction::field_move_down: return change_places_with_next(fields, call.handle_2());
    default: return FsiStatus::bad_function;
    }
}

}  // namespace qv::store
