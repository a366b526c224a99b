/*
 * Turns a saved `DesktopLayout` into window places and the live windows back into a layout.
 * `restore` fits each saved rectangle to the present screen before a window or list gets it, and
 * `capture` reads the places back through the window client, the lists and the tool block. The
 * digits that the painter only carries along pass from `restore` to `capture` in two members, so a
 * `capture` without an earlier `restore` writes zeros for them.
 */
#include "painter/startup/desktop.h"

#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/selection.h"

namespace qv::painter {
namespace {

GuiRect rect_of(const SavedRectangle& saved) {
    return {saved.x, saved.y, saved.width, saved.height};
}

// A start off the screen becomes 0, not the nearest edge; one on it moves back until the whole
// length fits. With a screen of 1024, a length of 300 at 900 comes to 724. A length beyond the
// screen would give a negative start, which the outer `max` turns into 0.
int kept_on_screen(int start, int length, int screen_length) {
    if (start < 0 || start > screen_length) return 0;
    return std::max(0, std::min(start, screen_length - length));
}

/// The screen may be another one than last time, smaller or placed elsewhere: a window comes back whole on this one.
/// A window that keeps the size it is built with has none.
GuiRect on_screen(GuiRect bounds, GuiSize screen, const FrameMetrics& frame) {
    const int across = 2 * frame.border;
    const int down = frame.top + frame.border;
    // Saved sizes leave out the frame, so its borders come off the screen first: with a border of
    // 4, a screen of 1024 allows a width of 1016. Zero stays zero, and the floor of 1 keeps a cut
    // size from turning into that mark.
    if (bounds.width != 0) bounds.width = std::max(1, std::min(bounds.width, screen.width - across));
    if (bounds.height != 0) bounds.height = std::max(1, std::min(bounds.height, screen.height - down));
    // Needs the size already cut: an uncut width would push the window to 0 without making it fit.
    bounds.x = kept_on_screen(bounds.x, bounds.width + across, screen.width);
    bounds.y = kept_on_screen(bounds.y, bounds.height + down, screen.height);
    return bounds;
}

SavedRectangle on_screen(const SavedRectangle& saved, GuiSize screen, const FrameMetrics& frame) {
    const GuiRect bounds = on_screen(rect_of(saved), screen, frame);
    return {bounds.x, bounds.y, static_cast<std::uint16_t>(bounds.width), static_cast<std::uint16_t>(bounds.height)};
}

SavedWindowState state_of(WindowStyles style) {
    // Tested first, so a window that has both styles counts as minimised.
    if (style.has(WindowStyle::minimised)) return SavedWindowState::minimised;
    return style.has(WindowStyle::maximised) ? SavedWindowState::maximised : SavedWindowState::normal;
}

}  // namespace

void Desktop::restore(const DesktopLayout& layout, GuiSize screen) {
    if (layout.main_window) {
        main_window_digit_ = layout.main_window->shown;
        restore_main_window(*layout.main_window, screen);
    }
    if (layout.palette) palette_digit_ = layout.palette->state;
    // The lists are built afresh each time they open, with the frame of the painter's other windows.
    const FrameMetrics frame = gui_.windows.frame(document_.data[pnt::main_window]).value_or({});
    if (layout.object_list) {
        // For this list the state field holds its mode, not a window state; `capture` fills it the
        // same way.
        document_.data[pnt::object_list_mode] = layout.object_list->state;
        object_list_.restore(on_screen(layout.object_list->rectangle, screen, frame), layout.object_list->shown != 0);
    }
    if (layout.control_order) {
        // Its size is its own, not the one that is written.
        const SavedRectangle& place = layout.control_order->rectangle;
        control_order_.restore(on_screen(SavedRectangle{place.x, place.y}, screen, frame),
                               layout.control_order->shown != 0);
    }
}

void Desktop::reopen_lists() {
    object_list_.reopen();
    control_order_.reopen();
}

DesktopLayout Desktop::capture() {
    const WindowPlace object_list{object_list_.place(), document_.data[pnt::object_list_shown],
                                  document_.data[pnt::object_list_mode]};
    // The data block notes hiding, the layout showing, hence the negation. The state that
    // `place_of` derives from the style then gives way to the digit kept by `restore`.
    WindowPlace palette = place_of(document_.data[pnt::palette_window], !document_.data[pnt::palette_hidden]);
    palette.state = palette_digit_;
    return {.screenset = document_.file.name,
            .window = current_.window.name,
            .object = current_.handle == GuiHandle::none ? "" : current_.name,
            .desktop_mode = bool(document_.data[pnt::desktop_mode]),
            .tool_bar = bool(document_.data[pnt::tool_bar_shown]),
            .alignment_bar = bool(document_.data[pnt::alignment_bar_shown]),
            .main_window = place_of(document_.data[pnt::main_window], main_window_digit_),
            .palette = palette,
            .data_definition = editor_place(document_.tool.data_definition_layout,
                                            document_.tool.data_definition_window, editors_.data_definition_open),
            .dialog_definition = editor_place(document_.tool.dialog_definition_layout,
                                              document_.tool.dialog_definition_window, editors_.dialog_editor_open),
            .menu_definition = WindowPlace{document_.tool.menu_definition_layout},
            .object_list = object_list,
            .control_order = WindowPlace{control_order_.place(), document_.data[pnt::control_order_open]}};
}

void Desktop::restore_main_window(const WindowPlace& place, GuiSize screen) {
    const GuiHandle window = document_.data[pnt::main_window];
    const Lat2ObjectRecord now = gui_.windows.read(window).value_or({});
    const SavedWindowState state = place.saved_window().state;
    if (state == SavedWindowState::maximised) gui_.windows.set_style(window, now.style | WindowStyle::maximised);

    GuiRect bounds = rect_of(place.rectangle);
    // A maximised window has its style by now and needs no place. One that was minimised gets
    // neither style nor place, so it comes back as it was built.
    if (state != SavedWindowState::normal || bounds.width == 0 || bounds.height == 0) return;
    // In desktop mode the saved height is ignored and the present one kept; `on_screen` may still
    // cut it.
    if (document_.data[pnt::desktop_mode]) bounds.height = now.bounds.height;
    gui_.windows.place(window, on_screen(bounds, screen, gui_.windows.frame(window).value_or({})));
}

WindowPlace Desktop::place_of(GuiHandle window, std::uint16_t shown) {
    const Lat2ObjectRecord record = gui_.windows.read(window).value_or({});
    const Lat2Bounds& bounds = record.bounds;
    return {{bounds.x, bounds.y, bounds.width, bounds.height}, shown, number_of(state_of(record.style))};
}

WindowPlace Desktop::editor_place(const SavedWindow& saved, GuiHandle window, bool open) {
    // The rectangle comes from the tool block whether the editor is open or not. Only the state is
    // read from the live window, and a closed editor gets 0.
    WindowPlace place{saved.rectangle, open, open ? place_of(window, open).state : std::uint16_t{0}};
    if (place.saved_window().state == SavedWindowState::minimised) place.rectangle = {};
    return place;
}

}  // namespace qv::painter
