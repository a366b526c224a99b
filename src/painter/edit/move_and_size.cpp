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

constexpr std::size_t blob_list_room = 511;

std::int16_t as_word(int value) {
    return static_cast<std::int16_t>(std::clamp<int>(value, INT16_MIN, INT16_MAX));
}

}  // namespace

void MoveAndSize::move() {
    const FemFunction function = info_of(selection_.current.kind).move;
    // A move counts as a change even when nothing could move, as a message box or a page cannot.
    if (function == no_function && selection_.current.exists()) return file_.mark_changed();
    track(function, Label::moving);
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
    clients_.editor.block().size_edges = edges.bits();
    track(info_of(selection_.current.kind).size, Label::sizing);
}

void MoveAndSize::track(FemFunction function, Label help) {
    if (function == no_function) return;
    selection_.status_line.show_help(help);
    const auto tracked = clients_.editor.act(function, selection_.current.handle, selection_.current.window.handle);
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
    FemParmBlock& block = clients_.editor.block();
    block.area<CopyArea>() = {};
    if (is_top_level(selection_.current.kind)) {
        // The outline of the whole window follows the pointer.
        block.area<CopyArea>().tracked = CopyArea::whole_window;
        block.object = selection_.current.handle;
        block.parent = GuiHandle::none;
    } else {
        block.object = GuiHandle::none;
        block.parent = selection_.current.window.handle;
    }
    const FemStatus status = clients_.editor.call(FemFunction::track_copy);
    if (status == FemStatus::cancelled || !clients_.editor.check(status)) return std::nullopt;
    return GuiPoint{block.dragged_x(), block.dragged_y()};
}

bool MoveAndSize::is_plain_control() {
    // Room for the list of what is stored beside the record, which comes first; the rest of the data is not needed.
    std::array<std::uint8_t, blob_list_room> answer{};
    if (clients_.editor.call(FemFunction::get_control_data, answer) != FemStatus::ok) return false;
    const auto data = VariableData::parse(answer);
    return data && std::ranges::all_of(data->blobs, [](RecordHandle blob) { return blob == 0U; });
}

void MoveAndSize::duplicate_control(GuiPoint place) {
    FemParmBlock& block = clients_.editor.block();
    block.geometry.x = as_word(place.x);
    block.geometry.y = as_word(place.y);
    block.area<CopyArea>() = {};
    const auto copied =
        clients_.editor.act(FemFunction::copy_control, selection_.current.handle, selection_.current.window.handle);
    if (!clients_.editor.check(copied)) return selection_.status_line.refresh();

    selection_.current.handle = copied->handle;
    selection_.current.record = copied->record;
    selection_.current.name = copied->name;
    notices_.send(Notice::controls_changed);
    file_.mark_changed();
    selection_.status_line.refresh();
}

}  // namespace qv::painter
