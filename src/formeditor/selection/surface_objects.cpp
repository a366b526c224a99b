/*
 * Turns controls and texts into one form, Placement, and passes each change on to the control's
 * kind and table or to the window's text list. Reading, moving and sizing work on the tables that
 * are open at the time, so open() or all_in() has to come first, while remove() opens the current
 * window itself. A changed control goes from its record to the store and then to the screen.
 */
#include "formeditor/selection/surface_objects.h"

#include <climits>

namespace qv::formeditor {

// Visible boxes {-5, 10, 20, 10} and {30, 5, 10, 10} give {0, 5, 40, 15}: the left edge is held at
// 0, while the right edge is the larger of 15 and 40.
GuiRect bounds_of(const std::vector<Placement>& placements) {
    if (placements.empty()) return {};
    GuiPoint from{INT_MAX, INT_MAX};
    GuiPoint to;
    for (const Placement& placement : placements) {
        const GuiRect box = placement.visible();
        from = {std::min(from.x, std::max(box.x, 0)), std::min(from.y, std::max(box.y, 0))};
        to = {std::max(to.x, box.right()), std::max(to.y, box.bottom())};
    }
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

FemStatus SurfaceObjects::open() {
    // A damaged text list must not put the window's controls out of reach.
    texts_.open(surface_.current.record);
    return surface_.controls.open(surface_.current.record);
}

// Keeps the order asked for but may return fewer entries, so match a result by its object and not
// by its index.
std::vector<Placement> SurfaceObjects::placements(const std::vector<SurfaceObject>& objects) {
    std::vector<Placement> found;
    const std::vector<StoredControl> controls = surface_.controls.all();
    for (const SurfaceObject& object : objects) {
        if (object.is_text()) {
            if (object.text < texts_.count()) found.push_back(of_text(object.text));
        } else if (const auto stored = std::ranges::find(controls, object.control, window_of);
                   stored != controls.end()) {
            if (const auto control = surface_.controls.with_data(*stored)) found.push_back(of_control(*control));
        }
    }
    return found;
}

std::optional<SurfaceObject> SurfaceObjects::with_window(GuiHandle window) const {
    if (surface_.controls.find(window)) return SurfaceObject::of_control(window);
    const auto text = texts_.with_window(window);
    return text ? std::optional(SurfaceObject::of_text(*text)) : std::nullopt;
}

std::vector<Placement> SurfaceObjects::all_in(StoreHandle window) {
    if (failed(surface_.controls.open(window))) return {};
    texts_.open(window);
    std::vector<SurfaceObject> objects;
    for (const StoredControl& control : surface_.controls.all()) {
        // A control without a real window could not be told from another such control, because the
        // window is what identifies it.
        if (window_of(control) != GuiHandle::none) objects.push_back(SurfaceObject::of_control(window_of(control)));
    }
    for (std::size_t i = 0; i < texts_.count(); ++i) {
        // An emptied text keeps its place in the list but has nothing to show.
        if (!texts_[i].text.empty()) objects.push_back(SurfaceObject::of_text(i));
    }
    return placements(objects);
}

FemStatus SurfaceObjects::move(const SurfaceObject& object, GuiPoint position) {
    if (object.is_text()) {
        if (object.text >= texts_.count()) return FemStatus::not_found;
        TextItem item = texts_[object.text];
        move_text(item, position);
        return texts_.replace(object.text, item);
    }
    auto control = surface_.controls.load(object.control);
    if (!control) return control.error();
    const Kind& kind = builder_.kind_of(control->record);
    // Reported as ok, so that one fixed control does not make the move of a whole group fail.
    if (!kind.is_movable(control->record)) return FemStatus::ok;
    return place(*control, GuiRect::at(position, kind.box(*control).size()));
}

FemStatus SurfaceObjects::resize(const SurfaceObject& object, GuiRect box, bool fitting_content) {
    auto control = surface_.controls.load(object.control);
    // A control that cannot be loaded also goes to move(), which then returns the error from
    // loading it.
    if (!control || !builder_.kind_of(control->record).is_sizeable(control->record))
        return move(object, box.position());
    stop_fitting_content(control->record);
    // Set after stop_fitting_content(), so that the call cannot undo a fit that was asked for.
    if (fitting_content) control->record.style = control->record.style | control_style::fits_content;
    return place(*control, box);
}

// The store is updated before the screen, so a refused update leaves the control where it was
// shown. The caller's record has the new box by then.
FemStatus SurfaceObjects::place(Control& control, GuiRect box) {
    Kind& kind = builder_.kind_of(control.record);
    kind.set_box(control, box);
    if (const FemStatus status = surface_.controls.update(control); failed(status)) return status;
    return kind.show_box(control);
}

FemStatus SurfaceObjects::remove(const SurfaceObject& object) {
    if (const FemStatus status = open(); failed(status)) return status;
    if (!object.is_text()) return builder_.remove(object.control);
    return object.text < texts_.count() ? texts_.remove(object.text) : FemStatus::not_found;
}

Placement SurfaceObjects::of_control(const Control& control) {
    const Kind& kind = builder_.kind_of(control.record);
    return {.object = SurfaceObject::of_control(window_of(control)),
            .window = window_of(control),
            .box = kind.box(control),
            .offset = kind.offset(control),
            .stacking_height = kind.stacking_height(control),
            .sizeable = kind.is_sizeable(control.record) && !kind.follows_content_size(control.record),
            .font = control.record.font,
            .control = control};
}

// A text's position is on its baseline, so the ascent serves as the offset: y 100 with ascent 12
// has its visible top at 88. The control stays empty and sizeable stays false.
Placement SurfaceObjects::of_text(std::size_t index) {
    const WindowTexts::Extent extent = texts_.measure(index);
    return {.object = SurfaceObject::of_text(index),
            .window = texts_.window_of(index),
            .box = extent.box,
            .offset = extent.ascent,
            .stacking_height = extent.box.height,
            .font = texts_[index].header.font_index};
}

}  // namespace qv::formeditor
