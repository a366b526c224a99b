/*
 * Switches the painter's surface from one screenset to the next. Opening reads the settings first,
 * then tries to bring back the window and object that the focus names, and falls back on the first
 * window when that fails. The notice of a replaced screenset goes out after this choice, so its
 * listeners find the new selection in place.
 */
#include "painter/files/screenset_view.h"

#include "painter/workspace/object_list.h"

namespace qv::painter {

void ScreensetView::close() {
    selection_.windows.clear();
    workspace_.clear();
    notices_.send(Notice::screenset_closed);
}

void ScreensetView::open(const Focus& focus, std::string_view opened_file) {
    read_settings();
    clients_.screens[pnt::has_first_window] = !first_window_.name().empty();
    if (!restore(focus)) first_window_.show(opened_file);
    notices_.send(Notice::screenset_replaced);
    notices_.send(Notice::windows_changed);
    tell_of_hidden_windows();
}

/// Only some windows come onto the surface, and the others must not look lost.
void ScreensetView::tell_of_hidden_windows() {
    const std::vector<ListedWindow> windows = listed_windows(clients_.database, false);
    // With five windows listed and two of them shown, this counts three, and the status line is
    // given 3 and 5.
    const auto hidden = std::ranges::count(windows, false, &ListedWindow::shown);
    if (hidden == 0) return;
    selection_.status_line.show_help(Label::windows_hidden, {std::to_string(hidden), std::to_string(windows.size())});
}

void ScreensetView::read_settings() {
    workspace_.read_grid();
    header_.read_file_names();
    header_.read_emulation();

    clients_.screens.run(clients_.screens[pnt::font_resource_file].blank() ? procedure::disable_font_res
                                                                           : procedure::enable_font_res);
    clients_.screens.run(procedure::refresh_emu);
    notices_.send(Notice::header_read);
}

bool ScreensetView::restore(const Focus& focus) {
    if (focus.window.empty()) return false;
    // The file may have changed since, so that a name is now something else's.
    const auto window = clients_.database.names.find(focus.window);
    if (!window || window->kind != NameKind::object) return false;
    clients_.screens.run(procedure::enable_change);
    if (!selection_.windows.show(window->owner) || !selection_.current.exists()) return false;

    const auto object = clients_.database.names.find(focus.object);
    // A control of another window is passed over. The window alone then counts as restored, so
    // that open() does not put the first window in its place.
    if (object && object->kind == NameKind::control && object->second == window->owner) {
        selection_.controls.select_by_record(object->owner, selection_.current.window.handle);
    }
    return true;
}

}  // namespace qv::painter
