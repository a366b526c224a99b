/*
 * Translates dependencies between the handles callers use and the names under which they are
 * stored, and takes names and controls apart when they go. Adding may give a control an unnamed
 * record, while removal only looks names up. Deleting a name first releases its dependencies,
 * which unbinds controls and runs the callback, and then clears the field or object that bore it.
 * Release and deletion can call each other, because a group field's control is deleted with its
 * binding. The code therefore checks again for what is still live after such steps.
 */
#include "store/model/references.h"

namespace qv::store {
namespace {

// Whether looking up a control's name may add one when it has none.
enum class Naming { as_it_is, create };

StoreHandle name_of_control(Screenset& screenset, StoreHandle object, SlotNumber slot, Naming naming) {
    CurrentObject& current = screenset.current;
    require(object == current.handle() || current.can_push(), FsiStatus::stack_full);
    const CurrentObject::Visit visit(current, object);

    StoreHandle name = current.name_of(slot);
    if (name == 0 && naming == Naming::create) {
        name = screenset.names.add({unnamed_record, NameKind::control, object, slot});
        current.table()[slot].name = name;
        current.store_back();
    }
    return name;
}

StoreHandle name_of_second(Screenset& screenset, const DbDpndRecord& key, Naming naming) {
    if (key.second == 0) return 0;
    switch (key.dependency_class) {
    case DependencyClass::field: return screenset.fields[key.second].name;
    case DependencyClass::object: return screenset.objects[key.second].name;
    case DependencyClass::name: require(screenset.names.is_live(key.second), FsiStatus::no_name); return key.second;
    // In the remaining classes `second` is a slot number in the window `first`, not a handle of
    // its own.
    default: return name_of_control(screenset, key.first, slot_of(key.second), naming);
    }
}

DbDpndRecord in_names(Screenset& screenset, DbDpndRecord key, Naming naming) {
    const StoreHandle first = key.first != 0 ? screenset.objects[key.first].name.value() : 0;
    key.second = name_of_second(screenset, key, naming);
    // Replaced last, because `name_of_second` needs the window's own handle to look up a control.
    key.first = first;
    return key;
}

/// A dependency can outlive the names in its key, whose records still say who bore them.
StoreHandle owner_of(const Screenset& screenset, StoreHandle name) {
    return name != 0 ? screenset.contents.names.at<NameRecord>(name).owner.value() : 0;
}

DbDpndRecord binding_of(const Screenset& screenset, SlotNumber slot) {
    return {DependencyClass::control_binding, DbDpndRecord::watches_field, screenset.current.handle(), slot};
}

/// A container has neither font nor colours, so whatever its record holds there was never counted.
void free_slot(Screenset& screenset, SlotNumber slot) {
    const ControlSlot& freed = screenset.current.table()[slot];
    // Copied before `remove`, since `freed` refers into the table and the use counts are dropped
    // from the record afterwards.
    const ControlRecord record = freed.record();
    const bool counted = freed.has_font_and_colors();
    screenset.current.table().remove(slot);
    if (!counted) return;
    screenset.fonts.drop_use(record.font);
    screenset.colors.drop_use(record.foreground);
    screenset.colors.drop_use(record.background);
}

void release_binding(Screenset& screenset, const DbDpndRecord& binding) {
    const StoreHandle object = screenset.objects.bearer_of(binding.first);
    if (object == 0) return;

    CurrentObject& current = screenset.current;
    if (object != current.handle()) current.store_back();
    const CurrentObject::Visit visit(current, object);
    // The owner of a control's name is its slot number. The slot may have gone to another control
    // since, so the name has to match as well.
    const SlotNumber slot = slot_of(owner_of(screenset, binding.second));
    if (!current.table().is_live(slot) || current.name_of(slot) != binding.second) return;

    ControlRecord record = current.table()[slot].record();
    record.bound_field = 0;
    current.table()[slot].set_record(record);
    if (record.kind == ControlKind::group_field) {
        free_slot(screenset, slot);
        // Left behind, the column's name would come to lead to whichever control takes its slot number.
        delete_name(screenset, binding.second);
    }
    current.store_back();
}

bool concerns_callback(DependencyClass kind) {
    // The classes from `field` to `control_binding`, both included, go without the callback.
    return kind < DependencyClass::field || kind > DependencyClass::control_binding;
}

}  // namespace

void add_dependency(Screenset& screenset, StoreHandle name, const DbDpndRecord& key) {
    screenset.dependencies.add(name, in_names(screenset, key, Naming::create));
}

FsiStatus remove_dependency(Screenset& screenset, StoreHandle name, const DbDpndRecord& key) {
    const DbDpndRecord stored = in_names(screenset, key, Naming::as_it_is);
    // A control without a name has no dependency; the key must not pass for that of its window.
    if (key.second != 0 && stored.second == 0) return FsiStatus::no_dependency;

    const StoreHandle found = screenset.dependencies.find(name, stored);
    if (found == 0) return FsiStatus::no_dependency;
    screenset.dependencies.erase(name, found);
    return FsiStatus::ok;
}

ByteBuffer list_dependencies(const Screenset& screenset, StoreHandle name) {
    ByteBuffer list;
    for (const StoreHandle dependency : screenset.dependencies.on(name)) {
        DbDpndRecord key = screenset.dependencies[dependency].key;
        key.first = owner_of(screenset, key.first);
        // For a control this gives its slot number. In the class `name` the handle of the name is
        // itself what the caller passed, so it stays.
        if (key.dependency_class != DependencyClass::name) key.second = owner_of(screenset, key.second);
        append_record(list, key);
    }
    return list;
}

void bind_control(Screenset& screenset, SlotNumber slot, StoreHandle field_name) {
    if (field_name != 0) add_dependency(screenset, field_name, binding_of(screenset, slot));
}

FsiStatus unbind_control(Screenset& screenset, SlotNumber slot, StoreHandle field_name) {
    if (field_name == 0) return FsiStatus::ok;
    if (!screenset.names.is_live(field_name)) return FsiStatus::no_dependency;
    return remove_dependency(screenset, field_name, binding_of(screenset, slot));
}

void release_dependencies(Screenset& screenset, StoreHandle name) {
    DependencyChains& dependencies = screenset.dependencies;
    for (const StoreHandle dependency : dependencies.on(name)) {
        // Releasing an earlier one may have deleted this one too.
        if (!dependencies.is_live(dependency)) continue;
        // A copy, because the release and the callback may delete or move the record.
        const DependencyRecord record = dependencies[dependency];
        if (record.key.dependency_class == DependencyClass::control_binding) release_binding(screenset, record.key);
        if (concerns_callback(record.key.dependency_class)) screenset.callback.name_released(name, record);
        if (dependencies.is_live(dependency)) dependencies.erase(name, dependency);
    }
}

void delete_name(Screenset& screenset, StoreHandle name) {
    if (name == 0) return;
    release_dependencies(screenset, name);
    // The callback may have deleted the name already, and `erase` refuses one that is not live.
    if (!screenset.names.is_live(name)) return;

    // The handle will be given out again, so nothing may be left that leads to it.
    for (const StoreHandle added : screenset.dependencies.on(name)) screenset.dependencies.erase(name, added);
    // The bearers are cleared while the name is live, since the chain of objects finds no bearer
    // for a dead one.
    if (const StoreHandle field = screenset.fields.bearer_of(name)) screenset.fields[field].name = 0;
    if (const StoreHandle object = screenset.objects.bearer_of(name)) {
        screenset.objects[object].name = 0;
        screenset.objects.orphan_children_of(name);
    }
    screenset.names.erase(name);
}

FsiStatus delete_control(Screenset& screenset, SlotNumber slot) {
    // The binding goes first: its key is made from the slot's name, which is gone once the slot is
    // free.
    const FsiStatus status = unbind_control(screenset, slot, screenset.current.table()[slot].record().bound_field);
    const StoreHandle name = screenset.current.name_of(slot);
    free_slot(screenset, slot);
    // Comes last, as it may run the callback, by which time the slot is already free.
    delete_name(screenset, name);
    return status;
}

}  // namespace qv::store
