/*
 * Creates, reads, arranges and decorates windows and other objects, and edits and pops up menus. A
 * call that changes one thing sends a record with just that field filled in, mostly through
 * `send_record`. `place_window` takes the whole record, so `place` and `scroll_to` read the object
 * first and send back what they do not change. Calls that need two handles, such as `map_point`
 * and those of `GuiMenus`, go through `exchange`.
 */
#include "platform/clients/gui_windows.h"

namespace qv {
namespace {

// The record is taken by value, so a caller can write just the fields it needs in braces, and the
// others go out at their defaults. That suits functions that deal with one property; for
// `place_window` the caller must pass a complete record.
Lat2Status send_record(GuiCaller& gui, Lat2Function function, GuiHandle object, Lat2ObjectRecord record,
                       Bytes text = {}) {
    return gui.call(function, object, bytes_of(record), text);
}

}  // namespace

GuiResult<GuiHandle> GuiWindows::create(GuiHandle parent, Lat2ObjectRecord record, std::string_view title) {
    GuiText text(title);
    // This replaces whatever length the caller's record had, so that it always agrees with
    // `title`.
    record.title_length = text.length();
    return gui_.create(Lat2Function::create_window, parent, bytes_of(record), text);
}

GuiResult<GuiHandle> GuiWindows::create_dialog(const GuiRect& bounds, std::string_view title) {
    GuiText text(title);
    Lat2DialogRecord record{
        Lat2Bounds::of(bounds), {FrameDialogStyle::modeless, FrameDialogStyle::title_bar}, text.length()};
    return gui_.create(Lat2Function::create_dialog, GuiHandle::none, bytes_of(record), text);
}

Lat2Status GuiWindows::destroy(GuiHandle object) {
    return gui_.call(Lat2Function::destroy_window, object);
}

GuiResult<Lat2ObjectRecord> GuiWindows::read(GuiHandle object) {
    return gui_.query<Lat2ObjectRecord>(Lat2Function::read_window, object);
}

GuiResult<WindowTag> GuiWindows::tag(GuiHandle object) {
    const auto record = gui_.query<Lat2ObjectRecord>(Lat2Function::read_tag, object);
    if (!record) return record.error();
    return record->tag;
}

Lat2Status GuiWindows::set_tag(GuiHandle object, const WindowTag& tag) {
    return send_record(gui_, Lat2Function::write_tag, object, {.tag = tag});
}

GuiResult<GuiHandle> GuiWindows::parent(GuiHandle object) {
    // The parent comes back in the block's second handle and not in a record, hence `exchange` and
    // the look at the block itself.
    const Lat2ParmBlock block = gui_.exchange(Lat2Function::parent_of, object, GuiHandle::none);
    if (block.status != Lat2Status::ok) return block.status.value();
    return block.handle_2.value();
}

Lat2Status GuiWindows::move(GuiHandle object, GuiPoint position) {
    // The size is left empty, as this call is about the position. `resize` does the reverse and
    // leaves the position at its default.
    return send_record(gui_, Lat2Function::move_window, object, {Lat2Bounds::of(GuiRect::at(position, {}))});
}

Lat2Status GuiWindows::resize(GuiHandle object, GuiSize size) {
    return send_record(gui_, Lat2Function::size_window, object, {Lat2Bounds::of(GuiRect::at({}, size))});
}

Lat2Status GuiWindows::place(GuiHandle object, const GuiRect& bounds) {
    // Style, tag, virtual size and scroll position go back as they were read. With a fresh record
    // they would go out at their defaults, and the window could lose its scroll position. If
    // reading fails, nothing is sent.
    auto record = read(object);
    if (!record) return record.error();
    record->bounds = Lat2Bounds::of(bounds);
    return send_record(gui_, Lat2Function::place_window, object, *record);
}

Lat2Status GuiWindows::scroll_to(GuiHandle window, GuiPoint position) {
    auto record = read(window);
    if (!record) return record.error();
    // A negative position becomes 0 before the cast to unsigned, which would turn -5 into
    // 4294967291. So (-5, 40) scrolls to (0, 40). There is no upper limit here.
    record->scroll_x = static_cast<std::uint32_t>(std::max(position.x, 0));
    record->scroll_y = static_cast<std::uint32_t>(std::max(position.y, 0));
    // The bounds in the record are those just read, so the window is sent its present place.
    return send_record(gui_, Lat2Function::place_window, window, *record);
}

Lat2Status GuiWindows::show(GuiHandle object) {
    return gui_.call(Lat2Function::show_window, object);
}

Lat2Status GuiWindows::reveal(GuiHandle object) {
    return gui_.call(Lat2Function::reveal_window, object);
}

Lat2Status GuiWindows::hide(GuiHandle object) {
    return gui_.call(Lat2Function::hide_window, object);
}

Lat2Status GuiWindows::mark(GuiHandle object, bool on) {
    return gui_.call(on ? Lat2Function::show_marks : Lat2Function::hide_marks, object);
}

Lat2Status GuiWindows::prepare_for_design(GuiHandle object) {
    return gui_.call(Lat2Function::prepare_for_design, object);
}

Lat2Status GuiWindows::set_title(GuiHandle object, std::string_view title) {
    GuiText text(title);
    return send_record(gui_, Lat2Function::set_title, object, {.title_length = text.length()}, text);
}

Lat2Status GuiWindows::set_style(GuiHandle window, WindowStyles style) {
    return send_record(gui_, Lat2Function::set_style, window, {.style = style});
}

Lat2Status GuiWindows::set_icon(GuiHandle window, std::string_view icon_name) {
    GuiText text(icon_name);
    // An icon's name is measured in `name_length`, while `set_title` uses `title_length` for its
    // text. The length must be in the field that belongs to the function.
    return send_record(gui_, Lat2Function::set_window_icon, window, {.name_length = text.length()}, text);
}

GuiResult<FrameMetrics> GuiWindows::frame(GuiHandle window) {
    const auto record = gui_.query<Lat2PointRecord>(Lat2Function::frame_metrics, window);
    if (!record) return record.error();
    // x carries the border and y the top. With a border of 4 and a top of 24, an outer size of 200
    // by 150 leaves a client area of 192 by 122.
    return FrameMetrics{record->x, record->y};
}

GuiResult<GuiPoint> GuiWindows::map_point(GuiPoint point, GuiHandle from, GuiHandle to) {
    Lat2PointRecord record{point.x, point.y};
    // The order of the handles gives the direction, and exchanging them maps the other way. The
    // point is replaced in the record.
    const Lat2Status status = gui_.exchange(Lat2Function::map_point, from, to, bytes_of(record)).status;
    if (status != Lat2Status::ok) return status;
    return GuiPoint{record.x, record.y};
}

Lat2Status GuiMenus::add(GuiHandle window, std::uint16_t parent, std::uint16_t id, std::string_view label,
                         NativeFlags<GuiMenuFlag> flags) {
    return send(Lat2Function::add_menu_item, window, {parent, id, flags}, label);
}

Lat2Status GuiMenus::set(GuiHandle window, std::uint16_t parent, std::uint16_t id, std::string_view label) {
    // The record names no flags, so an item that this call adds has the same default as `add`
    // without flags.
    return send(Lat2Function::set_menu_item, window, {parent, id}, label);
}

Lat2Status GuiMenus::remove(GuiHandle window, std::uint16_t id) {
    // Just the id is sent, without a parent, so an id must be unique among all the menus of a
    // window.
    return send(Lat2Function::remove_menu_item, window, {.id = id}, {});
}

Lat2Status GuiMenus::pop_up(GuiHandle menu, GuiHandle window, GuiPoint position) {
    Lat2PopUpRecord record{position.x, position.y};
    // The menu is the first handle and the window the second. `send` also puts the window second,
    // with none before it.
    return gui_.exchange(Lat2Function::pop_up_menu, menu, window, bytes_of(record)).status;
}

Lat2Status GuiMenus::send(Lat2Function function, GuiHandle window, Lat2MenuItemRecord item, std::string_view label) {
    GuiText text(label);
    // The length is set here for every caller, which is why they leave it out of their records.
    // `remove` passes an empty label and so sends 0.
    item.text_length = text.length();
    return gui_.exchange(function, GuiHandle::none, window, bytes_of(item), text).status;
}

}  // namespace qv
