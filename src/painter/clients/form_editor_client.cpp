/*
 * Drives the form editor program through one parameter block that is kept from call to call. A
 * typical method puts its input in the block, passes larger records as separate areas and goes
 * through act() or call(). The answer is then copied out of the same block. Since fields keep
 * their values, input has to be set before a call and answers read before the next one. start()
 * must come first: until then call() reaches no program and answers cancelled.
 */
#include "painter/clients/form_editor_client.h"

#include "interfaces/fsi_object_block.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/lat2_text_records.h"
#include "painter/messages/editor_failure.h"

namespace qv::painter {
namespace {

constexpr std::string_view form_editor = "fem";

// Kinds that are not listed count as controls, so a new kind with names of its own needs a case
// here.
NamedKind named_kind(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::window: return NamedKind::window;
    case ObjectKind::dialog_box: return NamedKind::dialog_box;
    case ObjectKind::message_box: return NamedKind::message_box;
    case ObjectKind::notebook_page: return NamedKind::notebook_page;
    default: return NamedKind::control;
    }
}

// Copies the answer out of the block, so that the result stays valid when the next call overwrites
// it.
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

/// The records of a new object in the order in which the form editor takes them: its kind's own record, its title,
/// text or picture, and what follows that. The attributes of a window, a field or an embedded object go into the
/// block's kind area.
class NewAreas {
public:
    // Only collects pointers into `records` and fills the block. The records and this object must
    // both outlive the call that uses the areas.
    NewAreas(NewRecords& records, FemParmBlock& block) : block_(block) {
        std::visit([this](auto& kind) { take(kind); }, records);
    }
    // A copy would still point at the `no_picture_` of the object it was copied from.
    NewAreas(const NewAreas&) = delete;
    NewAreas& operator=(const NewAreas&) = delete;

    Bytes own;
    Bytes text;
    Bytes last;

private:
    void take(NewWindow& window) {
        lay_out(window.record, bytes_of(window.title));
        block_.area<WindowArea>() = window.attributes;
    }
    void take(NewDialogBox& box) {
        lay_out(box.record, bytes_of(box.title));
        block_.area<WindowArea>() = box.attributes;
    }
    void take(NewMessageBox& box) {
        lay_out(box.record, bytes_of(box.title), bytes_of(box.message));
        block_.area<WindowArea>() = box.attributes;
    }
    void take(NewButton& button) { lay_out(button.record, bytes_of(button.label)); }
    void take(NewScrollBar& bar) { lay_out(bar.record); }
    void take(NewText& drawn) { lay_out(drawn.record, bytes_of(drawn.text)); }
    void take(NewGroupBox& box) { lay_out(box.record, bytes_of(box.text)); }
    void take(NewNotebook& notebook) { lay_out(notebook.look); }
    void take(NewNotebookPage& page) { lay_out(page.record); }
    // The empty picture keeps the items in the third place, where the form editor looks for them.
    void take(NewListBox& list) { lay_out(list.record, bytes_of(no_picture_), bytes_of(list.items)); }
    void take(NewEntryField& field) {
        lay_out(field.record, bytes_of(field.picture), bytes_of(field.text));
        block_.area<FieldArea>() = field.format;
    }
    void take(NewMultiLineField& field) {
        lay_out(field.record, bytes_of(no_picture_), bytes_of(field.text));
        block_.area<FieldArea>() = field.format;
    }
    void take(NewSelectionBox& box) {
        lay_out(box.record, bytes_of(box.picture), bytes_of(box.items));
        block_.area<FieldArea>() = box.format;
    }
    // The attributes go out twice, as the object's own record and in the block, and both have to
    // be the same.
    void take(NewOleObject& object) {
        lay_out(object.attributes, bytes_of(object.text));
        block_.area<OleArea>() = object.attributes;
    }

    template <Record T>
    void lay_out(T& record, Bytes then = {}, Bytes after = {}) {
        // Places that a kind does not use become empty areas: a scroll bar sets only the first.
        own = bytes_of(record);
        text = then;
        last = after;
    }

    FemParmBlock& block_;
    /// Lists and multi-line fields show no picture, yet what follows them comes where a picture would be.
    FemListArea no_picture_;
};

}  // namespace

