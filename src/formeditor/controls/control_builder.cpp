/*
 * Keeps the stored control records and their windows in step as controls are added, built, rebuilt
 * and removed. A record's window number ties the two together, and none there means that the
 * window is still to be made. Building goes through making the window, which stores its number,
 * and then furnishing it, which ends with the colours. The kind of a control does the work on the
 * window itself, while the surface holds the table and the current selection.
 */
#include "formeditor/controls/control_builder.h"

namespace qv::formeditor {
namespace {

// Reference 0 leaves the window's colour as it is. So does a stored colour whose name the GUI
// doesn't know, which is no error.
FemStatus apply_color(Surface& surface, GuiHandle window, ColourRole role, ColorReference reference) {
    if (reference == 0U) return FemStatus::ok;
    const auto color = surface.store.color(static_cast<std::uint16_t>(reference));
    if (!color) return passed_on(color.error());
    if (const auto shown = surface.gui.colours.find(color->name)) surface.gui.colours.set(window, role, *shown);
    return FemStatus::ok;
}

}  // namespace

FemStatus apply_colors(Surface& surface, GuiHandle window, ColorReference foreground, ColorReference background) {
    FemStatus status = apply_color(surface, window, ColourRole::foreground, foreground);
    keep_first(status, apply_color(surface, window, ColourRole::background, background));
    return status;
}

Kind& ControlBuilder::kind_of(const ControlRecord& control) const {
    return is_group_box(control) ? *group_box_ : *kinds_.at(control.kind);
}

// The record goes in first and comes out again when the window can't be made, so a failure leaves
// neither behind. Furnishing is left to a separate call.
FemStatus ControlBuilder::add(Control& control, GuiHandle parent) {
    control.record.window = 0;
    if (const FemStatus status = surface_.controls.add(control); failed(status)) return status;
    FemStatus status = make_window(control, parent);
    if (window_of(control) == GuiHandle::none) keep_first(status, FemStatus::not_created);
    if (!failed(status)) return status;

    if (window_of(control) != GuiHandle::none) kind_of(control.record).destroy_window(control);
    surface_.controls.remove({control.slot});
    return status;
}

FemStatus ControlBuilder::furnish(const Control& control, GuiHandle parent) {
    // Read before the kind gets to work, because this is the table to open again afterwards.
    const StoreHandle window = surface_.controls.window();
    FemStatus status = keeping_table_open(kind_of(control.record).furnish(control, parent), window);
    keep_first(status,
               apply_colors(surface_, window_of(control), control.record.foreground, control.record.background));
    return status;
}

// Forgets the stored window numbers without destroying a window, so that the next step finds them
// all missing.
ControlBuilder::Built ControlBuilder::build_all(GuiHandle parent) {
    for (StoredControl& control : surface_.controls.all()) {
        if (window_of(control) == GuiHandle::none) continue;
        control.record.window = 0;
        surface_.controls.update(control);
    }
    return build_missing(parent);
}

ControlBuilder::Built ControlBuilder::build_missing(GuiHandle parent) {
    Built built;
    std::vector<Kind*> made;
    for (const StoredControl& stored : surface_.controls.all()) {
        if (!has_window(stored.record) || window_of(stored) != GuiHandle::none) continue;
        auto control = surface_.controls.with_data(stored);
        // A control that fails doesn't stop those after it.
        keep_first(built.status, control ? build(*control, parent) : control.error());
        if (!control || window_of(*control) == GuiHandle::none) continue;
        built.windows.push_back(window_of(*control));
        Kind* const kind = &kind_of(control->record);
        if (std::ranges::find(made, kind) == made.end()) made.push_back(kind);
    }
    // Told once per kind, after the last window: three controls of one kind and one of another
    // make two calls.
    for (Kind* const kind : made) kind->window_built();
    return built;
}

// `shown` still carries the old window's number once `control` has the new one, so they must be
// separate objects.
FemStatus ControlBuilder::rebuild(const StoredControl& shown, Control& control, GuiHandle parent) {
    surface_.marks.clear();
    surface_.current.undo = {};
    kind_of(shown.record).destroy_window(shown);
    const FemStatus status = build(control, parent);
    if (window_of(control) == GuiHandle::none) {
        surface_.current.drop_object();
    } else {
        surface_.current.replace(window_of(shown), window_of(control));
    }
    return status;
}

FemStatus ControlBuilder::remove(GuiHandle window) {
    const StoreHandle table = surface_.controls.window();
    auto control = surface_.controls.find(window);
    if (!control) return control.error();
    Kind& kind = kind_of(control->record);
    if (const FemStatus status = keeping_table_open(kind.delete_parts(*control), table); failed(status)) return status;

    // Looked up afresh, as the table has been opened again since the first lookup.
    control = surface_.controls.find(window);
    if (!control) return control.error();
    // The record goes before the window: if this fails, the window still stands.
    if (const FemStatus status = surface_.controls.remove({control->slot}); failed(status)) return status;
    surface_.current.undo = {};
    kind.destroy_window(*control);
    return FemStatus::ok;
}

FemStatus ControlBuilder::remove_all() {
    FemStatus status = FemStatus::ok;
    for (const StoredControl& control : surface_.controls.all()) {
        if (window_of(control) != GuiHandle::none) keep_first(status, remove(window_of(control)));
    }
    // Clears the records that had no window too, but only when each removal succeeded.
    return failed(status) ? status : surface_.controls.remove_all();
}

FemStatus ControlBuilder::build(Control& control, GuiHandle parent) {
    const FemStatus status = make_window(control, parent);
    return failed(status) || window_of(control) == GuiHandle::none ? status : furnish(control, parent);
}

FemStatus ControlBuilder::make_window(Control& control, GuiHandle parent) {
    Kind& kind = kind_of(control.record);
    if (kind.takes_font()) surface_.fonts.use(control.record.font);
    const auto window = kind.make_window(control, parent);
    // Stored on failure as well, so the record then says that it has no window.
    control.record.window = number_of(window.value_or(GuiHandle::none));
    FemStatus status = window.error();
    keep_first(status, surface_.controls.update(control));
    return status;
}

// `status` comes from work already done when this runs, so the table is reopened after it, even if
// it failed.
FemStatus ControlBuilder::keeping_table_open(FemStatus status, StoreHandle window) {
    keep_first(status, surface_.controls.open(window));
    return status;
}

}  // namespace qv::formeditor
