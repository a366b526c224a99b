// Windows, and what can be done to an object of any kind.
#include "desktop/gui/families.h"
#include "desktop/gui/windows/painted_window.h"

namespace qv::desktop {
namespace {

// No handle_2 means a top-level window; one that is given must name an object that can hold
// others. This is checked before anything is made, so a refusal leaves block.handle as it was.
Lat2Status create_window(Gui& gui, Lat2ParmBlock& block, const Lat2ObjectRecord& record, Bytes title) {
    GuiObject* const parent = gui.objects.find(block.handle_2);
    if (block.handle_2 != GuiHandle::none && !(parent && parent->holds_objects())) return Lat2Status::no_such_object;
    block.handle = (new PaintedWindow(gui, parent, record, text_in(title, record.title_length)))->handle();
    return Lat2Status::ok;
}

// The style starts from the dialog border alone, so the frame is thick even without a title. The
// visible style is not set, so the dialog stays hidden until it is shown by a later call.
GuiObject* create_dialog(Gui& gui, const Lat2DialogRecord& dialog, Bytes title) {
    Lat2ObjectRecord record{dialog.bounds, WindowStyle::dialog_border};
    record.style.set(WindowStyle::title_bar, dialog.style.has(FrameDialogStyle::title_bar));
    record.style.set(WindowStyle::system_menu, dialog.style.has(FrameDialogStyle::system_menu));
    return new PaintedWindow(gui, nullptr, record, text_in(title, dialog.title_length));
}

void destroy_window(GuiObject& object) {
    object.destroy();
}

// Fills in the bounds, style, tag, virtual size and scroll position; title_length and name_length
// stay as they came. Objects other than scrolling painted windows report zeros for the last two.
void read_window(const GuiObject& object, Lat2ObjectRecord& record) {
    record.bounds = Lat2Bounds::of(object.bounds());
    record.style = object.window_style();
    record.tag = object.tag;

    const auto* const window = dynamic_cast<const PaintedWindow*>(&object);
    const bool scrolls = window && record.style.has(WindowStyle::scrolling);
    // The client is never smaller than the view, so this can be more than the virtual size that
    // the window was created with.
    const GuiSize whole = scrolls ? to_units(window->client().size()) : GuiSize{};
    // Scrolling moves the client up and left, so its negated position is the scroll position: a
    // client at (0, -32) is scrolled down by 32 pixels.
    const GuiPoint origin = scrolls ? to_units(-window->client().pos()) : GuiPoint{};
    record.virtual_width = static_cast<std::uint32_t>(whole.width);
    record.virtual_height = static_cast<std::uint32_t>(whole.height);
    record.scroll_x = static_cast<std::uint32_t>(origin.x);
    record.scroll_y = static_cast<std::uint32_t>(origin.y);
}

void parent_of(const GuiObject& object, Lat2ParmBlock& block) {
    block.handle_2 = object.parent_handle();
}

void read_tag(const GuiObject& object, Lat2ParmBlock& block, Lat2ObjectRecord& record) {
    read_window(object, record);
    parent_of(object, block);
}

/// The record may be another window's, so only the tag is taken from it. It comes back describing this one.
void write_tag(GuiObject& object, Lat2ObjectRecord& record) {
    object.tag = record.tag;
    read_window(object, record);
}

void place_window(GuiObject& object, const Lat2ObjectRecord& record) {
    // Placing comes before scrolling because it sets the view size, and with it the range of the
    // bars. A bar clamps its value to its range, so a value set first could be cut to the old one.
    object.place(record.bounds.rect());
    if (!object.window_style().has(WindowStyle::scrolling)) return;
    object.scroll_bar(Qt::Horizontal)->setValue(to_pixels(static_cast<int>(record.scroll_x)));
    object.scroll_bar(Qt::Vertical)->setValue(to_pixels(static_cast<int>(record.scroll_y)));
}

// Only the position is taken from the record; its size is ignored.
void move_window(GuiObject& object, const Lat2ObjectRecord& record) {
    object.place(GuiRect::at(record.bounds.rect().position(), object.bounds().size()));
}

void size_window(GuiObject& object, Lat2ObjectRecord& record) {
    object.place(GuiRect::at(object.bounds().position(), record.bounds.rect().size()));
    // The caller gets back its own position with the size that the object now reports, which need
    // not be the size asked for.
    record.bounds = Lat2Bounds::of(GuiRect::at(record.bounds.rect().position(), object.bounds().size()));
}

// Goes through activate(), so a painted window with a thick frame also becomes the active one and
// takes that emphasis from the window that had it. reveal_window() only shows the widget.
void show_window(GuiObject& object) {
    object.activate();
}

void reveal_window(GuiObject& object) {
    object.widget().show();
}

void hide_window(GuiObject& object) {
    object.widget().hide();
}

void show_marks(GuiObject& object) {
    object.set_marked(true);
}

void hide_marks(GuiObject& object) {
    object.set_marked(false);
}

/// Every created object is inert and clips what is inside it from the start, so only the handle is checked.
void confirm_object(const GuiObject&) {}

void set_title(GuiObject& object, const Lat2ObjectRecord& record, Bytes title) {
    object.set_text(text_in(title, record.title_length));
}

// Replaces the whole style, so flags missing from the record are lost. For a painted window the
// visible flag shows or hides nothing here, and window_style() reports it from the widget.
void set_style(GuiObject& object, const Lat2ObjectRecord& record) {
    object.set_window_style(record.style);
}

Lat2Status set_window_icon(PaintedWindow& window, const Lat2ObjectRecord& record, Bytes name) {
    const QIcon icon = window.gui().resources.icon(bytes_in(name, record.name_length));
    // Set before the result is checked, so a name without an icon removes the one that the window
    // had and returns unavailable.
    window.frame().set_icon(icon);
    return icon.isNull() ? Lat2Status::unavailable : Lat2Status::ok;
}

// Without a handle, or for an object that is no painted window, the answer is that of a titled
// window, 4 by 28 pixels before conversion to units. A handle that finds nothing is an error.
Lat2Status frame_metrics(Gui& gui, const Lat2ParmBlock& block, Lat2PointRecord& record) {
    const GuiObject* const object = gui.objects.find(block.handle);
    if (!object && block.handle != GuiHandle::none) return Lat2Status::no_such_object;

    // The painter's own windows and the workspace are asked as models for windows that do not exist yet.
    QMargins border = WindowFrame::border_of(WindowStyle::title_bar);
    if (const auto* const window = dynamic_cast<const PaintedWindow*>(object)) {
        const WindowFrame& frame = window->frame();
        // The border() of a managed frame holds only its tool bars, so its style is measured
        // instead. For other windows border() also counts the menu bar and the tool bars in the
        // height.
        border = frame.managed() ? WindowFrame::border_of(frame.window_style()) : frame.border();
    }
    record.x = to_units(border.left());
    record.y = to_units(border.top());
    return Lat2Status::ok;
}

void read_dialog_border(Lat2PairRecord& border) {
    const int width = to_units(WindowFrame::border_of(WindowStyle::dialog_border).left());
    border = {width, width};
}

/// Stored windows are laid out for the frames as they are.
Lat2Status set_dialog_border(const Lat2PairRecord&) {
    return Lat2Status::unavailable;
}

/// In units, so that a window at a fraction of a pixel maps a point there and back exactly.
GuiPoint origin_on_screen(const GuiObject* object) {
    if (!object) return {};
    const GuiObject* const parent = object->parent_object();
    // Ends the climb: a top-level or adopted object asks Qt for its place on the screen, in whole
    // pixels.
    if (!parent || object->ownership() == Ownership::adopted) return to_units(object->client().mapToGlobal(QPoint()));

    const GuiPoint outer = origin_on_screen(parent);
    const GuiPoint inner = to_units(object->client().mapTo(&object->widget(), QPoint()));
    const GuiRect outline = object->outline();
    // The parent's client origin, the place of this object in it, and the place of the client
    // inside its own widget: (100, 200), (10, 20) and (4, 28) make (114, 248). As scrolling moves
    // the client, the last part takes that in too.
    return {outer.x + outline.x + inner.x, outer.y + outline.y + inner.y};
}

Lat2Status map_point(Gui& gui, const Lat2ParmBlock& block, Lat2PointRecord& point) {
    // Both handles are checked before the point is touched. A handle of none stands for the
    // screen, whose origin is zero.
    for (const GuiHandle handle : {block.handle, block.handle_2}) {
        if (handle != GuiHandle::none && !gui.objects.find(handle)) return Lat2Status::no_such_object;
    }
    const GuiPoint from = origin_on_screen(gui.objects.find(block.handle));
    const GuiPoint to = origin_on_screen(gui.objects.find(block.handle_2));
    // Through the screen and back: from a client at (100, 200) to one at (30, 50), the point (5,
    // 5) becomes (75, 155).
    point.x = within_reach(point.x) + from.x - to.x;
    point.y = within_reach(point.y) + from.y - to.y;
    return Lat2Status::ok;
}

}  // namespace

// Ties each function code to its handler. Codes that need the same work share one: destroy_window
// serves five kinds of object, and move_window serves bitmaps as well.
void add_window_functions(FunctionTable& table) {
    table.add(Lat2Function::create_window, create_window);
    table.add(Lat2Function::create_dialog, create_dialog);
    table.add(Lat2Function::destroy_window, destroy_window);
    table.add(Lat2Function::destroy_dialog, destroy_window);
    table.add(Lat2Function::destroy_control, destroy_window);
    table.add(Lat2Function::destroy_bitmap, destroy_window);
    table.add(Lat2Function::destroy_icon, destroy_window);
    table.add(Lat2Function::read_window, read_window);
    table.add(Lat2Function::parent_of, parent_of);
    table.add(Lat2Function::read_tag, read_tag);
    table.add(Lat2Function::write_tag, write_tag);
    table.add(Lat2Function::place_window, place_window);
    table.add(Lat2Function::move_window, move_window);
    table.add(Lat2Function::move_bitmap, move_window);
    table.add(Lat2Function::size_window, size_window);
    table.add(Lat2Function::show_window, show_window);
    table.add(Lat2Function::show_dialog, show_window);
    table.add(Lat2Function::reveal_window, reveal_window);
    table.add(Lat2Function::hide_window, hide_window);
    table.add(Lat2Function::show_marks, show_marks);
    table.add(Lat2Function::hide_marks, hide_marks);
    table.add(Lat2Function::prepare_for_design, confirm_object);
    table.add(Lat2Function::clip_children, confirm_object);
    table.add(Lat2Function::set_title, set_title);
    table.add(Lat2Function::set_style, set_style);
    table.add(Lat2Function::set_window_icon, set_window_icon);
    table.add(Lat2Function::frame_metrics, frame_metrics);
    table.add(Lat2Function::read_dialog_border, read_dialog_border);
    table.add(Lat2Function::set_dialog_border, set_dialog_border);
    table.add(Lat2Function::map_point, map_point);
}

}  // namespace qv::desktop