// Must succeed before anything else is asked of the form editor. When the program is missing or
// its start fails, FatalStop is thrown and there is no result to test.
InitialisationArea FormEditorClient::start(const EditorSetUp& set_up) {
    if (!runtime_.programs.contains(form_editor)) {
        messages_.report_missing_program(form_editor);
        throw FatalStop{};
    }
    // Set before the first call, because call() refuses to work without it. It stays set when the
    // start fails, so that stop() still ends the program.
    started_ = true;

    block_.instance = set_up.instance;
    block_.live_activex = 1;
    block_.dialog_reference = set_up.dialog_reference;
    block_.sample_character = set_up.sample_character;
    block_.sample_length = set_up.sample_length;
    block_.geometry = {.width = static_cast<std::int16_t>(set_up.area_size.width),
                       .height = static_cast<std::int16_t>(set_up.area_size.height)};
    // The notebook test is entered as failed, so it counts as passed only if the form editor
    // itself says so.
    block_.area<InitialisationArea>() = {.test_notebooks = set_up.notebooks,
                                         .notebook_test = NotebookTest::failed,
                                         .ole = set_up.ole,
                                         .window_extensions = set_up.window_extensions,
                                         .samples = set_up.samples};
    const auto made = act(FemFunction::initialise, set_up.verb_menu, set_up.area);
    // Copied directly after the call, before check() can run a message screen.
    const InitialisationArea result = block_.area<InitialisationArea>();
    // A cancelled start also ends here, though check() shows no message for it.
    if (!check(made)) throw FatalStop{};
    workspace_ = made->handle;
    return result;
}

void FormEditorClient::stop() {
    // Sent while `started_` is still true, or call() would drop it. A second stop() neither calls
    // nor cancels the program.
    call(FemFunction::terminate);
    if (std::exchange(started_, false)) runtime_.programs.cancel(form_editor);
    workspace_ = GuiHandle::none;
}

// The single way to the program for everything that uses the block. It leaves `object` and
// `parent` alone, so a method that comes here directly sets them itself when its function needs
// them.
FemStatus FormEditorClient::call(FemFunction function, Bytes second, Bytes third, Bytes fourth) {
    // The form editor takes a code that it does not know for its start.
    if (!started_ || function == no_function) return FemStatus::cancelled;
    block_.function = function;
    runtime_.programs.call(form_editor, {bytes_of(block_), second, third, fourth});
    return block_.status;
}

// Sets both handles, makes the call and turns the answer into an object. A handle that the form
// editor does not replace comes back as the one passed in.
EditorResult<EditorObject> FormEditorClient::act(FemFunction function, GuiHandle object, GuiHandle parent, Bytes second,
                                                 Bytes third, Bytes fourth) {
    block_.object = object;
    block_.parent = parent;
    const FemStatus status = call(function, second, third, fourth);
    if (status != FemStatus::ok) return status;
    return object_in(block_);
}

StoreHandle FormEditorClient::reselect() {
    // Cleared so that a zero result means that nothing was selected again. The status itself is
    // not passed on.
    block_.record = 0;
    call(FemFunction::reselect);
    return block_.record;
}

GridArea FormEditorClient::grid() {
    call(FemFunction::get_grid);
    return block_.area<GridArea>();
}

void FormEditorClient::set_grid(std::uint16_t x, std::uint16_t y) {
    // One pair of steps fills both halves of the area: 8 and 4 go out as 8, 4, 8, 4.
    block_.area<GridArea>() = {x, y, x, y};
    check(call(FemFunction::set_grid));
}

void FormEditorClient::set_name_prefixes(FemNamePrefixes prefixes) {
    call(FemFunction::set_name_prefixes, bytes_of(prefixes));
}

void FormEditorClient::set_size_permissions(std::span<const Flag> by_kind) {
    ByteBuffer words;
    // Each flag becomes one sixteen-bit word, so true, false, true gives 1, 0, 1. The position
    // alone tells the kinds apart, so the order of `by_kind` must be the one that the form editor
    // expects.
    for (const Flag flag : by_kind) append_record(words, Native<std::uint16_t>(flag ? 1 : 0));
    block_.area<ArrangeArea>().size_permissions = load_padded<SizePermissions>(words);
    call(FemFunction::selection_set_size_permissions);
}

