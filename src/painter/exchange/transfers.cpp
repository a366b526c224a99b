#include "painter/exchange/transfers.h"

#include <algorithm>

namespace qv::painter {

void Transfers::export_screenset() {
    if (!siblings_.require(ToolLibrary::exporters)) return;
    notices_.send(Notice::flush_edits);
    ExportBlock block{.mode = ExportMode::screenset};
    ToolObjectBlock object = tools_.current_object();
    ToolFileName name = file_.name_with(options_.text_extension);
    tools_.call("qvexport", {bytes_of(tool_), bytes_of(block), bytes_of(object), bytes_of(name)});
}

void Transfers::copy() {
    if (current_.kind == ObjectKind::nothing || !siblings_.require(ToolLibrary::exporters)) return;
    copied_ = export_current(clip_.id());
}

void Transfers::paste() {
    if (!copied_ || !siblings_.require(ToolLibrary::importers)) return messages_.warn(Message::nothing_to_paste);
    bring_in(clip_.id(), std::nullopt);
}

void Transfers::duplicate(GuiPoint displacement) {
    if (current_.kind == ObjectKind::nothing || !siblings_.require(ToolLibrary::exporters) ||
        !siblings_.require(ToolLibrary::importers)) {
        return;
    }
    const ScopedHeap copy{runtime_.heaps};
    if (export_current(copy.id())) bring_in(copy.id(), displacement);
}

/// A window is told by its outer size; a control that stands on a base line by the top of its height.
ExchangeOutline Transfers::outline_of_current() {
    const FemGeometry& geometry = editor_.geometry();
    int y = geometry.y;
    int width = geometry.width;
    int height = geometry.height;
    switch (current_.kind) {
    case ObjectKind::multiple_selection:
    case ObjectKind::control_group:
    case ObjectKind::list_box:
    case ObjectKind::horizontal_scroll_bar: break;
    case ObjectKind::window:
    case ObjectKind::dialog_box:
        if (const auto frame = gui_.windows.frame(current_.handle)) {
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
    notices_.send(Notice::flush_edits);
    ExportBlock block{.selection = current_.heaps.members,
                      .clip = heap,
                      .selection_count = current_.heaps.member_count,
                      .mode = ExportMode::current_object,
                      .outline = outline};
    ToolObjectBlock object = tools_.current_object();
    ToolFileName name;
    return tools_.call("qvexport", {bytes_of(tool_), bytes_of(block), bytes_of(object), bytes_of(name)}) &&
           block.failed == 0;
}

void Transfers::bring_in(HeapId heap, std::optional<GuiPoint> displacement) {
    ImportBlock block{.object_import = 1,
                      .window_list = windows_.id(),
                      .listed = static_cast<std::uint16_t>(number_of(heap)),
                      .new_names = 1,
                      .measure_only = 1};
    ToolObjectBlock object = tools_.current_object();
    ToolFileName name;
    // The first call only says what would come, and where it can go.
    if (!tools_.call("qvimport", {bytes_of(tool_), bytes_of(block), bytes_of(object), bytes_of(name)}) ||
        block.failed == 1 ||
        (block.outline.width == 0 && block.outline.height == 0 && block.place != PastePlace::unseen)) {
        return messages_.warn(Message::nothing_to_paste);
    }
    if (block.place == PastePlace::in_window && current_.window.record == 0) {
        return messages_.warn(Message::no_window_to_paste_into);
    }
    const auto moved = displacement ? displacement : place(block);
    if (!moved) return;
    block.measure_only = 0;
    block.listed = static_cast<std::uint16_t>(number_of(heap));
    block.outline.x = static_cast<std::int16_t>(moved->x);
    block.outline.y = static_cast<std::int16_t>(moved->y);
    if (!tools_.call("qvimport", {bytes_of(tool_), bytes_of(block), bytes_of(object), bytes_of(name)}) ||
        block.failed == 1) {
        return;
    }
    show_imported(block);
}

std::optional<GuiPoint> Transfers::place(const ImportBlock& block) {
    // A message box is never on the surface, and an object of a fixed place is not moved.
    if (block.place == PastePlace::unseen || block.place == PastePlace::fixed) return GuiPoint{};
    FemParmBlock& editor = editor_.block();
    editor.parent = block.place == PastePlace::in_window ? current_.window.handle : GuiHandle::none;
    editor.object = GuiHandle::none;
    editor.geometry.x = block.outline.x;
    editor.geometry.y = block.outline.y;
    editor.geometry.width = static_cast<std::int16_t>(block.outline.width.value());
    editor.geometry.height = static_cast<std::int16_t>(block.outline.height.value());
    editor.area<CopyArea>() = {};
    const FemStatus status = editor_.call(FemFunction::track_copy);
    if (status == FemStatus::cancelled || !editor_.check(status)) return std::nullopt;
    return GuiPoint{editor.dragged_x(), editor.dragged_y()};
}

void Transfers::import_file() {
    import_named("*." + std::string(options_.text_extension));
}

void Transfers::import_by_request(ImportRequest request) {
    switch (request) {
    case ImportRequest::importer:
        import_file();
        // It is loaded afresh for the next import.
        return siblings_.cancel("qvimport");
    case ImportRequest::file_named_on_clipboard: {
        std::string name = gui_.system.clipboard_text().value_or("");
        std::ranges::replace(name, '\n', ' ');
        name = std::string(trim(name));
        if (name.empty()) return messages_.warn(Message::no_file_name_on_clipboard);
        if (name.size() > ToolFileName::width) return messages_.warn(Message::file_not_found, {name});
        return import_named(name);
    }
    }
}

void Transfers::import_named(const std::string& file_name) {
    if (!siblings_.require(ToolLibrary::importers)) return;
    notices_.send(Notice::flush_edits);
    ImportBlock block{.window_list = windows_.id()};
    ToolObjectBlock object = tools_.current_object();
    ToolFileName name = file_name;
    if (tools_.call("qvimport", {bytes_of(tool_), bytes_of(block), bytes_of(object), bytes_of(name)})) apply(block);
}

void Transfers::import_maps(MapKind kind) {
    constexpr std::string_view map_importer = "qv3270g";
    if (!siblings_.require(map_importer)) return;
    notices_.send(Notice::flush_edits);
    const std::string extension = kind == MapKind::bms ? "bms" : "mfs";
    const auto chosen = siblings_.choose_file(
        {.title = labels_[Label::import_title], .proposal = "*." + extension, .extensions = {extension}});
    if (!chosen) return;
    if (chosen->size() > ToolFileName::width) return messages_.warn(Message::file_name_not_valid, {*chosen});

    ImportBlock block{.window_list = windows_.id()};
    ToolFileName name = *chosen;
    const bool called = tools_.call(map_importer, {bytes_of(tool_), bytes_of(block), bytes_of(name), bytes_of(kind)});
    siblings_.cancel(map_importer);
    if (called) apply(block);
}

void Transfers::generate_screenset() {
    constexpr std::string_view generator = "qvcgener";
    if (!siblings_.require(generator)) return;
    notices_.send(Notice::flush_edits);
    ImportBlock block{.window_list = windows_.id()};
    const bool called = tools_.call(generator, {bytes_of(tool_), bytes_of(block)});
    siblings_.cancel(generator);
    if (called) apply(block);
}

void Transfers::apply(const ImportBlock& block) {
    if (block.failed == 1 || block.changed == 0) return;
    file_.mark_changed();
    view_.open();
}

void Transfers::show_imported(const ImportBlock& block) {
    file_.mark_changed();
    if (block.place == PastePlace::on_surface && block.listed == 1) {
        // A new window: built, shown and made current.
        const VirtualHeap* const heap = runtime_.heaps.find(windows_.id());
        if (heap) windows_selection_.show(heap->get<RecordHandle>(1));
        notices_.send(Notice::windows_changed);
        return;
    }
    FemParmBlock& editor = editor_.block();
    editor.heap = windows_.id();
    editor.listed_windows = block.listed;
    editor.select_built = 1;
    editor_.check(editor_.call(FemFunction::window_rebuild_listed));
    if (block.place == PastePlace::unseen) notices_.send(Notice::windows_changed);
}

}  // namespace qv::painter
