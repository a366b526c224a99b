#include "painter/edit/move_and_size.h"

#include "interfaces/variable_data.h"

namespace qv::painter {
namespace {

/// Kinds whose copy must bring what belongs to them: windows their controls, a list box its columns, a notebook its
/// pages, a selection its members. They are copied through their text form.
bool copies_through_text_form(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::window:
    case ObjectKind::dialog_box:
    case ObjectKind::message_box:
    case ObjectKind::multiple_selection:
    case ObjectKind::control_group:
    case ObjectKind::list_box:
    case ObjectKind::notebook:
    case ObjectKind::text: return true;
    default: return false;
    }
}

}  // namespace

void MoveAndSize::move() {
    const bool movable = info_of(selection_.current.kind).move != no_function;
    // A move counts as a change even when nothing could move, as a message box or a page cannot.
    if (!movable && selection_.current.exists()) return file_.mark_changed();
    if (movable) track(std::nullopt, Label::moving);
}

void MoveAndSize::drag_copy() {
    const ObjectKind kind = selection_.current.kind;
    if (kind == ObjectKind::notebook_page || kind == ObjectKind::nothing || kind == ObjectKind::unknown) return;
    const bool through_text_form = copies_through_text_form(kind) || !is_plain_control();
    const FemGeometry from = clients_.editor.geometry();
    const auto dragged = track_copy();
    if (!dragged) return selection_.status_line.refresh();

    if (through_text_form) {
        const WaitPointer busy{clients_.pointer};
        return transfers_.duplicate(*dragged);
    }
    duplicate_control({from.x + dragged->x, from.y + dragged->y});
}

void MoveAndSize::size(TrackFlags edges) {
    if (info_of(selection_.current.kind).size != no_function) track(edges, Label::sizing);
}

void MoveAndSize::track(std::optional<TrackFlags> sizing, Label help) {
    selection_.status_line.show_help(help);
    const ObjectKind kind = selection_.current.kind;
    const GuiHandle object = selection_.current.handle;
    const GuiHandle window = selection_.current.window.handle;
    const auto tracked =
        sizing ? clients_.editor.size(kind, object, window, *sizing) : clients_.editor.move(kind, object, window);
    // The form editor may have moved part of the way before it failed.
    file_.mark_changed();
    if (!clients_.editor.check(tracked)) return selection_.status_line.refresh();

    // A bitmap, and a dialog box's text, may have been moved by being made anew.
    const bool is_label =
        selection_.current.kind == ObjectKind::text && selection_.current.window.kind == ObjectKind::dialog_box;
    if ((is_label || selection_.current.kind == ObjectKind::bitmap) &&
        std::exchange(selection_.current.handle, tracked->handle) != tracked->handle) {
        notices_.send(Notice::controls_changed);
    }
    selection_.status_line.refresh();
    if (is_group(selection_.current.kind)) selection_.undo.set(Undoable::move_or_size);
}

std::optional<GuiPoint> MoveAndSize::track_copy() {
    selection_.status_line.show_help(Label::copying);
    // Of a window, the outline of the whole window follows the pointer.
    const auto dragged = is_top_level(selection_.current.kind)
                             ? clients_.editor.drag_window_copy(selection_.current.handle)
                             : clients_.editor.drag_copy(selection_.current.window.handle);
    if (!clients_.editor.check(dragged)) return std::nullopt;
    return *dragged;
}

bool MoveAndSize::is_plain_control() {
    const auto data = clients_.editor.current_variable_data();
    return data && std::ranges::all_of(data->blobs, [](RecordHandle blob) { return blob == 0U; });
}

void MoveAndSize::duplicate_control(GuiPoint place) {
    const auto copied =
        clients_.editor.copy_control(selection_.current.handle, selection_.current.window.handle, place);
    if (!clients_.editor.check(copied)) return selection_.status_line.refresh();

    selection_.current.handle = copied->handle;
    selection_.current.record = copied->record;
    selection_.current.name = copied->name;
    notices_.send(Notice::controls_changed);
    file_.mark_changed();
    selection_.status_line.refresh();
}

}  // namespace qv::painter
