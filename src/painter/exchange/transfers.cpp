#include "painter/exchange/transfers.h"

#include <algorithm>

namespace qv::painter {
namespace {

/// A control's box hangs from its base line; several controls are seen as the rectangle round them, which has none.
FemGeometry seen_of(const FemGeometry& geometry) {
    return {.x = geometry.x,
            .y = static_cast<std::int16_t>(geometry.y - geometry.offset),
            .width = geometry.width,
            .height = geometry.height,
            .offset = 0};
}

}  // namespace

void Transfers::copy() {
    if (selection_.current.kind == ObjectKind::nothing || !siblings_.programs.require(ToolLibrary::exporters)) return;
    const SelectionMembers members = selected_members();
    // What Copy took before stays for Paste.
    if (texts_alone(members)) return selection_.status_line.show_help(Label::texts_not_copied);
    const FemGeometry seen = seen_of(clients_.editor.geometry());
    copied_ = export_current(clip_.id());
    if (copied_) {
        copied_seen_ = seen;
        clients_.screens.run(procedure::enable_paste);
    }
    if (copied_ && members.drawn_texts > 0)
        selection_.status_line.show_help(Label::texts_left_behind, {std::to_string(members.drawn_texts)});
}

SelectionMembers Transfers::selected_members() const {
    if (!is_group(selection_.current.kind)) return {};
    return count_members(runtime_.heaps, selection_.current.heaps);
}

/// A drawn text belongs to its window, so a text on its own, or a selection of texts only, is not copied.
bool Transfers::texts_alone(const SelectionMembers& members) const {
    return selection_.current.kind == ObjectKind::text || members.texts_alone();
}

void Transfers::paste() {
    // A copy that cannot be brought in is nothing to paste: the painter goes on without the importers.
    if (!copied_ || !siblings_.programs.installed(ToolLibrary::importers))
        return messaging_.messages.warn(Message::nothing_to_paste);
    bring_in(clip_.id(), std::nullopt);
}

void Transfers::duplicate(GuiPoint displacement) {
    if (selection_.current.kind == ObjectKind::nothing || !siblings_.programs.require(ToolLibrary::exporters)) return;
    if (!siblings_.programs.installed(ToolLibrary::importers))
        return messaging_.messages.warn(Message::nothing_to_paste);
    // The text form carries no drawn texts. Either way the status line no longer asks for the copy to be placed.
    if (texts_alone(selected_members())) return selection_.status_line.show_help(Label::texts_not_copied);
    const ScopedHeap copy{runtime_.heaps};
    if (!export_current(copy.id())) return selection_.status_line.refresh();
    bring_in(copy.id(), displacement);
}

/// A window is told by its outer size; a control that stands on a base line by the top of its height.
ExchangeOutline Transfers::outline_of_current() {
    const FemGeometry& geometry = clients_.editor.geometry();
    int y = geometry.y;
    int width = geometry.width;
    int height = geometry.height;
    switch (selection_.current.kind) {
    case ObjectKind::multiple_selection:
    case ObjectKind::control_group:
    case ObjectKind::list_box:
    case ObjectKind::horizontal_scroll_bar: break;
    case ObjectKind::window:
    case ObjectKind::dialog_box:
        if (const auto frame = clients_.gui.windows.frame(selection_.current.handle)) {
            width += 2 * frame->border;
            height += frame->border + frame->top;
        }
        break;
    default: y -= height; break;
    }
    return {.x = geometry.x,
            .y = static_cast<std::int16_t>(y),
            .width = static_cast<std::uint16_t>(width),
            .height = static_cast<std::uint16_t>(height)};
}

bool Transfers::export_current(HeapId heap) {
    const ExchangeOutline outline = outline_of_current();
    messaging_.notices.send(Notice::flush_edits);
    ExportBlock block{.selection = selection_.current.heaps.members,
                      .clip = heap,
                      .selection_count = selection_.current.heaps.member_count,
                      .mode = ExportMode::current_object,
                      .outline = outline};
    ToolObjectBlock object = siblings_.tools.current_object();
    ToolFileName name;
    return siblings_.tools.call("qvexport",
                                {bytes_of(document_.tool), bytes_of(block), bytes_of(object), bytes_of(name)}) &&
           block.failed == 0;
}

void Transfers::bring_in(HeapId heap, std::optional<GuiPoint> displacement) {
    ImportBlock block{.object_import = 1,
                      .window_list = windows_.id(),
                      .listed = static_cast<std::uint16_t>(number_of(heap)),
                      .new_names = 1,
                      .measure_only = 1};
    ToolObjectBlock object = siblings_.tools.current_object();
    ToolFileName name;
    // The first call only says what would come, and where it can go.
    if (!siblings_.tools.call("qvimport",
                              {bytes_of(document_.tool), bytes_of(block), bytes_of(object), bytes_of(name)}) ||
        block.failed == 1 ||
        (block.outline.width == 0 && block.outline.height == 0 && block.place != PastePlace::unseen)) {
        return messaging_.messages.warn(Message::nothing_to_paste);
    }
    if (block.place == PastePlace::in_window && selection_.current.window.record == 0) {
        return messaging_.messages.warn(Message::no_window_to_paste_into);
    }
    const auto moved = displacement ? displacement : place(block);
    if (!moved) return;
    block.measure_only = 0;
    block.listed = static_cast<std::uint16_t>(number_of(heap));
    block.outline.x = static_cast<std::int16_t>(moved->x);
    block.outline.y = static_cast<std::int16_t>(moved->y);
    if (!siblings_.tools.call("qvimport",
                              {bytes_of(document_.tool), bytes_of(block), bytes_of(object), bytes_of(name)}) ||
        block.failed == 1) {
        return;
    }
    show_imported(block);
}

std::optional<GuiPoint> Transfers::place(const ImportBlock& block) {
    // A message box is never on the surface, and an object of a fixed place is not moved.
    if (block.place == PastePlace::unseen || block.place == PastePlace::fixed) return GuiPoint{};
    const GuiHandle window = block.place == PastePlace::in_window ? selection_.current.window.handle : GuiHandle::none;
    // The importer measures controls from their base lines; the outline is drawn round what was seen copied, and what
    // is pasted moves as far as the outline does.
    const FemGeometry outline = block.place == PastePlace::in_window
                                    ? copied_seen_
                                    : FemGeometry{.x = block.outline.x,
                                                  .y = block.outline.y,
                                                  .width = static_cast<std::int16_t>(block.outline.width.value()),
                                                  .height = static_cast<std::int16_t>(block.outline.height.value()),
                                                  .offset = 0};
    selection_.status_line.show_help(Label::pasting);
    const auto dragged = clients_.editor.drag_copy(window, outline);
    selection_.status_line.refresh();
    if (!clients_.editor.check(dragged)) return std::nullopt;
    return *dragged;
}

void Transfers::show_imported(const ImportBlock& block) {
    document_.file.mark_changed();
    if (block.place == PastePlace::on_surface && block.listed == 1) {
        // A new window: built, shown and made current.
        const VirtualHeap* const heap = runtime_.heaps.find(windows_.id());
        if (heap) selection_.windows.show(heap->get<RecordHandle>(1));
        messaging_.notices.send(Notice::windows_changed);
        return;
    }
    const auto built = clients_.editor.rebuild_listed_windows(windows_.id(), block.listed);
    if (!clients_.editor.check(built)) return;
    if (block.place == PastePlace::unseen) messaging_.notices.send(Notice::windows_changed);
    if (block.place != PastePlace::in_window) return;
    // The window holds controls that it did not hold before.
    messaging_.notices.send(Notice::controls_changed);
    take_pasted(*built);
}

// The form editor has selected the copy of a control, or of several objects; it becomes current, so that the next
// command acts on what carries the handles and not on the original.
void Transfers::take_pasted(const EditorObject& pasted) {
    const GuiHandle window = selection_.current.window.handle;
    if (pasted.handle == GuiHandle::none) return;
    if (pasted.type == FemObjectType::several) {
        selection_.controls.take_several(ObjectKind::multiple_selection, pasted, window);
    } else if (pasted.record != 0) {
        selection_.controls.select_by_record(pasted.record, window);
    }
}

}  // namespace qv::painter
