#include "painter/files/screenset_view.h"

namespace qv::painter {

void ScreensetView::close() {
    windows_.clear();
    workspace_.clear();
    notices_.send(Notice::screenset_closed);
}

void ScreensetView::open(const Focus& focus) {
    read_settings();
    screens_[pnt::has_first_window] = !first_window_.name().empty();
    if (!restore(focus)) first_window_.show();
    notices_.send(Notice::screenset_replaced);
    notices_.send(Notice::windows_changed);
}

void ScreensetView::read_settings() {
    workspace_.read_grid();
    header_.read_file_names();
    header_.read_emulation();
    if (screens_[pnt::error_file].blank()) screens_[pnt::error_file] = "qverror.err";

    screens_.run(screens_[pnt::font_resource_file].blank() ? procedure::disable_font_res : procedure::enable_font_res);
    screens_.run(procedure::refresh_emu);
    notices_.send(Notice::header_read);
}

bool ScreensetView::restore(const Focus& focus) {
    if (focus.window.empty()) return false;
    // The file may have changed since, so that a name is now something else's.
    const auto window = database_.names.find(focus.window);
    if (!window || window->kind != NameKind::object) return false;
    screens_.run(procedure::enable_change);
    if (!windows_.show(window->owner) || !current_.exists()) return false;

    const auto object = database_.names.find(focus.object);
    if (object && object->kind == NameKind::control && object->second == window->owner) {
        controls_.select_by_record(object->owner, current_.window.handle);
    }
    return true;
}

}  // namespace qv::painter
