/*
 * Starts the form editor, keeps its answers in the data block, and lets them decide how the
 * workspace is sized and scrolled. Where coordinates count in characters, the Scroller does the
 * scrolling; otherwise the workspace window does it by itself. In desktop mode that window is
 * hidden, and fitting it is left out. start() has to run before the other methods, which need the
 * editor's workspace and the modes noted there.
 */
#include "painter/workspace/workspace.h"

#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/product.h"

namespace qv::painter {

void Workspace::start(bool window_extensions, std::uint16_t field_size) {
    // Goes before set_up(), which hands the special menu to the form editor.
    clients_.screens.run(procedure::make_special_menu, ControlCode::build_menu);
    const InitialisationArea started = clients_.editor.start(set_up(window_extensions, field_size));
    clients_.screens[pnt::notebooks_available] = started.notebook_test == NotebookTest::available;
    clients_.screens[pnt::ole_available] = started.ole;
    clients_.screens[pnt::scrolled_workspace] = started.mode == CoordinateMode::characters;

    // Goes before the scroller is attached, because it puts the cell size into the data block, and
    // that becomes the scroll unit.
    read_grid();
    if (clients_.screens[pnt::scrolled_workspace]) {
        const GuiSize cell{static_cast<int>(clients_.screens[pnt::cell_width]),
                           static_cast<int>(clients_.screens[pnt::cell_height])};
        scroller_.attach(clients_.screens[pnt::main_window], clients_.editor.workspace(),
                         {started.workspace_width, started.workspace_height}, cell);
    }
    if (clients_.screens[pnt::desktop_mode]) place_windows();
    apply_scaling();
    clients_.editor.set_name_prefixes(options_.name_prefixes);
}

void Workspace::clear() {
    clients_.editor.close_all_windows();
    // The Scroller keeps its own position, so moving the window directly would leave that and the
    // scroll bars behind.
    if (clients_.screens[pnt::scrolled_workspace]) return scroller_.scroll_to_origin();
    clients_.gui.windows.scroll_to(clients_.editor.workspace(), {});
}

void Workspace::read_grid() {
    const GridArea grid = clients_.editor.grid();
    clients_.screens[pnt::cell_width] = grid.cell_width.value();
    clients_.screens[pnt::cell_height] = grid.cell_height.value();

    // Snapping divides by the grid, whatever a file says.
    const auto step = [](std::uint16_t stored) { return static_cast<std::uint16_t>(std::max(stored % 100, 1)); };
    // Only the last two digits count, and 0 becomes 1: a stored 8 or 108 gives 8, and 200 gives 1.
    // The data block and the form editor get the same values.
    clients_.screens[pnt::grid_x] = step(grid.x);
    clients_.screens[pnt::grid_y] = step(grid.y);
    clients_.editor.set_grid(step(grid.x), step(grid.y));
}

void Workspace::apply_scaling() {
    clients_.editor.set_size_permissions(clients_.screens[pnt::scaling]);
}

void Workspace::main_window_changed(const WindowDetail& change) {
    const bool minimised = change.state == WindowState::minimised;
    // On the desktop the painted windows stand beside the main window and have to be hidden
    // separately when it is minimised.
    const bool hide = minimised && clients_.screens[pnt::desktop_mode];
    // Acts only on a change: the first minimising hides the windows, a second such event does
    // nothing, and restoring shows them once.
    if (std::exchange(hidden_with_main_window_, hide) != hide) {
        hide ? clients_.editor.hide_all_windows() : clients_.editor.show_all_windows();
    }
    // The size of a minimised window says nothing about the room for the workspace.
    if (!minimised) fit({change.x_or_width, change.y_or_height});
}

void Workspace::scroll(const Lat2EventRecord& request) {
    if (clients_.screens[pnt::scrolled_workspace]) scroller_.scroll(request.notification, request.position);
}

GuiPoint Workspace::visible_origin() {
    if (clients_.screens[pnt::desktop_mode]) return {};
    if (clients_.screens[pnt::scrolled_workspace]) return scroller_.origin();
    // A workspace that cannot be read counts as an empty record.
    const Lat2ObjectRecord window = clients_.gui.windows.read(clients_.editor.workspace()).value_or({});
    return {static_cast<int>(window.scroll_x), static_cast<int>(window.scroll_y)};
}

void Workspace::switch_desktop_mode() {
    // The option must already have its new value, since the placing and the fitting both read it.
    place_windows();
    // Matters on the way back from the desktop: sizes that came in meanwhile were passed over, so
    // the workspace takes the present one.
    fit(area_size());

    // Every window has been made anew, so the handles of what was current are dead.
    const CurrentObject was = std::exchange(selection_.current, {});
    const bool on_surface = was.window.handle != GuiHandle::none;
    // A message box is found again by name and record, without a window on the surface.
    if (was.kind == ObjectKind::message_box) return selection_.windows.select_message_box(was.name, was.record);
    // The record outlives the rebuilding, so the window is looked up by it; if it cannot be shown,
    // nothing stays selected.
    if (!on_surface || !selection_.windows.show(was.window.record)) selection_.windows.clear();
}

EditorSetUp Workspace::set_up(bool window_extensions, std::uint16_t field_size) {
    const auto sample = [&](ObjectKind kind) {
        const Text<40> text = options_.default_text(kind);
        return SampleText{text, static_cast<std::uint16_t>(text.view().size())};
    };
    // Notebooks are asked for under Windows and OS/2, OLE under Windows only. What is really
    // available comes back from the editor's start.
    return {.instance = clients_.screens.instance(),
            .area = clients_.screens[pnt::workspace_area],
            .area_size = area_size(),
            .dialog_reference = clients_.screens[pnt::palette_window],
            .verb_menu = clients_.screens[pnt::special_menu],
            .samples = {sample(ObjectKind::push_button), sample(ObjectKind::radio_button),
                        sample(ObjectKind::check_box), sample(ObjectKind::text)},
            .sample_character = options_.auto_resize_character,
            .sample_length = static_cast<std::uint8_t>(field_size),
            .notebooks = system_.is_windows() || system_.is_os2(),
            .ole = system_.is_windows(),
            .window_extensions = window_extensions};
}

GuiSize Workspace::area_size() {
    return clients_.gui.windows.read(clients_.screens[pnt::workspace_area]).value_or({}).bounds.rect().size();
}

void Workspace::fit(GuiSize size) {
    if (clients_.screens[pnt::desktop_mode] || size.width <= 0 || size.height <= 0) return;
    // The window keeps its size here; only the page of the scroll bars follows the main window.
    if (clients_.screens[pnt::scrolled_workspace]) return scroller_.set_visible_size(size);
    clients_.gui.windows.resize(clients_.editor.workspace(), size);
}

void Workspace::place_windows() {
    const bool on_desktop = clients_.screens[pnt::desktop_mode];
    on_desktop ? clients_.gui.windows.hide(clients_.editor.workspace())
               : clients_.gui.windows.show(clients_.editor.workspace());
    // Rebuilding gives the painted windows new handles, so a caller must not go on using those
    // from before.
    clients_.editor.check(clients_.editor.rebuild_windows(on_desktop));
}

}  // namespace qv::painter