// Asks a separate entry with a request of its own, so the block is not touched and `started_` is
// not tested.
std::string FormEditorClient::propose_name(ObjectKind kind) {
    const auto stored = static_cast<std::uint8_t>(info_of(kind).stored_as);
    FemNameRequest request{named_kind(kind), kind == ObjectKind::user_control ? FemNameRequest::user_control : stored};
    runtime_.programs.call("FEM-CREATE-NAME", {bytes_of(request)});
    return request.name.str();
}

std::string FormEditorClient::name_of_window(GuiHandle window) {
    // A failed call yields an empty name, which a caller cannot tell from a window without one.
    return act(FemFunction::name_of_window, window, window).value_or({}).name;
}

// The area goes out both in the block and as a separate copy, and a yes in either of them counts.
bool FormEditorClient::is_ole_container(GuiHandle window) {
    OleArea area;
    Text<128> text;
    block_.area<OleArea>() = area;
    return act(FemFunction::ole_is_container, window, window, bytes_of(area), bytes_of(text)) &&
           (area.is_container != 0 || block_.area<OleArea>().is_container != 0);
}

EditorResult<EditorObject> FormEditorClient::show_window(StoreHandle record) {
    // The window is found by its stored record, since it has no handle until it is shown.
    block_.record = record;
    return act(FemFunction::window_show, GuiHandle::none, GuiHandle::none);
}

FemStatus FormEditorClient::record_window_change(GuiHandle window, const WindowDetail& change) {
    const bool moved = change.change == WindowChange::moved;
    // Only the half that changed is filled: a move to 40, 25 gives 40, 25, 0, 0 and a new size of
    // 300 by 200 gives 0, 0, 300, 200. The function chosen below tells the form editor which half
    // to read.
    const GuiRect bounds = moved ? GuiRect{change.x_or_width, change.y_or_height, 0, 0}
                                 : GuiRect{0, 0, change.x_or_width, change.y_or_height};
    Lat2ObjectRecord record{.bounds = Lat2Bounds::of(bounds)};
    Text<256> title;
    // Set by hand, because call() is used without act(). The parent keeps its earlier value.
    block_.object = window;
    return call(moved ? FemFunction::window_record_position : FemFunction::window_record_size, bytes_of(record),
                bytes_of(title));
}

// Reads any kind of object with one set of areas, then picks out the few facts that the painter
// needs. The order of the areas must match the kind, or text would be taken for a picture or the
// reverse.
EditorResult<ObjectFacts> FormEditorClient::read(ObjectKind kind, GuiHandle object, GuiHandle parent) {
    // Room for any kind's own record. What follows it depends on the kind.
    Lat2ObjectRecord record;
    Text<256> text;
    FemListArea picture;
    FemItemBuffer items;
    // By default the text comes second and the third area is empty. Fields and lists put a picture
    // between the record and what follows it.
    std::array<Bytes, 2> further{bytes_of(text)};
    ScopedHeap columns;
    if (kind == ObjectKind::entry_field || kind == ObjectKind::multi_line_field) {
        further = {bytes_of(picture), bytes_of(text)};
    } else if (kind == ObjectKind::list_box || kind == ObjectKind::selection_box) {
        further = {bytes_of(picture), bytes_of(items)};
        // Only lists and selection boxes need a heap for their columns. It belongs to this method
        // and goes when the method returns.
        columns = ScopedHeap(runtime_.heaps);
    }
    OleArea ole;
    const Bytes own = kind == ObjectKind::ole_object ? bytes_of(ole) : bytes_of(record);

    block_.heap = columns.id();
    // The facts have no place for a user control's saved data, so none is asked for.
    block_.return_saved_data = 0;
    block_.object_type = info_of(kind).type;
    const auto got = act(info_of(kind).get, object, parent, own, further[0], further[1]);
    if (!got) return got.error();

    ObjectFacts facts{kind, text.str()};
    if (kind == ObjectKind::window)
        facts.has_menu_bar = block_.area<WindowArea>().flags & number_of(ObjectFlag::action_bar);
    if (kind == ObjectKind::group_box) facts.control_class = block_.control_class;
    // A bitmap has no words of its own, so its picture's name in capitals stands in for the text.
    if (kind == ObjectKind::bitmap) facts.text = to_upper(block_.area<BitmapArea>().bitmap_name.view());
    // The record's length decides, so blanks that belong to the text are kept: a length of 6
    // returns "Name: " with its last blank.
    if (kind == ObjectKind::text) facts.text = text.first(load_padded<Lat2TextRecord>(own).text_length);
    if (info_of(kind).stored_as == ControlKind::scroll_bar) {
        // The stored orientation wins over the kind that was passed in, so a caller who does not
        // know the direction may pass either scroll bar kind.
        const bool vertical = load_padded<Lat2ScrollBarRecord>(own).orientation == Orientation::vertical;
        facts.kind = vertical ? ObjectKind::vertical_scroll_bar : ObjectKind::horizontal_scroll_bar;
    }
    return facts;
}

