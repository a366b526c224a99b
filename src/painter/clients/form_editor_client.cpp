#include "painter/clients/form_editor_client.h"

#include "interfaces/fsi_object_block.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/lat2_text_records.h"
#include "painter/messages/editor_failure.h"

namespace qv::painter {
namespace {

constexpr std::string_view form_editor = "fem";

NamedKind named_kind(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::window: return NamedKind::window;
    case ObjectKind::dialog_box: return NamedKind::dialog_box;
    case ObjectKind::message_box: return NamedKind::message_box;
    case ObjectKind::notebook_page: return NamedKind::notebook_page;
    default: return NamedKind::control;
    }
}

EditorObject object_in(const FemParmBlock& block) {
    return {.handle = block.object,
            .parent = block.parent,
            .record = block.record,
            .name = std::string(trim_right(before_nul(block.name.first(longest_name)))),
            .type = block.object_type,
            .font_index = block.font_index,
            .heaps = {.members = block.heap,
                      .texts = block.text_heap,
                      .member_count = static_cast<std::uint16_t>(block.first_word),
                      .text_offset = static_cast<std::uint16_t>(block.second_word)},
            .answer = block.answer != 0};
}

}  // namespace

InitialisationArea FormEditorClient::start(const EditorSetUp& set_up) {
    if (!runtime_.programs.contains(form_editor)) {
        messages_.report_missing_program(form_editor);
        throw FatalStop{};
    }
    started_ = true;

    block_.instance = set_up.instance;
    block_.live_activex = 1;
    block_.dialog_reference = set_up.dialog_reference;
    block_.sample_character = set_up.sample_character;
    block_.sample_length = set_up.sample_length;
    block_.geometry = {.width = static_cast<std::int16_t>(set_up.area_size.width),
                       .height = static_cast<std::int16_t>(set_up.area_size.height)};
    block_.area<InitialisationArea>() = {.test_notebooks = set_up.notebooks,
                                         .notebook_test = NotebookTest::failed,
                                         .ole = set_up.ole,
                                         .window_extensions = set_up.window_extensions,
                                         .samples = set_up.samples};
    const auto made = act(FemFunction::initialise, set_up.verb_menu, set_up.area);
    const InitialisationArea result = block_.area<InitialisationArea>();
    if (!check(made)) throw FatalStop{};
    workspace_ = made->handle;
    return result;
}

void FormEditorClient::stop() {
    call(FemFunction::terminate);
    if (std::exchange(started_, false)) runtime_.programs.cancel(form_editor);
    workspace_ = GuiHandle::none;
}

FemStatus FormEditorClient::call(FemFunction function, Bytes second, Bytes third, Bytes fourth) {
    // The form editor takes a code that it does not know for its start.
    if (!started_ || function == no_function) return FemStatus::cancelled;
    block_.function = function;
    runtime_.programs.call(form_editor, {bytes_of(block_), second, third, fourth});
    return block_.status;
}

EditorResult<EditorObject> FormEditorClient::act(FemFunction function, GuiHandle object, GuiHandle parent, Bytes second,
                                                 Bytes third, Bytes fourth) {
    block_.object = object;
    block_.parent = parent;
    const FemStatus status = call(function, second, third, fourth);
    if (status != FemStatus::ok) return status;
    return object_in(block_);
}

StoreHandle FormEditorClient::reselect() {
    block_.record = 0;
    call(FemFunction::reselect);
    return block_.record;
}

GridArea FormEditorClient::grid() {
    call(FemFunction::get_grid);
    return block_.area<GridArea>();
}

void FormEditorClient::set_grid(std::uint16_t x, std::uint16_t y) {
    block_.area<GridArea>() = {x, y, x, y};
    check(call(FemFunction::set_grid));
}

void FormEditorClient::set_name_prefixes(FemNamePrefixes prefixes) {
    call(FemFunction::set_name_prefixes, bytes_of(prefixes));
}

void FormEditorClient::set_size_permissions(std::span<const Flag> by_kind) {
    ByteBuffer words;
    for (const Flag flag : by_kind) append_record(words, Native<std::uint16_t>(flag ? 1 : 0));
    block_.area<ArrangeArea>().size_permissions = load_padded<SizePermissions>(words);
    call(FemFunction::selection_set_size_permissions);
}

std::string FormEditorClient::propose_name(ObjectKind kind) {
    const auto stored = static_cast<std::uint8_t>(info_of(kind).stored_as);
    FemNameRequest request{named_kind(kind), kind == ObjectKind::user_control ? FemNameRequest::user_control : stored};
    runtime_.programs.call("FEM-CREATE-NAME", {bytes_of(request)});
    return request.name.str();
}

std::string FormEditorClient::name_of_window(GuiHandle window) {
    return act(FemFunction::name_of_window, window, window).value_or({}).name;
}

bool FormEditorClient::is_ole_container(GuiHandle window) {
    OleArea area;
    Text<128> text;
    block_.area<OleArea>() = area;
    return act(FemFunction::ole_is_container, window, window, bytes_of(area), bytes_of(text)) &&
           (area.is_container != 0 || block_.area<OleArea>().is_container != 0);
}

