/*
 * Supplies the behaviour that kinds of control share unless they override it, mainly the way
 * between a control's record and its window. Boxes are read from the record, with the size taken
 * from the window for a control that fits its content, and written back through `set_box`. Going
 * the other way, `show_box` places the window by the record alone, so a new box must be set before
 * it is shown.
 */
#include "formeditor/controls/kind.h"

namespace qv::formeditor {

GuiRect Kind::box(const Control& control) const {
    const GuiRect stored = stored_box(control);
    if (!fits_content(control.record) || window_of(control) == GuiHandle::none) return stored;
    // If the window cannot be read, the stored size serves instead.
    const auto shown = surface_.gui.windows.read(window_of(control));
    return shown ? GuiRect::at(stored.position(), shown->bounds.rect().size()) : stored;
}

GuiRect Kind::stored_box(const Control& control) const {
    const ControlRecord& record = control.record;
    return GuiRect::at(on_surface({record.x, record.y}), {record.width, record.height});
}

void Kind::set_box(Control& control, GuiRect box) const {
    control.record.x = stored_coordinate(box.x);
    control.record.y = stored_coordinate(box.y);
    control.record.width = to_word(box.width);
    control.record.height = to_word(box.height);
}

FemStatus Kind::show_box(const Control& control) {
    surface_.gui.windows.place(window_of(control), bounds_for(control).rect());
    return FemStatus::ok;
}

int Kind::offset(const Control& control) const {
    return surface_.gui.controls.base_line(window_of(control)).value_or(0);
}

std::optional<GuiRect> Kind::track_size(const Control& control, std::uint16_t edges) {
    return surface_.tracker.size_object(window_of(control), edges, least_size());
}

// With a cell of 16 by 32, the least size is 32 by 32.
GuiSize Kind::least_size() const {
    const GuiSize cell = surface_.grid.cell();
    return {2 * cell.width, cell.height};
}

Control Kind::drafted(ControlKind kind, ControlStyles style, GuiRect where) const {
    Control control;
    control.record.kind = kind;
    control.record.style = style.bits();
    set_box(control, where);
    return control;
}

Outcome<GuiHandle> Kind::adopted(const GuiResult<GuiHandle>& window) const {
    if (!window) return FemStatus::not_created;
    surface_.marks.adopt_control(*window);
    return *window;
}

// Starts from the stored box, not from `box`, which could hand a window its own present size back.
Lat2Bounds Kind::bounds_for(const Control& control) const {
    GuiRect box = stored_box(control);
    box.x += inset(control);
    return Lat2Bounds::of(box);
}

// Kept bits are added, never cleared: with kept bits 8, a stored style of 9 and a caller's style
// of 2, the result is 10.
std::uint32_t Kind::style_keeping(std::uint32_t kept_bits, const Control& control, ControlStyles callers_style) {
    return callers_style.bits() | (control.record.style & kept_bits);
}

}  // namespace qv::formeditor