EditorResult<EditorObject> FormEditorClient::select(ObjectKind kind, GuiHandle object, GuiHandle parent) {
    block_.object_type = info_of(kind).type;
    return act(info_of(kind).select, object, parent);
}

// For a caller who has the stored record but no handle. The window must still be given.
EditorResult<EditorObject> FormEditorClient::select_by_record(StoreHandle record, GuiHandle window) {
    block_.record = record;
    return act(FemFunction::select_by_record, GuiHandle::none, window);
}

// Drawn texts have a selection function of their own, while all other kinds share one. The type
// code is not sent.
EditorResult<EditorObject> FormEditorClient::toggle(ObjectKind kind, GuiHandle object, GuiHandle parent, bool add_only,
                                                    bool by_window) {
    block_.add_only = add_only;
    block_.area<SelectionArea>() = {.look_up_text = by_window};
    const bool text = kind == ObjectKind::text;
    return act(text ? FemFunction::selection_toggle_text : FemFunction::selection_toggle, object, parent);
}

EditorResult<EditorObject> FormEditorClient::select_area(GuiHandle window, RectangleMode mode, GuiPoint start,
                                                         DragCorner corner) {
    // Tells which corner of the rectangle `start` is. size() uses the same field for its edges.
    block_.size_edges = number_of(corner);
    block_.area<SelectionArea>() = {
        .mode = mode, .start_x = static_cast<std::int16_t>(start.x), .start_y = static_cast<std::int16_t>(start.y)};
    return act(FemFunction::selection_by_rectangle, window, window);
}

GuiHandle FormEditorClient::text_at(GuiHandle window, GuiPoint point) {
    // The area takes y before x: a point at x 120, y 45 is sent as 45, 120.
    block_.area<PointArea>() = {static_cast<std::int16_t>(point.y), static_cast<std::int16_t>(point.x)};
    const auto found = act(FemFunction::text_at_point, GuiHandle::none, window);
    // An ok status says only that the search ran. The flag in the area tells whether a text was
    // there.
    return found && block_.area<PointArea>().text_found ? found->handle : GuiHandle::none;
}

GuiHandle FormEditorClient::group_box_at(GuiHandle window, GuiPoint point) {
    block_.area<PointArea>() = {static_cast<std::int16_t>(point.y), static_cast<std::int16_t>(point.x)};
    // Here there is no such flag to test: the handle in the answer is the result, and a failed
    // call gives that of an empty object.
    return act(FemFunction::group_box_at_point, GuiHandle::none, window).value_or({}).handle;
}

// Shows a message for a real failure, while a cancelled call is silent but still false. The
// message is built from the block, so this must run before another call changes it.
bool FormEditorClient::check(FemStatus status) {
    if (status != FemStatus::ok && status != FemStatus::cancelled) {
        screens_[pnt::error_text] = failure_text(runtime_.messages, status, block_);
        screens_[pnt::dialog_result] = DialogResult::show_text;
        screens_.run(procedure::warn_err);
    }
    return status == FemStatus::ok;
}

