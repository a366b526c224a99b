/*
 * Carries out the caller's requests on single controls, leaving to a `Kind` whatever differs
 * between kinds. Requests that name a control look it up through `named_in`, while the others take
 * the selector's current control. Changes go to the store first and to the surface afterwards, and
 * the parameter block then receives the resulting window, record and name. Where several steps can
 * fail, later ones often still run and the first failure is returned, so that the caller's answer
 * matches what is shown.
 */
#include "formeditor/controls/control_functions.h"

namespace qv::formeditor {

// Drafts, names, stores and shows a control, in that order, so that giving up during the draft
// leaves nothing stored. Without a current window, the one in `block.parent` is entered first, and
// the parent is read only after that.
FemStatus ControlFunctions::create(Kind& kind, const Call& call) {
    FemParmBlock& block = call.block;
    if (surface_.current.window == GuiHandle::none) selector_.enter_window(block.parent, block);
    const GuiHandle parent = surface_.current.window;
    if (const FemStatus status = surface_.controls.open(surface_.current.record); failed(status)) return status;

    auto control = kind.draft(call);
    if (!control) return control.error();
    if (control->name.blank()) {
        const auto name = surface_.names.for_new(prefix_of(control->record), block);
        if (!name) return name.error();
        control->name = *name;
    }
    if (kind.takes_font()) control->record.font = surface_.fonts.for_new_control();

    // Statuses numbered above 400 and the three listed here reach the caller unchanged; any other
    // failure becomes `not_created`. A status of exactly 400 is therefore replaced.
    if (const FemStatus status = builder_.add(*control, parent); failed(status)) {
        // The person's giving up, and the object container's own failures, say more than that nothing was made.
        const bool own_status = status == FemStatus::damaged || status == FemStatus::bitmap_not_loaded ||
                                status == FemStatus::cancelled || number_of(status) > 400;
        return own_status ? status : FemStatus::not_created;
    }
    // What goes into a user control is for the caller to choose next.
    FemStatus status = is_user_control(control->record) ? FemStatus::ok : builder_.furnish(*control, parent);

    // The control exists by now even if furnishing it failed, so the caller is told its window and
    // record in either case.
    block.object = window_of(*control);
    block.record = control->slot;
    call.answer_name(control->name);
    keep_first(status, kind.describe(*control, call));
    kind.answer_changed(*control, call);
    return status;
}

FemStatus ControlFunctions::get(ControlKind kind, const Call& call) {
    const auto control = named_in(call.block, kind);
    if (!control) return control.error();
    call.answer_name(control->name);
    return builder_.kind_of(control->record).describe(*control, call);
}

// The window is entered only if the wanted control is not already the current one. The lookup
// comes first, so an unknown control leaves the selection alone.
FemStatus ControlFunctions::select(ControlKind kind, const Call& call) {
    const auto control = named_in(call.block, kind);
    if (!control) return control.error();
    if (call.block.object != surface_.current.object.control || !surface_.current.has_control()) {
        if (const FemStatus status = selector_.enter_window(call.block.parent, call.block); failed(status))
            return status;
    }
    return selector_.select_control(*control, call);
}

// Finds the control by its record handle instead of its window. A record without a window counts
// as not found, since there is nothing on the surface to select. The caller need not know the kind
// and learns it from `object_type`.
FemStatus ControlFunctions::select_by_record(const Call& call) {
    if (const FemStatus status = selector_.enter_window(call.block.parent, call.block); failed(status)) return status;
    const auto stored = surface_.store.control(call.block.record);
    if (!stored || window_of(*stored) == GuiHandle::none) return FemStatus::not_found;
    const auto control = surface_.controls.with_data(*stored);
    if (!control) return control.error();
    call.block.object_type = object_type_of(control->record);
    return selector_.select_control(*control, call);
}

// Keeps the control as it was in `before` while a second copy takes the changes, because a rebuild
// needs to know the old window. The record and data are stored before `amend_parts` runs, and the
// control is then read again so that what is shown includes anything that step changed.
FemStatus ControlFunctions::apply(ControlKind kind, const Call& call) {
    const auto before = selector_.current_control();
    if (!before) return before.error() == FemStatus::nothing_current ? FemStatus::not_found : before.error();
    // A request for a push button accepts every kind of button; for other requests the kinds must
    // be equal.
    const bool any_button = kind == ControlKind::push_button && is_button(before->record);
    if (before->record.kind != kind && !any_button) return FemStatus::not_found;

    Kind& handler = builder_.kind_of(before->record);
    Outcome<Control> control = *before;
    const auto showing = handler.amend(*control, call);
    if (!showing) return showing.error();
    control->name = call.block.name;
    call.drop_number_if_text_changed(control->record.text_number);
    if (const FemStatus status = surface_.controls.update_with_data(*control); failed(status)) return status;

    FemStatus status = handler.amend_parts(*control, call);
    control = selector_.current_control();
    if (!control) return control.error();
    // The surface is brought up to date even if amending the parts failed, since the main record
    // is already stored.
    keep_first(status, *showing == Showing::anew ? builder_.rebuild(*before, *control, surface_.current.window)
                                                 : handler.show_amended(*control));
    // A rebuild gives the control another window, so the caller's handle is replaced.
    call.block.object = window_of(*control);
    call.block.record = control->slot;
    call.answer_name(control->name);
    handler.answer_changed(*control, call);
    selector_.refresh();
    return status;
}

// Only the position changes. A control that cannot be moved, or a drag that is given up, is no
// failure and stores nothing.
FemStatus ControlFunctions::move() {
    auto control = selector_.current_control();
    if (!control) return control.error();
    Kind& kind = builder_.kind_of(control->record);
    if (!kind.is_movable(control->record)) return FemStatus::ok;

    GuiRect box = kind.box(*control);
    const auto position = surface_.tracker.move_on_grid(surface_.current.window, box,
                                                        {.offset = kind.offset(*control),
                                                         .inset = kind.inset(*control),
                                                         .height_correction = kind.height_correction(control->record)});
    if (!position) return FemStatus::ok;
    move_to(box, *position);
    return store_box(*control, box);
}

// Works on a second copy, `sized`, which is shown at its starting size before the person drags.
// `control` keeps the old box, so that giving up or failing to store can put the window back.
FemStatus ControlFunctions::size(const Call& call) {
    auto control = selector_.current_control();
    if (!control) return control.error();
    Kind& kind = builder_.kind_of(control->record);
    if (!kind.is_sizeable(control->record)) return FemStatus::ok;

    const GuiRect box = kind.box(*control);
    // Writes the size now shown into the record, which may hold another for a control that fits
    // its content. Restoring the window goes by the record and would otherwise use that other
    // size.
    kind.set_box(*control, box);
    Control sized = *control;
    // Must come before the new size is used, or the box would go on being read from the window.
    stop_fitting_content(sized.record);
    kind.set_box(sized, GuiRect::at(box.position(), kind.size_on_grid(box.size())));
    kind.show_box(sized);

    surface_.gui.windows.show(surface_.current.window);
    auto tracked = kind.track_size(sized, call.block.size_edges);
    // The tracked box is the window's, which lies `inset` to the right of the stored x. With a
    // stored x of 100 and an inset of 6, the window is at 106 and an unmoved left edge comes back
    // as 100.
    if (tracked) tracked->x -= kind.inset(sized);
    const FemStatus status = tracked ? store_box(sized, *tracked) : FemStatus::ok;
    if (!tracked || failed(status)) kind.show_box(*control);
    return status;
}

FemStatus ControlFunctions::remove() {
    const Current& current = surface_.current;
    if (!current.has_control()) return FemStatus::nothing_current;
    return selector_.delete_objects({current.object});
}

FemStatus ControlFunctions::get_data(const Call& call) {
    const auto control = selector_.current_control();
    if (!control) return control.error();
    call.second.write_bytes(control->data.encode());
    return FemStatus::ok;
}

// Fills in the correction for list boxes and horizontal scroll bars only. In every other case,
// even with nothing current, the field keeps the caller's value and the status is still ok.
FemStatus ControlFunctions::get_height_correction(const Call& call) {
    const auto control = selector_.current_control();
    if (!control || surface_.current.focus != Focus::object) return FemStatus::ok;
    const ControlRecord& record = control->record;
    if (record.kind == ControlKind::list_box || (record.kind == ControlKind::scroll_bar && !is_vertical(record))) {
        call.block.height_correction() = static_cast<std::int16_t>(builder_.kind_of(record).height_correction(record));
    }
    return FemStatus::ok;
}

// Uses the current window's table if the block names the current control, and otherwise the table
// of the window in `block.parent`. The table it opened stays open, which `get` and `select` build
// on. A control of another kind is reported as not found.
Outcome<Control> ControlFunctions::named_in(const FemParmBlock& block, ControlKind kind) {
    const Current& current = surface_.current;
    StoreHandle window = current.record;
    if (!current.has_control() || block.object != current.object.control) {
        const auto parent = surface_.windows.find(selector_.painted_window(block.parent));
        if (!parent) return parent.error();
        window = parent->handle;
    }
    if (failed(surface_.controls.open(window))) return FemStatus::not_found;
    const auto control = surface_.controls.find(block.object);
    if (!control || control->record.kind != kind) return FemStatus::not_found;
    return surface_.controls.with_data(*control);
}

// The selection is refreshed even after a failed placement, so that its marks follow whatever is
// shown.
FemStatus ControlFunctions::store_box(Control& control, GuiRect box) {
    const FemStatus status = selector_.objects().place(control, box);
    selector_.refresh();
    return status;
}

}  // namespace qv::formeditor
