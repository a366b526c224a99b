/*
 * Carries out the calls that work on the controls of the current object. The dispatcher at the end
 * picks a handler by function code, and the handler keeps the control table, the names, the
 * bindings to master fields and the use of fonts and colors in step. Handlers check kind, lock,
 * name and binding as far as they can before they change anything, because a refusal leaves by
 * exception and undoes nothing. Results go back through the call's control block and areas.
 */
#include "store/format/lock_rule.h"
#include "store/format/variable_block.h"
#include "store/functions/functions.h"
#include "store/model/references.h"

namespace qv::store {
namespace {

// Neither kind can be stored: free_slot would make the new slot count as removed, and any is the
// wildcard of walk.
ControlRecord checked_record(const Call& call) {
    const auto record = call.input<ControlRecord>();
    require(record.kind != ControlKind::any && record.kind != ControlKind::free_slot, FsiStatus::bad_kind);
    return record;
}

/// A container is bound to a group of master fields, any other control to a single field.
void check_binding(const Screenset& screenset, const ControlRecord& record) {
    // The binding holds the handle of a name record, not of a field, so the field that bears the
    // name has to be found first. 0 means unbound.
    if (record.bound_field == 0) return;
    require(screenset.names.is_live(record.bound_field), FsiStatus::no_name);
    const StoreHandle field = screenset.fields.bearer_of(record.bound_field);
    const auto wanted = record.kind == ControlKind::control_group ? FieldRecordType::group : FieldRecordType::field;
    require(field != 0 && screenset.fields[field].key.type == wanted, FsiStatus::wrong_kind);
}

FsiNameBlock name_block(const Screenset& screenset, const FsiName& name, SlotNumber slot) {
    return {name, NameKind::control, screenset.current.handle(), slot};
}

void check_new_control(const Screenset& screenset, const Call& call, const ControlRecord& record) {
    if (!call.name().blank()) screenset.names.check_free(call.name());
    check_binding(screenset, record);
}

void name_and_bind(Screenset& screenset, Call& call, SlotNumber number) {
    ControlSlot& slot = screenset.current.table()[number];
    // Answers with the slot number, by which the caller names the control from now on.
    call.block.handle = number;
    slot.lock = call.mode();
    // The name comes before the binding, because a binding refers to its control by the name
    // record. A blank name adds no record here.
    if (!call.name().blank()) slot.name = screenset.names.add(name_block(screenset, call.name(), number));
    bind_control(screenset, number, slot.record().bound_field);
}

FsiStatus add(Screenset& screenset, Call& call) {
    ControlTable& table = screenset.current.table();
    const ControlRecord record = checked_record(call);
    // Must come before the slot is added; a refusal afterwards would leave a control without its
    // name and binding.
    check_new_control(screenset, call, record);

    SlotNumber after = slot_of(call.handle());
    SlotNumber parent = slot_of(call.handle_2());
    if (after != 0) {
        // The new control joins the group of the one it follows, whatever parent the caller gave.
        parent = table[after].parent;
    } else if (parent != 0) {
        // With only a parent given, the control becomes its first member. In the chain 3, 1, 2, 5,
        // where container 5 holds 1 and 2, the run starts at 1, so a new slot 6 goes behind 3: 3,
        // 6, 1, 2, 5. If the run starts the chain, this yields 0, the front.
        after = table[table.start_of_run(parent)].previous;
    }
    const SlotNumber slot = table.add(record, after, parent);
    if (table[slot].has_font_and_colors()) screenset.fonts.add_use(record.font);
    name_and_bind(screenset, call, slot);
    return FsiStatus::ok;
}

/// The run goes back through the chain from `last` to `first`, and may hold only loose controls.
std::vector<SlotNumber> run_to_enclose(ControlTable& table, SlotNumber first, SlotNumber last) {
    require(first != 0 && last != 0, FsiStatus::not_movable);
    require(table.is_live(first) && table.is_live(last), FsiStatus::end);
    std::vector<SlotNumber> run;
    for (SlotNumber slot = last;; slot = table[slot].previous) {
        // Reaching 0 means that the chain ended without meeting `first`, so the two were given in
        // the wrong order.
        require(slot != 0 && table[slot].parent == 0 && !table[slot].is_container(), FsiStatus::not_movable);
        run.push_back(slot);
        if (slot == first) return run;
    }
}

FsiStatus add_container(Screenset& screenset, Call& call) {
    ControlTable& table = screenset.current.table();
    auto record = call.input<ControlRecord>();
    record.kind = ControlKind::control_group;
    check_new_control(screenset, call, record);

    const auto members = run_to_enclose(table, slot_of(call.handle_2()), slot_of(call.handle()));
    // The run was collected backwards, so its front is the last member. For the chain 4, 7, 2 it
    // is 2, 7, 4, and a container 8 makes the chain 4, 7, 2, 8, directly behind its members as the
    // table requires.
    const SlotNumber container = table.add(record, members.front(), 0);
    for (const SlotNumber member : members) table[member].parent = container;
    call.block.handle_2 = 0;
    name_and_bind(screenset, call, container);
    return FsiStatus::ok;
}

void take_name_away(Screenset& screenset, SlotNumber slot) {
    const StoreHandle name = screenset.current.name_of(slot);
    if (name == 0) return;

    // A binding refers to its control by the name record, which must therefore stay.
    if (screenset.names[name].first_dependency != 0 || screenset.current.table()[slot].record().bound_field != 0) {
        release_dependencies(screenset, name);
        screenset.names.rename(name, unnamed_record);
    } else {
        // Cleared before the record is deleted, so that the slot never points at a deleted name.
        screenset.current.table()[slot].name = 0;
        delete_name(screenset, name);
    }
}

FsiStatus update(Screenset& screenset, Call& call) {
    CurrentObject& current = screenset.current;
    const SlotNumber number = slot_of(call.handle());
    const ControlRecord record = checked_record(call);
    // A copy, because the font and the old binding are still needed after the slot has been
    // overwritten.
    const ControlRecord former = current.table()[number].record();
    const LockMode lock = lock_for_writing(current.table()[number].lock, call.mode());
    const bool rebinds = record.bound_field != former.bound_field;
    if (rebinds) check_binding(screenset, record);

    // The name is settled while the slot still holds the former record, since take_name_away looks
    // there for the old binding to decide whether the name record must stay.
    if (const FsiName name = call.name(); name.blank()) {
        take_name_away(screenset, number);
    } else {
        current.table()[number].name =
            screenset.names.give(current.name_of(number), name_block(screenset, name, number));
    }

    ControlSlot& slot = current.table()[number];
    // The kind may change with the record, so the test is made once for the old kind and once for
    // the new. A plain marker that becomes a kind with a font drops no use and adds one.
    if (slot.has_font_and_colors()) screenset.fonts.drop_use(former.font);
    slot.set_record(record);
    slot.lock = lock;
    if (slot.has_font_and_colors()) screenset.fonts.add_use(record.font);
    if (!rebinds) return FsiStatus::ok;

    // The old binding goes first. Its status is the answer, but the new binding is made even when
    // that status is not ok.
    const FsiStatus status = unbind_control(screenset, number, former.bound_field);
    bind_control(screenset, number, record.bound_field);
    return status;
}

/// A container at the very front of the chain is kept even when it is empty.
bool is_spent_container(ControlTable& table, SlotNumber slot) {
    // The test for a live slot must come first: it is false for 0, the parent of a loose control,
    // which the table would refuse as an index.
    return table.is_live(slot) && table[slot].is_container() && table[slot].previous != 0 &&
           table.start_of_run(slot) == slot;
}

FsiStatus erase(Screenset& screenset, Call& call) {
    ControlTable& table = screenset.current.table();
    const SlotNumber slot = slot_of(call.handle());
    lock_for_writing(table[slot].lock, call.mode());
    // Read now, because the slot is gone after the deletion.
    const SlotNumber parent = table[slot].parent;

    const FsiStatus status = delete_control(screenset, slot);
    // The last member takes its container along. In the chain 1, 3, 5, where container 5 holds
    // only 3, erasing 3 leaves 5 behind 1 without a run, so 5 goes too; in the chain 3, 5 it would
    // stay, being at the front.
    const FsiStatus parent_status =
        is_spent_container(table, parent) ? delete_control(screenset, parent) : FsiStatus::ok;
    return status != FsiStatus::ok ? status : parent_status;
}

FsiStatus move(ControlTable& table, Call& call) {
    lock_for_writing(table[slot_of(call.handle())].lock, call.mode());
    table.move(slot_of(call.handle()), slot_of(call.handle_2()));
    return FsiStatus::ok;
}

FsiStatus read(Screenset& screenset, Call& call, SlotNumber number) {
    const ControlSlot& slot = screenset.current.table()[number];
    lock_for_reading(slot.lock, call.mode());
    // Fetched before the record is written, so that a call with either area too short gets neither
    // answer.
    auto& name_area = call.output<FsiName>(Area::third);
    call.output<ControlRecord>() = slot.record();
    name_area = screenset.names.text_of(screenset.current.name_of(number));
    call.block.handle_2 = slot.parent.value();
    return FsiStatus::ok;
}

enum class Towards { first_slot, last_slot };

FsiStatus walk(Screenset& screenset, Call& call, Towards direction) {
    ControlTable& table = screenset.current.table();
    const bool backwards = direction == Towards::first_slot;
    // A walk starts from 0 at the end opposite to its direction, and comes back to 0 when it has
    // passed the last slot on its way.
    const auto step = [&](SlotNumber from) -> SlotNumber {
        if (from == 0) return backwards ? table.last() : table.first();
        return backwards ? table[from].previous : table[from].next;
    };

    // Taken before the search, because read puts the found record into the same area.
    const ControlKind wanted = call.input<BigEndian<ControlKind>>();
    SlotNumber slot = step(slot_of(call.handle()));
    while (slot != 0 && wanted != ControlKind::any && table[slot].kind != wanted) slot = step(slot);
    if (slot == 0) return FsiStatus::end;
    call.block.handle = slot;
    return read(screenset, call, slot);
}

FsiStatus put_data(Screenset& screenset, Call& call, ControlSlot& slot) {
    // The handle must be stored again: data that outgrows its block moves, and empty data gives 0.
    slot.data = write_data(screenset.contents.data, slot.data, call.data(), call.mode());
    return FsiStatus::ok;
}

FsiStatus push_or_pop(CurrentObject& current, Call& call, void (CurrentObject::*change)()) {
    (current.*change)();
    call.block.handle = current.handle();
    return FsiStatus::ok;
}

FsiStatus set_color(Screenset& screenset, Call& call, ControlSlot& slot, ColorRole role) {
    // Comes before the test of the kind, so a locked control is refused even if it has no colors
    // to set.
    const LockMode lock = lock_for_writing(slot.lock, call.mode());
    if (!slot.has_font_and_colors()) return FsiStatus::ok;
    ControlRecord record = slot.record();
    // Only the color for `role` is taken from the caller's record, though the area must hold a
    // whole one. The change is made in a copy, which then goes back into the slot.
    screenset.colors.replace(record.color(role), call.input<ControlRecord>().color(role));
    slot.set_record(record);
    slot.lock = lock;
    return FsiStatus::ok;
}

bool is_unsupported(FsiFunction function) {
    return function >= FsiFunction::ctl_first_unsupported && function <= FsiFunction::ctl_last_unsupported;
}

}  // namespace

FsiStatus control_function(Screenset& screenset, Call& call) {
    CurrentObject& current = screenset.current;
    ControlTable& table = current.table();
    const SlotNumber slot = slot_of(call.handle());
    switch (call.block.function) {
    case FsiFunction::ctl_add: return add(screenset, call);
    case FsiFunction::ctl_update:
    case FsiFunction::ctl_update_2: return update(screenset, call);
    case FsiFunction::ctl_delete: return erase(screenset, call);
    case FsiFunction::ctl_move: return move(table, call);
    case FsiFunction::ctl_add_container: return add_container(screenset, call);
    case FsiFunction::ctl_read: return read(screenset, call, slot);
    // This walk runs from the back of the chain, so it meets a container before its members: with
    // 5 holding 1 and 2, the chain 1, 2, 5 is answered as 5, 2, 1 and then the end.
    case FsiFunction::ctl_next: return walk(screenset, call, Towards::first_slot);
    case FsiFunction::ctl_next_2: return walk(screenset, call, Towards::last_slot);
    // Here and below, indexing the table refuses a slot that is not live before the handler runs.
    case FsiFunction::ctl_put_data: return put_data(screenset, call, table[slot]);
    case FsiFunction::ctl_drop_data: return detach(table[slot].data);
    case FsiFunction::ctl_get_data: return call.answer_with_block(screenset.contents.data, table[slot].data);
    case FsiFunction::ctl_release_deps: return release_dependencies_of(screenset, current.name_of(slot));
    case FsiFunction::ctl_list_deps: return list_dependencies_of(screenset, call, current.name_of(slot));
    case FsiFunction::ctl_push: return push_or_pop(current, call, &CurrentObject::push);
    case FsiFunction::ctl_pop: return push_or_pop(current, call, &CurrentObject::pop);
    case FsiFunction::ctl_set_color_1: return set_color(screenset, call, table[slot], ColorRole::foreground);
    case FsiFunction::ctl_set_color_2: return set_color(screenset, call, table[slot], ColorRole::background);
    // Codes within the unsupported range are told apart from codes that mean nothing here.
    default: return is_unsupported(call.block.function) ? FsiStatus::not_supported : FsiStatus::bad_function;
    }
}

}  // namespace qv::store