// The object is taken by value and the areas point into this copy, so whatever the form editor
// writes there is dropped. The result is the answer in the block.
EditorResult<EditorObject> FormEditorClient::create(NewObject object, GuiHandle parent) {
    // Without a class the field is left as it stands.
    if (object.control_class) block_.control_class = *object.control_class;
    block_.no_name = !object.named;
    block_.name = "";
    block_.object_type = info_of(object.kind).type;
    // Must come before NewAreas, which writes the new attributes into this area. The other way
    // round they would be wiped.
    block_.kind_area = {};
    NewAreas areas(object.records, block_);
    // The new object has no handle yet, so the parent takes both places.
    return act(info_of(object.kind).create, parent, parent, areas.own, areas.text, areas.last);
}

// The size and picture are copies, passed only as input. The changed object is described by the
// answer.
EditorResult<EditorObject> FormEditorClient::change_kind(GuiHandle object, GuiHandle parent, FemObjectType to,
                                                         Lat2FieldRecord size, FemListArea picture,
                                                         bool field_retyped) {
    Text<256> area;
    // The flag travels in a word that answers use for a member count.
    block_.first_word = field_retyped ? 1 : 0;
    block_.object_type = to;
    return act(FemFunction::change_type, object, parent, bytes_of(size), bytes_of(picture), bytes_of(area));
}

EditorResult<EditorObject> FormEditorClient::remove(ObjectKind kind, GuiHandle object, GuiHandle parent) {
    return act(info_of(kind).remove, object, parent);
}

// For callers who also have to tell which name and record are meant. The shorter form sends
// whatever the block holds in those fields.
EditorResult<EditorObject> FormEditorClient::remove(ObjectKind kind, GuiHandle object, GuiHandle parent,
                                                    std::string_view name, StoreHandle record) {
    block_.name = name;
    block_.record = record;
    return act(info_of(kind).remove, object, parent);
}

EditorResult<EditorObject> FormEditorClient::delete_page(GuiHandle page) {
    return act(FemFunction::page_delete, page, GuiHandle::none);
}

EditorResult<EditorObject> FormEditorClient::clear_window(GuiHandle window, bool texts_only) {
    // Set at each call, because a value left from clearing texts alone would keep the controls the
    // next time.
    block_.keep_controls() = texts_only ? 1 : 0;
    return act(FemFunction::window_clear, window, GuiHandle::none);
}

EditorResult<EditorObject> FormEditorClient::copy_control(GuiHandle control, GuiHandle window, GuiPoint place) {
    // Coordinates outside sixteen bits stop at the nearest limit and do not wrap round: 40000
    // becomes 32767, not a negative place.
    const auto word = [](int value) { return static_cast<std::int16_t>(std::clamp<int>(value, INT16_MIN, INT16_MAX)); };
    block_.geometry.x = word(place.x);
    block_.geometry.y = word(place.y);
    // The area also serves the dragging functions, and drag_window_copy() leaves its mark there.
    block_.area<CopyArea>() = {};
    return act(FemFunction::copy_control, control, window);
}

EditorResult<EditorObject> FormEditorClient::move(ObjectKind kind, GuiHandle object, GuiHandle window) {
    return act(info_of(kind).move, object, window);
}

EditorResult<EditorObject> FormEditorClient::size(ObjectKind kind, GuiHandle object, GuiHandle window,
                                                  TrackFlags edges) {
    block_.size_edges = edges.bits();
    return act(info_of(kind).size, object, window);
}

// The point returned is where the person let go. Nothing is copied by this call; copy_control()
// does that.
EditorResult<GuiPoint> FormEditorClient::drag_copy(GuiHandle window, std::optional<FemGeometry> outline) {
    block_.parent = window;
    block_.object = GuiHandle::none;
    // Without an outline the geometry already in the block is used.
    if (outline) block_.geometry = *outline;
    block_.area<CopyArea>() = {};
    return track_copy();
}

EditorResult<GuiPoint> FormEditorClient::drag_window_copy(GuiHandle window) {
    // Marks the whole window as the thing dragged, so here the window is the object and there is
    // no parent.
    block_.area<CopyArea>() = {.tracked = CopyArea::whole_window};
    block_.object = window;
    block_.parent = GuiHandle::none;
    return track_copy();
}

