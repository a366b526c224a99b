#include "store/format/lock_rule.h"
#include "store/format/variable_block.h"
#include "store/functions/functions.h"
#include "store/model/references.h"

namespace qv::store {
namespace {

FsiStatus add(Screenset& screenset, Call& call) {
    const FsiName name = call.name();
    screenset.names.check_free(name);
    ObjectRecord record{.state = ObjectState::changed};
    record.set_block(call.input<FsiObjectBlock>());
    if (call.handle_2() != 0) record.parent_name = screenset.objects[call.handle_2()].name;

    const StoreHandle object = screenset.objects.insert(record);
    screenset.objects[object].name = screenset.names.add({.name = name, .kind = NameKind::object, .owner = object});
    call.block.handle = object;
    return FsiStatus::ok;
}

FsiStatus delete_all_controls(Screenset& screenset) {
    FsiStatus status = FsiStatus::ok;
    while (const SlotNumber slot = screenset.current.table().first()) {
        if (const FsiStatus outcome = delete_control(screenset, slot); outcome != FsiStatus::ok) status = outcome;
    }
    screenset.current.table() = {};
    return status;
}

FsiStatus clear_controls(Screenset& screenset, Call& call) {
    if (screenset.current.handle() == 0) return FsiStatus::ok;
    call.block.handle = screenset.current.handle();
    return delete_all_controls(screenset);
}

FsiStatus delete_controls_of(Screenset& screenset, StoreHandle object) {
    CurrentObject& current = screenset.current;
    // The callback may have to mend the dialog of a control that is in no stored table yet.
    if (object != current.handle()) current.store_back();
    const CurrentObject::Visit visit(current, object);
    try {
        return delete_all_controls(screenset);
    } catch (const Refusal&) {
        // The object stays, and must not keep the controls whose names have gone.
        current.store_back();
        throw;
    }
}

FsiStatus erase(Screenset& screenset, Call& call) {
    const StoreHandle object = call.handle();
    lock_for_writing(screenset.objects[object].lock, call.mode());
    FsiStatus status = delete_controls_of(screenset, object);
    if (screenset.current.handle() == object) screenset.current.deselect();

    const ObjectRecord record = screenset.objects[object];
    for (const StoreHandle blob : {record.title, record.blob}) {
        if (blob != 0 && !may_write(screenset.contents.blobs.at<BlockPrefix>(blob).lock, call.mode())) {
            status = FsiStatus::locked;
        }
    }
    screenset.colors.drop_use(record.block().foreground);
    screenset.colors.drop_use(record.block().background);
    screenset.objects.remove(object) = {.fixed = record.fixed, .state = ObjectState::deleted};
    screenset.objects.orphan_children_of(record.name);
    delete_name(screenset, record.name);
    return status;
}

FsiStatus update(Screenset& screenset, Call& call) {
    ObjectRecord& record = screenset.objects[call.handle()];
    const LockMode lock = lock_for_writing(record.lock, call.mode());
    const auto block = call.input<FsiObjectBlock>();
    record.name =
        screenset.names.give(record.name, {.name = call.name(), .kind = NameKind::object, .owner = call.handle()});
    record.set_block(block);
    record.lock = lock;
    record.state = ObjectState::changed;
    return FsiStatus::ok;
}

FsiStatus read(Screenset& screenset, Call& call, StoreHandle object) {
    if (object == 0) return FsiStatus::no_object;
    const ObjectRecord& record = screenset.objects[object];
    call.block.handle = object;
    lock_for_reading(record.lock, call.mode());

    auto& block_area = call.output<FsiObjectBlock>();
    auto& name_area = call.output<FsiName>(Area::third);
    FsiObjectBlock block = record.block();
    if (record.title != 0) {
        call.block.heap = HeapId::none;
        block.title_length = call.deliver(screenset.contents.blobs, record.title, Area::fourth, call.mode());
    }
    block_area = block;
    name_area = screenset.names.text_of(record.name);
    call.block.handle_2 = screenset.objects.parent_of(object);
    return FsiStatus::ok;
}

FsiStatus list(Screenset& screenset, Call& call) {
    if (call.block.heap == HeapId::none) return FsiStatus::no_heap;
    ByteBuffer entries;
    for (const StoreHandle object : screenset.objects.handles()) {
        append_record(entries, ObjectListEntry{screenset.names.text_of(screenset.objects[object].name), object});
    }
    return call.answer_with_list(entries, sizeof(ObjectListEntry));
}

using Attachment = RecordHandle ObjectRecord::*;
using Writer = StoreHandle (*)(RecordHeap&, StoreHandle, ConstBytes, LockMode);

FsiStatus put(Screenset& screenset, Call& call, Attachment attachment, Writer write, RecordHeap& heap,
              ConstBytes data) {
    const StoreHandle former = screenset.objects[call.handle()].*attachment;
    const StoreHandle written = write(heap, former, data, call.mode());
    // The write may have moved the record's own heap.
    ObjectRecord& record = screenset.objects[call.handle()];
    record.*attachment = written;
    if (written != former || attachment == &ObjectRecord::title) record.state = ObjectState::changed;
    return FsiStatus::ok;
}

FsiStatus put_blob(Screenset& screenset, Call& call, Attachment attachment, ConstBytes data) {
    return put(screenset, call, attachment, write_blob, screenset.contents.blobs, data);
}

FsiStatus put_title(Screenset& screenset, Call& call) {
    const std::uint16_t length = call.input<decltype(FsiObjectBlock::title_length)>();
    return put_blob(screenset, call, &ObjectRecord::title, call.data(Area::third, length));
}

FsiStatus get_data(Call& call, RecordHeap& heap, StoreHandle block, Area area = Area::second) {
    call.block.data_length = 0;
    return call.answer_with_block(heap, block, area);
}

FsiStatus get_if_present(Call& call, RecordHeap& heap, StoreHandle block, Area area = Area::second) {
    const FsiStatus status = get_data(call, heap, block, area);
    return status == FsiStatus::no_data ? FsiStatus::ok : status;
}

bool was_deleted(const Screenset& screenset, StoreHandle object) {
    const RecordHeap& heap = screenset.contents.objects;
    return !heap.is_live(object) && heap.holds(object, sizeof(ObjectRecord)) &&
           heap.at<ObjectRecord>(object).state == ObjectState::deleted;
}

FsiStatus select(Screenset& screenset, Call& call) {
    if (was_deleted(screenset, call.handle())) return FsiStatus::end;
    lock_for_reading(screenset.current.lock_of(call.handle()), call.mode());
    screenset.current.select(call.handle());
    return FsiStatus::ok;
}

FsiStatus store_controls(Screenset& screenset, Call& call) {
    CurrentObject& current = screenset.current;
    if (current.handle() == 0) return FsiStatus::ok;
    if (was_deleted(screenset, current.handle())) return FsiStatus::end;
    const LockMode lock = lock_for_writing(current.lock_of(current.handle()), call.mode());
    // The interrupted function still counts on its slot numbers.
    if (screenset.callback.is_running()) return FsiStatus::ok;
    current.squeeze();
    current.store_back(lock);
    return FsiStatus::ok;
}

FsiStatus set_parent(Screenset& screenset, Call& call) {
    ObjectChain& objects = screenset.objects;
    ObjectRecord& record = objects[call.handle()];
    if (call.handle_2() == 0 && call.name().blank()) return detach(record.parent_name);

    const StoreHandle name =
        call.handle_2() != 0 ? objects[call.handle_2()].name.value() : screenset.names.find(call.name());
    if (name == 0) return FsiStatus::no_name;
    const StoreHandle parent = objects.bearer_of(name);
    if (parent == 0 || objects.is_within(parent, call.handle())) return FsiStatus::not_group;
    record.parent_name = name;
    return FsiStatus::ok;
}

FsiStatus get_name(Screenset& screenset, Call& call) {
    call.block.handle_2 = screenset.objects[call.handle()].name;
    return FsiStatus::ok;
}

FsiStatus set_color(Screenset& screenset, Call& call, ColorRole role) {
    ObjectRecord& record = screenset.objects[call.handle()];
    const std::uint32_t color = call.input<FsiObjectBlock>().color(role);
    record.lock = lock_for_writing(record.lock, call.mode());
    FsiObjectBlock block = record.block();
    screenset.colors.replace(block.color(role), color);
    record.set_block(block);
    record.state = ObjectState::changed;
    return FsiStatus::ok;
}

}  // namespace

FsiStatus object_function(Screenset& screenset, Call& call) {
    Contents& heaps = screenset.contents;
    ObjectChain& objects = screenset.objects;
    const StoreHandle object = call.handle();
    switch (call.block.function) {
    case FsiFunction::obj_add: return add(screenset, call);
    case FsiFunction::obj_delete: return erase(screenset, call);
    case FsiFunction::obj_first_unsupported:
    case FsiFunction::obj_last_unsupported: return FsiStatus::not_supported;
    case FsiFunction::obj_clear_controls: return clear_controls(screenset, call);
    case FsiFunction::obj_update: return update(screenset, call);
    case FsiFunction::obj_read: return read(screenset, call, object);
    case FsiFunction::obj_next: return read(screenset, call, objects.after(object));
    case FsiFunction::obj_prev: return read(screenset, call, objects[object].previous);
    case FsiFunction::obj_put_data:
        return put(screenset, call, &ObjectRecord::data, write_data, heaps.data, call.data());
    case FsiFunction::obj_get_data: return get_data(call, heaps.data, objects[object].data);
    case FsiFunction::obj_drop_data: return detach(objects[object].data);
    case FsiFunction::obj_list: return list(screenset, call);
    case FsiFunction::obj_get_extra: return get_if_present(call, heaps.objects, objects[object].extra, Area::fourth);
    case FsiFunction::obj_put_extra:
        return put(screenset, call, &ObjectRecord::extra, write_block, heaps.objects, call.data(Area::fourth));
    case FsiFunction::obj_select: return select(screenset, call);
    case FsiFunction::obj_store: return store_controls(screenset, call);
    case FsiFunction::obj_put_blob: return put_blob(screenset, call, &ObjectRecord::blob, call.data());
    case FsiFunction::obj_get_blob: return get_if_present(call, heaps.blobs, objects[object].blob);
    case FsiFunction::obj_drop_blob: return put_blob(screenset, call, &ObjectRecord::blob, {});
    case FsiFunction::obj_set_parent: return set_parent(screenset, call);
    case FsiFunction::obj_put_blob_2: return put_title(screenset, call);
    case FsiFunction::obj_release_deps: return release_dependencies_of(screenset, objects[object].name);
    case FsiFunction::obj_list_deps: return list_dependencies_of(screenset, call, objects[object].name);
    case FsiFunction::obj_get_name: return get_name(screenset, call);
    case FsiFunction::obj_set_color_1: return set_color(screenset, call, ColorRole::foreground);
    case FsiFunction::obj_set_color_2: return set_color(screenset, call, ColorRole::background);
    default: return FsiStatus::bad_function;
    }
}

}  // namespace qv::store
