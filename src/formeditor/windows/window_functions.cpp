/*
 * Carries out requests on the windows and dialog boxes of the design surface, reading the request
 * from a call and writing the answer into its parameter block. A new window passes through four
 * steps: a name, an outline drawn by the person, a stored record, and a real window built from
 * that record. Later requests find the record again through the block or through surface_.current
 * and hand the work to the builder or the selector. Controls and texts are worked on for one
 * window at a time, so that window is opened before they are counted, built or removed.
 */
#include "formeditor/windows/window_functions.h"

namespace qv::formeditor {
namespace {

// Counted in grid cells: with cells of 8 by 16 the first outline is 40 by 64.
constexpr GuiSize first_cells{5, 4};

}  // namespace

FemStatus WindowFunctions::create_window(const Call& call) {
    const auto record = call.second.read<Lat2ObjectRecord>();
    StoredObject window{.title = call.third.text(record.title_length)};
    window.block.style = record.style.bits();
    window.block.flags = Flags<ObjectFlag>::from_bits(call.block.area<WindowArea>().flags);
    window.block.set_object_class(ObjectClass::window);

    const FemStatus status = create(window, record.bounds.rect().position(), call);
    if (!failed(status) && record.style.has(WindowStyle::menu_bar) && !window.block.flags.has(ObjectFlag::action_bar)) {
        builder_.call_menu_service(ActbarFunction::add, window, call.block.object);
    }
    return status;
}

FemStatus WindowFunctions::create_dialog_box(const Call& call) {
    auto record = call.second.read<DialogBoxRecord>();
    record.style = {DialogStyle::title_bar, DialogStyle::system_menu};
    StoredObject dialog{.title = call.third.text(record.title_length)};
    dialog.block.style = record.style.bits();
    dialog.block.set_object_class(ObjectClass::dialog_box);
    call.block.area<WindowArea>().flags = dialog.block.flags.bits();

    const FemStatus status = create(dialog, record.bounds.rect().position(), call);
    if (failed(status)) return status;
    // create() has filled in position and size from the outline, so the caller gets the box as it
    // was stored, not the bounds it asked for.
    record.bounds = Lat2Bounds::of(GuiRect::at(stored_position(dialog), shown_size(dialog)));
    call.second.write(record);
    return FemStatus::ok;
}

FemStatus WindowFunctions::show(const Call& call, bool visible) {
    FemParmBlock& block = call.block;
    const Current& current = surface_.current;
    // If the block names the current window, the record comes from surface_.current and the
    // block's own record number is ignored.
    const bool is_current = block.object != GuiHandle::none && block.object == current.window;
    const auto object = surface_.windows.read(is_current ? current.record : block.record.value());
    if (!object) return object.error();

    const WindowBuilder::Built built = visible ? builder_.show(object->handle) : builder_.ensure(object->handle);
    // Answered whatever the status is, since a window can be built and still report that something
    // on it is missing.
    block.object = built.window;
    block.object_type = object_type_of(*object);
    return built.status;
}

FemStatus WindowFunctions::hide(const Call& call) {
    const auto object = surface_.windows.named_in(call.block);
    if (!object || object->block.window == 0U) return FemStatus::ok;
    // A page is there for as long as its notebook is.
    if (!is_a(*object, ObjectClass::notebook_page)) builder_.take_down(object->handle);
    call.block.object = surface_.current.window == GuiHandle::none ? GuiHandle::none : real_window(*object);
    return FemStatus::ok;
}

FemStatus WindowFunctions::select(const Call& call) {
    const auto window = surface_.windows.named_in(call.block);
    if (!window || real_window(*window) == GuiHandle::none) return FemStatus::not_found;
    if (!surface_.marks.has_extensions() && !is_a(*window, ObjectClass::notebook_page)) {
        surface_.gui.windows.show(real_window(*window));
    }
    selector_.select_window(*window);
    call.block.record = window->handle;
    return FemStatus::ok;
}

FemStatus WindowFunctions::select_next(const Call& call) {
    std::vector<StoredObject> windows = surface_.windows.all();
    const auto current = std::ranges::find(windows, surface_.current.record, &StoredObject::handle);
    if (current == windows.end()) return FemStatus::not_found;
    // Puts the current window last: with A, B, C, D and B current the order becomes C, D, A, B.
    // The search thus wraps round, and comes back to B only if no other window qualifies.
    std::rotate(windows.begin(), current + 1, windows.end());
    const auto next = std::ranges::find_if(windows, [](const StoredObject& each) {
        return real_window(each) != GuiHandle::none && !is_a(each, ObjectClass::notebook_page);
    });
    if (next == windows.end()) return FemStatus::ok;

    call.block.object = real_window(*next);
    if (next->handle == surface_.current.record) return FemStatus::ok;
    surface_.gui.windows.show(real_window(*next));
    return select(call);
}

FemStatus WindowFunctions::clear(const Call& call) {
    const auto window = surface_.windows.read(surface_.current.record);
    if (!window) return FemStatus::ok;
    // The selection is let go first, because the controls and texts it may refer to are about to
    // be removed.
    selector_.drop();
    FemStatus status = surface_.controls.open(window->handle);
    // A nonzero keep_controls spares only the controls; the texts go in either case.
    if (!failed(status) && call.block.keep_controls() == 0) status = controls_.remove_all();

    const FemStatus texts = texts_.open(window->handle);
    // A damaged text list cannot be opened and emptied, so the extra data of the record is
    // overwritten with nothing instead.
    if (texts == FemStatus::damaged) {
        keep_first(status, passed_on(surface_.store.put_object_extra(window->handle, {})));
    } else {
        keep_first(status, failed(texts) ? texts : texts_.remove_all());
    }
    selector_.select_window(*window);
    return status;
}

FemStatus WindowFunctions::remove() {
    const Current& current = surface_.current;
    // With a control or text selected the request is refused, so that the window does not go in
    // its place.
    if (current.record == 0 || current.has_object()) return FemStatus::not_found;
    return builder_.remove(current.record);
}

FemStatus WindowFunctions::window_of_record(const Call& call) {
    const auto object = surface_.windows.read(call.block.record);
    call.block.object = object ? real_window(*object) : GuiHandle::none;
    return object ? FemStatus::ok : FemStatus::record_unreadable;
}

FemStatus WindowFunctions::name_of_window(const Call& call) {
    const auto object = surface_.windows.named_in(call.block);
    if (object) call.answer_name(object->name);
    return object.error();
}

FemStatus WindowFunctions::retag_all() {
    for (const StoredObject& object : surface_.windows.all()) {
        const GuiHandle real = real_window(object);
        if (real == GuiHandle::none) continue;
        surface_.gui.windows.set_tag(real, as_window_tag({.letter = tag_letter_of(object), .id = object.handle}));
        // The current window is recognised by its real handle, and the record number kept for it
        // is set to that of the record just read.
        if (real == surface_.current.window) surface_.current.record = object.handle;
    }
    return FemStatus::ok;
}

FemStatus WindowFunctions::rebuild_listed(const Call& call) {
    FemParmBlock& block = call.block;
    std::vector<RecordHandle> records(block.listed_windows);
    const VirtualHeap* const heap = surface_.runtime.heaps.find(block.heap);
    // An empty list needs no heap and ends in ok.
    if (!heap && !records.empty()) return FemStatus::no_heap;
    // The list starts one byte into the heap, so the third handle is at 1 + 2 *
    // sizeof(RecordHandle).
    for (std::size_t i = 0; i < records.size(); ++i) records[i] = heap->get<RecordHandle>(1 + i * sizeof(RecordHandle));

    FemStatus status = FemStatus::ok;
    for (const RecordHandle& record : records) {
        const auto window = surface_.windows.read(record);
        if (!window || is_a(*window, ObjectClass::message_box)) continue;
        // A window that exists gets only what is new in its record; one that does not is built
        // whole, and only if the caller wants it selected.
        if (real_window(*window) != GuiHandle::none) {
            keep_first(status, show_additions(*window, call));
        } else if (block.select_built == 1) {
            // show() prefers the current window if the block names it, and an earlier round may
            // have left that handle here. Clearing it makes show() go by the record.
            block.object = GuiHandle::none;
            block.record = record;
            keep_first(status, show(call));
            keep_first(status, select(call));
            block.parent = block.object;
            call.answer_name(window->name);
        }
    }
    return status;
}

// Nothing is stored until the outline is finished, so giving up there leaves no record; a failure
// after that deletes the record again. On success the block holds the real window and its record,
// and `object` holds what was stored.
FemStatus WindowFunctions::create(StoredObject& object, GuiPoint start, const Call& call) {
    FemParmBlock& block = call.block;
    const bool dialog = is_a(object, ObjectClass::dialog_box);
    const auto name = surface_.names.for_new(dialog ? &FemNamePrefixes::dialog_box : &FemNamePrefixes::window, block);
    if (!name) return name.error();
    const GuiHandle on_surface = surface_.workspace.parent_for_new();
    const GuiHandle parent = block.parent != GuiHandle::none ? block.parent.value() : on_surface;
    const auto box = draw_outline(object, start, parent);
    if (!box) return box.error();

    object.name = name_to_store(*name);
    set_stored_position(object, box->position());
    object.block.width = to_word(box->width);
    object.block.height = to_word(box->height);
    if (failed(store_new(object, block))) return FemStatus::not_created;

    // An unclipped window is hung on the surface itself so that its parent does not cut it off,
    // but its position still counts from `parent`.
    const bool floats = !dialog && styles_of(object).has(WindowStyle::unclipped) && !surface_.workspace.on_desktop();
    const GuiHandle real = builder_.build(object, floats ? on_surface : parent, parent).window;
    if (real == GuiHandle::none) {
        builder_.remove(object.handle);
        return FemStatus::not_created;
    }
    surface_.gui.windows.show(real);
    call.answer_name(*name);
    block.object = real;
    block.record = object.handle;
    block.parent = GuiHandle::none;
    return FemStatus::ok;
}

// Tracks the outline in surface coordinates and gives back the position within `parent` and the
// size of the client area. If the frame takes 8 by 28, an outline of 200 by 150 yields 192 by 122.
Outcome<GuiRect> WindowFunctions::draw_outline(const StoredObject& object, GuiPoint start, GuiHandle parent) {
    const Workspace& workspace = surface_.workspace;
    const GuiHandle on_surface = workspace.parent_for_new();
    const GuiSize cell = surface_.grid.cell();
    // `start` is of use only for a window placed straight on the surface; inside another parent
    // the outline starts at that parent's own origin.
    if (parent != on_surface) start = workspace.map({}, parent, on_surface);
    const auto outer = surface_.tracker.place_and_size(
        on_surface, {first_cells.width * cell.width, first_cells.height * cell.height}, {}, start);
    if (!outer) return outer;

    const WindowStyles style = is_a(object, ObjectClass::dialog_box) ? builder_.gui_style(object) : styles_of(object);
    return GuiRect::at(workspace.map(outer->position(), on_surface, parent),
                       workspace.client_size(outer->size(), style));
}

FemStatus WindowFunctions::store_new(StoredObject& object, const FemParmBlock& block) {
    StoreClient& store = surface_.store;
    const auto record = store.add_object(object.block, object.name);
    if (!record) return passed_on(record.error());
    object.handle = *record;

    VariableData data{.items = WindowItems{}.encode()};
    if (is_a(object, ObjectClass::dialog_box)) data.set_first_data_blob(0);
    FemStatus status = surface_.windows.put_data(*record, data);
    keep_first(status, passed_on(store.put_title(*record, object.title)));
    if (failed(status)) {
        store.delete_object(*record);
        return status;
    }
    // The parent is optional: a name that finds no window leaves the new one without an owner.
    if (const auto owner = surface_.windows.named(block.area<WindowArea>().parent_name)) {
        store.set_parent(*record, owner->handle);
    }
    return FemStatus::ok;
}

FemStatus WindowFunctions::show_additions(const StoredObject& window, const Call& call) {
    const GuiHandle real = real_window(window);
    call.block.parent = real;
    if (const FemStatus status = surface_.controls.open(window.handle); failed(status)) return status;
    const ControlBuilder::Built built = controls_.build_missing(real);
    std::vector<SurfaceObject> added;
    for (const GuiHandle control : built.windows) added.push_back(SurfaceObject::of_control(control));

    FemStatus status = built.status;
    if (const FemStatus texts = texts_.open(window.handle); failed(texts)) return texts;
    // New texts are added at the end: with 3 before and 5 after, those at 3 and 4 are new.
    const std::size_t old_texts = texts_.count();
    keep_first(status, texts_.show_new());
    for (std::size_t i = old_texts; i < texts_.count(); ++i) added.push_back(SurfaceObject::of_text(i));

    if (call.block.select_built == 1 && !added.empty()) keep_first(status, select_additions(added, call));
    return status;
}

FemStatus WindowFunctions::select_additions(const std::vector<SurfaceObject>& added, const Call& call) {
    FemParmBlock& block = call.block;
    if (const FemStatus status = selector_.enter_window(block.parent, block); failed(status)) return status;
    call.answer_name({});
    // Several additions cannot be told by one name, so the type says several and the selector
    // reports the rest.
    if (added.size() > 1) {
        selector_.select_several(added);
        selector_.report_selection(block);
        block.object_type = FemObjectType::several;
        return FemStatus::ok;
    }
    if (added.front().is_text()) {
        selector_.select_text(added.front().text, call);
        block.object = texts_.name_of(added.front().text);
        block.object_type = FemObjectType::text;
        return FemStatus::ok;
    }
    const auto control = surface_.controls.load(added.front().control);
    if (!control) return control.error();
    block.object_type = object_type_of(control->record);
    return selector_.select_control(*control, call);
}

}  // namespace qv::formeditor