// Expects object, parent and copy area to be set by the caller. An ending other than ok gives the
// status and no point.
EditorResult<GuiPoint> FormEditorClient::track_copy() {
    const FemStatus status = call(FemFunction::track_copy);
    if (status != FemStatus::ok) return status;
    return GuiPoint{block_.dragged_x(), block_.dragged_y()};
}

EditorResult<EditorObject> FormEditorClient::arrange(GuiHandle object, GuiHandle window, const Arrangement& how) {
    // Written in place, so members that are not assigned here keep their values, as does the
    // direction when `how` has none.
    ArrangeArea& area = block_.area<ArrangeArea>();
    if (how.direction) area.direction = *how.direction;
    area.same_size = how.same_size;
    area.spacing = how.spacing;
    area.alignment = how.alignment;
    area.per_line = how.per_line;
    area.keep_selection_order = how.keep_selection_order ? 1 : 0;
    return act(FemFunction::selection_arrange, object, window);
}

EditorResult<EditorObject> FormEditorClient::centre(GuiHandle object, GuiHandle window, CentreAxis axis) {
    block_.area<ArrangeArea>().centre = axis;
    return act(FemFunction::selection_centre, object, window);
}

EditorResult<EditorObject> FormEditorClient::undo_arrangement(GuiHandle object, GuiHandle window) {
    return act(FemFunction::selection_undo, object, window);
}

EditorResult<EditorObject> FormEditorClient::bring_to_front(GuiHandle object, GuiHandle window) {
    return act(FemFunction::bring_to_front, object, window);
}

EditorResult<EditorObject> FormEditorClient::send_to_back(GuiHandle object, GuiHandle window) {
    return act(FemFunction::send_to_back, object, window);
}

EditorResult<OrderedControl> FormEditorClient::next_control(GuiHandle after, GuiHandle window) {
    const auto next = act(FemFunction::next_control, after, window);
    if (!next) return next.error();
    // EditorObject reduces the answer to yes or no, so the group state is read from the block
    // itself.
    return OrderedControl{*next, GroupState{block_.answer.value()}};
}

EditorResult<EditorObject> FormEditorClient::reorder(GuiHandle object, GuiHandle reference, OrderPlace place,
                                                     bool whole_group) {
    block_.order_place = place;
    // `reference` goes in the place of the parent: it is the object beside which the other is put,
    // not a window.
    return act(whole_group ? FemFunction::reorder_group : FemFunction::reorder_control, object, reference);
}

EditorResult<EditorObject> FormEditorClient::define_group(GuiHandle window) {
    // Clears what toggle() or select_area() left in the area that they share with this function.
    block_.area<SelectionArea>() = {};
    return act(FemFunction::group_define, GuiHandle::none, window);
}

EditorResult<EditorObject> FormEditorClient::dissolve_group(GuiHandle group, GuiHandle window) {
    return act(FemFunction::group_dissolve, group, window);
}

bool FormEditorClient::is_grouped(GuiHandle object, GuiHandle window) {
    // Cleared first, so an earlier yes cannot be taken for this answer. A failed call counts as
    // no.
    block_.answer = 0;
    return act(FemFunction::is_grouped, object, window).value_or({}).answer;
}

bool FormEditorClient::selection_contains(GuiHandle object, GuiHandle window) {
    return act(FemFunction::selection_contains, object, window).value_or({}).answer;
}

EditorResult<EditorObject> FormEditorClient::apply_font(GuiHandle object, GuiHandle window, Lat2FontRecord font,
                                                        std::string_view style_name) {
    // Only the name goes in the block. The font's own record is a separate area of the call.
    block_.area<FontArea>().style_name = style_name;
    return act(FemFunction::font_apply, object, window, bytes_of(font));
}

// Names no object and no window, which is what sets it apart from apply_font().
EditorResult<EditorObject> FormEditorClient::define_font(Lat2FontRecord font, std::string_view style_name) {
    block_.area<FontArea>().style_name = style_name;
    return act(FemFunction::font_set, GuiHandle::none, GuiHandle::none, bytes_of(font));
}

