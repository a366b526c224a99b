#include "painter/workspace/workspace.h"

#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/product.h"

namespace qv::painter {

void Workspace::start(bool window_extensions, std::uint16_t field_size) {
    screens_.run(procedure::make_special_menu, ControlCode::build_menu);
    const InitialisationArea started = editor_.start(set_up(window_extensions, field_size));
    screens_[pnt::notebooks_available] = started.notebook_test == NotebookTest::available;
    screens_[pnt::ole_available] = started.ole;
    screens_[pnt::scrolled_workspace] = started.mode == CoordinateMode::characters;

    read_grid();
    if (screens_[pnt::scrolled_workspace]) {
        const GuiSize cell{static_cast<int>(screens_[pnt::cell_width]), static_cast<int>(screens_[pnt::cell_height])};
        scroller_.attach(screens_[pnt::main_window], editor_.workspace(),
                         {started.workspace_width, started.workspace_height}, cell);
    }
    if (screens_[pnt::desktop_mode]) place_windows();
    apply_scaling();
    editor_.set_name_prefixes(options_.name_prefixes);
}

void Workspace::clear() {
    editor_.call(FemFunction::close_all_windows);
    if (screens_[pnt::scrolled_workspace]) return scroller_.scroll_to_origin();
    gui_.windows.scroll_to(editor_.workspace(), {});
}

void Workspace::read_grid() {
    const GridArea grid = editor_.grid();
    screens_[pnt::cell_width] = grid.cell_width.value();
    screens_[pnt::cell_height] = grid.cell_height.value();

    // Snapping divides by the grid, whatever a file says.
    const auto step = [](std::uint16_t stored) { return static_cast<std::uint16_t>(std::max(stored % 100, 1)); };
    screens_[pnt::grid_x] = step(grid.x);
    screens_[pnt::grid_y] = step(grid.y);
    editor_.set_grid(step(grid.x), step(grid.y));
}

void Workspace::apply_scaling() {
    editor_.set_size_permissions(screens_[pnt::scaling]);
}

void Workspace::main_window_changed(const WindowDetail& change) {
    const bool minimised = change.state == WindowState::minimised;
    const bool hide = minimised && screens_[pnt::desktop_mode];
    if (std::exchange(hidden_with_main_window_, hide) != hide) {
        editor_.call(hide ? FemFunction::hide_all_windows : FemFunction::show_all_windows);
    }
    if (!minimised) fit({change.x_or_width, change.y_or_height});
}

void Workspace::scroll(const Lat2EventRecord& request) {
    if (screens_[pnt::scrolled_workspace]) scroller_.scroll(request.notification, request.position);
}

GuiPoint Workspace::visible_origin() {
    if (screens_[pnt::desktop_mode]) return {};
    if (screens_[pnt::scrolled_workspace]) return scroller_.origin();
    const Lat2ObjectRecord window = gui_.windows.read(editor_.workspace()).value_or({});
    return {static_cast<int>(window.scroll_x), static_cast<int>(window.scroll_y)};
}

void Workspace::switch_desktop_mode() {
    place_windows();
    fit(area_size());

    // Every window has been made anew, so the handles of what was current are dead.
    const CurrentObject was = std::exchange(current_, {});
    const bool on_surface = was.window.handle != GuiHandle::none;
    if (was.kind == ObjectKind::message_box) return windows_.select_message_box(was.name, was.record);
    if (!on_surface || !windows_.show(was.window.record)) windows_.clear();
}

EditorSetUp Workspace::set_up(bool window_extensions, std::uint16_t field_size) {
    const auto sample = [&](ObjectKind kind) {
        const Text<40> text = options_.default_text(kind);
        return SampleText{text, static_cast<std::uint16_t>(text.view().size())};
    };
    return {.instance = screens_.instance(),
            .area = screens_[pnt::workspace_area],
            .area_size = area_size(),
            .dialog_reference = screens_[pnt::palette_window],
            .verb_menu = screens_[pnt::special_menu],
            .samples = {sample(ObjectKind::push_button), sample(ObjectKind::radio_button),
                        sample(ObjectKind::check_box), sample(ObjectKind::text)},
            .sample_character = options_.auto_resize_character,
            .sample_length = static_cast<std::uint8_t>(field_size),
            .notebooks = system_.is_windows() || system_.is_os2(),
            .ole = system_.is_windows(),
            .window_extensions = window_extensions};
}

GuiSize Workspace::area_size() {
    return gui_.windows.read(screens_[pnt::workspace_area]).value_or({}).bounds.rect().size();
}

void Workspace::fit(GuiSize size) {
    if (screens_[pnt::desktop_mode] || size.width <= 0 || size.height <= 0) return;
    if (screens_[pnt::scrolled_workspace]) return scroller_.set_visible_size(size);
    gui_.windows.resize(editor_.workspace(), size);
}

void Workspace::place_windows() {
    const bool on_desktop = screens_[pnt::desktop_mode];
    on_desktop ? gui_.windows.hide(editor_.workspace()) : gui_.windows.show(editor_.workspace());
    editor_.check(editor_.call(on_desktop ? FemFunction::rebuild_on_desktop : FemFunction::rebuild_in_workspace));
}

}  // namespace qv::painter
