#include "painter/edit/move_and_size.h"

namespace qv::painter {

void MoveAndSize::move() {
    track(info_of(current_.kind).move, Label::moving);
}

void MoveAndSize::drag_copy() {
    messages_.report_not_available("Copying");
}

void MoveAndSize::size(TrackFlags edges) {
    editor_.block().size_edges = edges.bits();
    track(info_of(current_.kind).size, Label::sizing);
}

void MoveAndSize::track(FemFunction function, Label help) {
    if (function == no_function) return;
    status_line_.show_help(help);
    const auto tracked = editor_.act(function, current_.handle, current_.window.handle);
    if (!editor_.check(tracked)) return status_line_.refresh();

    // A bitmap, and a dialog box's text, may have been moved by being made anew.
    const bool is_label = current_.kind == ObjectKind::text && current_.window.kind == ObjectKind::dialog_box;
    if ((is_label || current_.kind == ObjectKind::bitmap) &&
        std::exchange(current_.handle, tracked->handle) != tracked->handle) {
        notices_.send(Notice::controls_changed);
    }
    file_.mark_changed();
    status_line_.refresh();
    if (is_group(current_.kind)) undo_.set(Undoable::move_or_size);
}

}  // namespace qv::painter