EditorResult<EditorObject> FormEditorClient::show_window(StoreHandle record) {
    block_.record = record;
    return act(FemFunction::window_show, GuiHandle::none, GuiHandle::none);
}

FemStatus FormEditorClient::record_window_change(GuiHandle window, const WindowDetail& change) {
    const bool moved = change.change == WindowChange::moved;
    const GuiRect bounds = moved ? GuiRect{change.x_or_width, change.y_or_height, 0, 0}
                                 : GuiRect{0, 0, change.x_or_width, change.y_or_height};
    Lat2ObjectRecord record{.bounds = Lat2Bounds::of(bounds)};
    Text<256> title;
    block_.object = window;
    return call(moved ? FemFunction::window_record_position : FemFunction::window_record_size, bytes_of(record),
                bytes_of(title));
}

EditorResult<ObjectFacts> FormEditorClient::read(ObjectKind kind, GuiHandle object, GuiHandle parent) {
    // Room for any kind's own record. What follows it depends on the kind.
    Lat2ObjectRecord record;
    Text<256> text;
    FemListArea picture;
    FemItemBuffer items;
    std::array<Bytes, 2> further{bytes_of(text)};
    ScopedHeap columns;
    if (kind == ObjectKind::entry_field || kind == ObjectKind::multi_line_field) {
        further = {bytes_of(picture), bytes_of(text)};
    } else if (kind == ObjectKind::list_box || kind == ObjectKind::selection_box) {
        further = {bytes_of(picture), bytes_of(items)};
        columns = ScopedHeap(runtime_.heaps);
    }
    OleArea ole;
    const Bytes own = kind == ObjectKind::ole_object ? bytes_of(ole) : bytes_of(record);

    block_.heap = columns.id();
    block_.return_saved_data = 0;
    block_.object_type = info_of(kind).type;
    const auto got = act(info_of(kind).get, object, parent, own, further[0], further[1]);
    if (!got) return got.error();

    ObjectFacts facts{kind, text.str()};
    if (kind == ObjectKind::window)
        facts.has_menu_bar = block_.area<WindowArea>().flags & number_of(ObjectFlag::action_bar);
    if (kind == ObjectKind::group_box) facts.control_class = block_.control_class;
    if (kind == ObjectKind::bitmap) facts.text = to_upper(block_.area<BitmapArea>().bitmap_name.view());
    if (kind == ObjectKind::text) facts.text = text.first(load_padded<Lat2TextRecord>(own).text_length);
    if (info_of(kind).stored_as == ControlKind::scroll_bar) {
        const bool vertical = load_padded<Lat2ScrollBarRecord>(own).orientation == Orientation::vertical;
        facts.kind = vertical ? ObjectKind::vertical_scroll_bar : ObjectKind::horizontal_scroll_bar;
    }
    return facts;
}

EditorResult<EditorObject> FormEditorClient::select(ObjectKind kind, GuiHandle object, GuiHandle parent) {
    block_.object_type = info_of(kind).type;
    return act(info_of(kind).select, object, parent);
}

EditorResult<EditorObject> FormEditorClient::select_by_record(StoreHandle record, GuiHandle window) {
    block_.record = record;
    return act(FemFunction::select_by_record, GuiHandle::none, window);
}

EditorResult<EditorObject> FormEditorClient::toggle(ObjectKind kind, GuiHandle object, GuiHandle parent, bool add_only,
                                                    bool by_window) {
    block_.add_only = add_only;
    block_.area<SelectionArea>() = {.look_up_text = by_window};
    const bool text = kind == ObjectKind::text;
    return act(text ? FemFunction::selection_toggle_text : FemFunction::selection_toggle, object, parent);
}

EditorResult<EditorObject> FormEditorClient::select_area(GuiHandle window, RectangleMode mode, GuiPoint start,
                                                         DragCorner corner) {
    block_.size_edges = number_of(corner);
    block_.area<SelectionArea>() = {
        .mode = mode, .start_x = static_cast<std::int16_t>(start.x), .start_y = static_cast<std::int16_t>(start.y)};
    return act(FemFunction::selection_by_rectangle, window, window);
}

GuiHandle FormEditorClient::text_at(GuiHandle window, GuiPoint point) {
    block_.area<PointArea>() = {static_cast<std::int16_t>(point.y), static_cast<std::int16_t>(point.x)};
    const auto found = act(FemFunction::text_at_point, GuiHandle::none, window);
    return found && block_.area<PointArea>().text_found ? found->handle : GuiHandle::none;
}

GuiHandle FormEditorClient::group_box_at(GuiHandle window, GuiPoint point) {
    block_.area<PointArea>() = {static_cast<std::int16_t>(point.y), static_cast<std::int16_t>(point.x)};
    return act(FemFunction::group_box_at_point, GuiHandle::none, window).value_or({}).handle;
}

bool FormEditorClient::check(FemStatus status) {
    if (status != FemStatus::ok && status != FemStatus::cancelled) {
        screens_[pnt::error_text] = failure_text(runtime_.messages, status, block_);
        screens_[pnt::dialog_result] = DialogResult::show_text;
        screens_.run(procedure::warn_err);
    }
    return status == FemStatus::ok;
}

}  // namespace qv::painter