EditorResult<EditorObject> FormEditorClient::act_on_ole(FemFunction function, GuiHandle object, GuiHandle window,
                                                        OleArea area, bool shared) {
    // With `shared` the block gets the same attributes as the separate area. Without it the
    // block's area keeps its contents. `area` is a copy in both cases, so changes to it do not
    // reach the caller.
    if (shared) block_.area<OleArea>() = area;
    return act(function, object, window, bytes_of(area));
}

EditorResult<EditorObject> FormEditorClient::edit_ole_links(GuiHandle window) {
    return act_on_ole(FemFunction::ole_edit_links, GuiHandle::none, window, {}, false);
}

EditorResult<EditorObject> FormEditorClient::insert_into_ole_object(GuiHandle object, GuiHandle window,
                                                                    const OleArea& area) {
    return act_on_ole(FemFunction::ole_insert_into_site, object, window, area, true);
}

EditorResult<EditorObject> FormEditorClient::empty_ole_object(GuiHandle object, GuiHandle window, const OleArea& area) {
    return act_on_ole(FemFunction::ole_empty_site, object, window, area, true);
}

EditorResult<EditorObject> FormEditorClient::load_ole_object(GuiHandle object, GuiHandle window,
                                                             std::string_view file_name) {
    // The length is sent beside the name: "LOGO.DOC" goes out with 8. The rest of the area has
    // default values.
    const OleArea area{.file_name_length = static_cast<std::uint16_t>(file_name.size()), .file_name = file_name};
    return act_on_ole(FemFunction::ole_load, object, window, area, true);
}

EditorResult<EditorObject> FormEditorClient::offer_ole_verbs(GuiHandle object, GuiHandle window, OleArea document,
                                                             GuiHandle menu) {
    // The menu's handle travels as a plain number in the document's attributes. Only this method's
    // copy is changed.
    document.verb_argument = number_of(menu);
    return act_on_ole(FemFunction::ole_set_verbs, object, window, document, true);
}

EditorResult<EditorObject> FormEditorClient::keep_ole_data(GuiHandle object, GuiHandle window) {
    return act_on_ole(FemFunction::ole_save, object, window, {}, false);
}

EditorResult<EditorObject> FormEditorClient::take_ole_extents(GuiHandle object, GuiHandle window) {
    return act_on_ole(FemFunction::ole_take_extents, object, window, {}, false);
}

EditorResult<EditorObject> FormEditorClient::next_window() {
    // No handle and no record go out, so the request names no window to start from.
    block_.record = 0;
    return act(FemFunction::window_next, GuiHandle::none, GuiHandle::none);
}

EditorResult<EditorObject> FormEditorClient::hide_window(GuiHandle window) {
    return act(FemFunction::window_hide, window, GuiHandle::none);
}

FemStatus FormEditorClient::hide_window_of_record(StoreHandle record) {
    // Without a handle the record alone names the window. hide_window() uses the same function
    // with a handle.
    block_.object = GuiHandle::none;
    block_.record = record;
    return call(FemFunction::window_hide);
}

EditorResult<EditorObject> FormEditorClient::rebuild_listed_windows(HeapId heap, std::uint16_t count) {
    block_.heap = heap;
    block_.listed_windows = count;
    // Asks for a window that was built to be selected as well, which is what the returned object
    // describes.
    block_.select_built = 1;
    // Answered only when something is built and selected.
    block_.object = GuiHandle::none;
    block_.record = 0;
    const FemStatus status = call(FemFunction::window_rebuild_listed);
    // An ok status with no handle in the object means that there was nothing to build and select.
    if (status != FemStatus::ok) return status;
    return object_in(block_);
}

std::optional<VariableData> FormEditorClient::current_variable_data() {
    // Room for the list, which comes first.
    constexpr std::size_t list_room = 511;
    std::array<std::uint8_t, list_room> answer{};
    // A failed call gives no value, so the parser sees the buffer only after an ok answer. The
    // buffer starts as zeros, so bytes that were not written are at least defined.
    if (call(FemFunction::get_control_data, answer) != FemStatus::ok) return std::nullopt;
    return VariableData::parse(answer);
}

}  // namespace qv::painter
