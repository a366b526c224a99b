/*
 * Runs one function of the form editor per call and writes the status and the current object's
 * geometry into the parameter block. `perform` settles which function the code means, `dispatch`
 * picks a branch by section, and the branch calls the feature object that does the work. Controls
 * go through `control`, which handles special cases, to `common_control`, where a table lookup
 * replaces a case for each kind. The features share `surface_`, so the current window and control
 * carry over from call to call.
 */
#include "formeditor/editor.h"

#include "formeditor/function_codes.h"

namespace qv::formeditor {
namespace {

using F = FemFunction;

/// The caller says which of the three kinds of button it is looking for.
ControlKind kind_sought(ControlKind section_kind, const FemParmBlock& block) {
    // Sections other than that of the buttons keep their kind, whatever the object type says.
    if (section_kind != ControlKind::push_button) return section_kind;
    switch (block.object_type) {
    case FemObjectType::push_button: return ControlKind::push_button;
    case FemObjectType::radio_button: return ControlKind::radio_button;
    case FemObjectType::check_box: return ControlKind::check_box;
    default: return ControlKind::any;
    }
}

}  // namespace

// The members are complete before this body runs, so the builder is handed finished objects. The
// three kinds of button share `buttons_`, and group boxes go in through a call of their own,
// without a `ControlKind`.
Editor::Editor(Runtime& runtime, Loadable<Store>& store) : surface_(runtime, store) {
    builder_.add_kind(ControlKind::push_button, buttons_);
    builder_.add_kind(ControlKind::radio_button, buttons_);
    builder_.add_kind(ControlKind::check_box, buttons_);
    builder_.add_kind(ControlKind::entry_field, entry_fields_);
    builder_.add_kind(ControlKind::list_box, list_boxes_);
    builder_.add_kind(ControlKind::scroll_bar, scroll_bars_);
    builder_.add_kind(ControlKind::user_control, user_controls_);
    builder_.add_kind(ControlKind::selection_box, selection_boxes_);
    builder_.add_kind(ControlKind::multi_line_entry_field, multi_line_fields_);
    builder_.add_kind(ControlKind::bitmap, bitmaps_);
    builder_.add_kind(ControlKind::notebook, notebooks_);
    builder_.add_kind(ControlKind::ole_object, ole_objects_);
    builder_.add_group_box_kind(group_boxes_);
}

// The store is released even after a failed function, and failures noted by the marks are
// collected before the status is written. The geometry is read last, so it describes the current
// object as the call left it.
void Editor::perform(const Call& call) {
    FemParmBlock& block = call.block;
    // Set afresh before any feature runs; a value other than 1 turns it off.
    surface_.live_activex = block.live_activex == 1;
    // A code that names nothing has been replaced by now: 5000, for example, arrives as 5001.
    FemStatus status = dispatch(function_meant_by(block.function), call);
    keep_first(status, release_store());
    keep_first(status, surface_.marks.take_failure());
    block.status = status;

    // Whatever font the function put in use, the next call starts from the default.
    surface_.fonts.use(Fonts::default_font);
    const GuiRect& box = surface_.current.box;
    block.geometry = {as_word(box.x), as_word(box.y), as_word(box.width), as_word(box.height),
                      as_word(surface_.current.offset)};
}

// The texts are closed before the controls; the status is that of the controls alone.
FemStatus Editor::release_store() {
    texts_.close();
    return surface_.controls.close();
}

// The sections without a case here are those of the controls, from buttons to notebooks, and they
// fall to `control`. OLE objects have a branch of their own because their section mixes functions
// for sites and links with the common operations.
FemStatus Editor::dispatch(FemFunction function, const Call& call) {
    switch (section_of(function)) {
    case Section::general: return general(function, call);
    case Section::all_windows: return all_windows(function, call);
    case Section::windows: return window(function, call);
    case Section::dialog_boxes:
    case Section::message_boxes: return dialog_or_message_box(function, call);
    case Section::texts: return text(function, call);
    case Section::selection: return selection(function, call);
    case Section::fonts: return function == F::font_set ? fonts_.set(call) : fonts_.apply(call);
    case Section::ole_objects: return ole_object(function, call);
    default: return control(function, call);
    }
}

// `initialise`, `terminate` and `reselect` are methods of the editor because each involves several
// features; the other cases go straight to one object.
FemStatus Editor::general(FemFunction function, const Call& call) {
    switch (function) {
    case F::initialise: return initialise(call);
    case F::terminate: return terminate();
    case F::window_of_record: return windows_.window_of_record(call);
    case F::name_of_window: return windows_.name_of_window(call);
    case F::deselect_all: return selection_.deselect_all(call);
    case F::next_control: return order_.next_control(call);
    case F::reorder_control: return order_.reorder_control(call);
    case F::reorder_group: return order_.reorder_group(call);
    case F::deselect: return selection_.deselect();
    case F::reselect: return reselect(call.block);
    case F::is_grouped: return order_.is_grouped(call);
    case F::copy_control: return copier_.copy(call);
    case F::set_name_prefixes: return surface_.names.set_prefixes(call);
    case F::make_name_unique: return surface_.names.make_unique(call);
    case F::select_by_record: return controls_.select_by_record(call);
    case F::change_type: return type_changer_.change(call);
    case F::track_copy: return copier_.track(call);
    case F::reload_texts: return text_functions_.reload();
    case F::get_control_data: return controls_.get_data(call);
    case F::send_to_back: return selection_.send_to_back();
    case F::bring_to_front: return selection_.bring_to_front();
    case F::get_height_correction: return controls_.get_height_correction(call);
    // A code within the section's range but without a case does no work and reports success.
    default: return FemStatus::ok;
    }
}

// A code that names nothing in this section arrives as `resize_workspace`, so that case also
// serves calls with a number such as 1000.
FemStatus Editor::all_windows(FemFunction function, const Call& call) {
    switch (function) {
    case F::set_grid: return workspace_.set_grid(call);
    case F::resize_workspace: return workspace_.resize(call);
    case F::close_all_windows: return window_list_.close_all();
    case F::get_grid: return workspace_.get_grid(call);
    case F::rebuild_on_desktop: return window_list_.rebuild_all(true, call.block);
    case F::rebuild_in_workspace: return window_list_.rebuild_all(false, call.block);
    case F::show_all_windows: return window_list_.show_all();
    case F::hide_all_windows: return window_list_.hide_all();
    default: return FemStatus::ok;
    }
}

// Attributes and conversions go to `window_attributes_`, moving and sizing to `window_geometry_`,
// and most of the rest to `windows_`. `window_idle`, the section's last code, has no case and so
// only reports success.
FemStatus Editor::window(FemFunction function, const Call& call) {
    switch (function) {
    case F::window_create: return windows_.create_window(call);
    case F::window_delete: return windows_.remove();
    case F::window_show: return windows_.show(call);
    case F::window_hide: return windows_.hide(call);
    case F::window_get: return window_attributes_.get(ObjectClass::window, call);
    case F::window_apply: return window_attributes_.apply(ObjectClass::window, call);
    case F::window_clear: return windows_.clear(call);
    case F::window_move: return window_geometry_.move();
    case F::window_size: return window_geometry_.size(call);
    case F::window_select: return windows_.select(call);
    case F::window_next: return windows_.select_next(call);
    case F::window_record_position: return window_geometry_.record_position(call);
    case F::window_record_size: return window_geometry_.record_size(call);
    case F::window_first_query:
    // Both handles are cleared in the caller's block, and no feature is asked.
    case F::window_second_query: call.block.object = call.block.parent = GuiHandle::none; return FemStatus::ok;
    case F::window_build: return windows_.show(call, false);
    case F::window_retag_all: return windows_.retag_all();
    case F::dialog_to_window: return window_attributes_.convert_to(ObjectClass::window, call);
    case F::window_to_dialog: return window_attributes_.convert_to(ObjectClass::dialog_box, call);
    case F::window_rebuild_listed: return windows_.rebuild_listed(call);
    default: return FemStatus::ok;
    }
}

// Dialog boxes use the same features as windows, told apart by the `ObjectClass` passed along or
// by a create function of their own. Message boxes have a separate feature, and
// `message_box_apply` reaches it by the default.
FemStatus Editor::dialog_or_message_box(FemFunction function, const Call& call) {
    switch (function) {
    case F::dialog_create: return windows_.create_dialog_box(call);
    case F::dialog_delete: return windows_.remove();
    case F::dialog_get: return window_attributes_.get(ObjectClass::dialog_box, call);
    case F::dialog_apply: return window_attributes_.apply(ObjectClass::dialog_box, call);
    case F::dialog_move:
    case F::dialog_drag: return window_geometry_.move();
    case F::dialog_size: return window_geometry_.size(call);
    case F::dialog_select: return windows_.select(call);
    case F::dialog_show: return windows_.show(call);
    case F::message_box_create: return message_boxes_.create(call);
    case F::message_box_delete: return message_boxes_.remove(call);
    case F::message_box_get: return message_boxes_.get(call);
    default: return message_boxes_.apply(call);
    }
}

FemStatus Editor::text(FemFunction function, const Call& call) {
    switch (function) {
    case F::text_at_point: return text_functions_.find_at_point(call);
    case F::text_create: return text_functions_.create(call);
    case F::text_delete: return text_functions_.remove();
    case F::text_get: return text_functions_.get(call);
    case F::text_apply: return text_functions_.apply(call);
    case F::text_move: return text_functions_.move(call);
    case F::text_select: return text_functions_.select(call);
    default: return text_functions_.refresh_background();
    }
}

// A group moves by the same function as a loose selection. Toggling a text goes to the text
// feature rather than to `selection_`.
FemStatus Editor::selection(FemFunction function, const Call& call) {
    switch (function) {
    case F::group_define: return order_.define_group(call);
    case F::group_select: return order_.select_group(call);
    case F::group_dissolve: return order_.dissolve_group();
    case F::group_move:
    case F::selection_move: return layout_.move(call);
    case F::selection_by_rectangle: return selection_.by_rectangle(call);
    case F::selection_arrange: return layout_.arrange(call);
    case F::selection_toggle: return selection_.toggle_control(call);
    case F::selection_toggle_text: return text_functions_.toggle(call);
    case F::selection_contains: return selection_.contains(call);
    case F::selection_size: return layout_.size(call);
    case F::selection_set_size_permissions: return layout_.set_size_permissions(call);
    case F::selection_delete: return selection_.remove();
    case F::selection_undo: return layout_.undo(call);
    case F::selection_centre: return layout_.centre(call);
    default: return FemStatus::ok;
    }
}

// Handles what the common path cannot: functions without an entry in its table, such as those for
// pages, and conditions that must hold first.
FemStatus Editor::control(FemFunction function, const Call& call) {
    const bool has_control = surface_.current.has_control();
    switch (function) {
    // With no current control, applying a group box succeeds without work, while deleting a
    // notebook reports `not_found`.
    case F::group_box_apply: return has_control ? common_control(function, call) : FemStatus::ok;
    case F::group_box_at_point: return selection_.group_box_at_point(call);
    // Where notebooks are not available, creation is skipped and still answers ok.
    case F::notebook_create: return notebooks_.available() ? common_control(function, call) : FemStatus::ok;
    case F::notebook_delete: return has_control ? common_control(function, call) : FemStatus::not_found;
    case F::notebook_list_pages: return page_functions_.list(call);
    case F::notebook_apply_pages: return page_functions_.apply_all(call);
    case F::page_select: return page_functions_.select(call);
    case F::page_get: return page_functions_.get(call);
    case F::page_apply: return page_functions_.apply(call);
    case F::page_create: return page_functions_.create(call);
    case F::page_delete: return page_functions_.remove(call);
    case F::page_notebook: return page_functions_.notebook_of(call);
    default: return common_control(function, call);
    }
}

// Turns a function into a kind and an operation. Every function routed here must be in
// `control_sections`, since `value()` throws on an empty optional. For example, `entry_field_move`
// yields an entry field and `move`, and ends in `controls_.move()`.
FemStatus Editor::common_control(FemFunction function, const Call& call) {
    const ControlRequest request = control_request(function).value();
    switch (request.operation) {
    case ControlOperation::create:
        // The builder is given both the section's kind and the class in the block. For buttons,
        // `get` and `select` go by the object type instead.
        return controls_.create(builder_.kind_of({.kind = request.kind, .style = call.block.control_class}), call);
    case ControlOperation::remove: return controls_.remove();
    case ControlOperation::get: return controls_.get(kind_sought(request.kind, call.block), call);
    case ControlOperation::apply: return controls_.apply(request.kind, call);
    case ControlOperation::select: return controls_.select(kind_sought(request.kind, call.block), call);
    case ControlOperation::move: return controls_.move();
    default: return controls_.size(call);
    }
}

// OLE starts after the workspace because it needs the frame window, and only if the workspace did
// not fail. A repeated call leaves an active OLE alone.
FemStatus Editor::initialise(const Call& call) {
    // Read first, since the same field carries the answer back.
    const bool ole_wanted = call.block.area<InitialisationArea>().ole;
    const FemStatus status = workspace_.initialise(call);
    if (!failed(status) && ole_wanted && !ole_objects_.active()) ole_objects_.start(surface_.workspace.frame());
    // Wanted but not started gives false, and so does not wanted, even if an earlier call started
    // OLE. Failure to start does not change the status.
    call.block.area<InitialisationArea>().ole = ole_wanted && ole_objects_.active();
    return status;
}

FemStatus Editor::ole_object(FemFunction function, const Call& call) {
    switch (function) {
    case F::ole_edit_links: return ole_objects_.edit_links(call);
    case F::ole_empty_site: return ole_objects_.empty_site(call);
    case F::ole_set_verbs: return ole_objects_.set_verbs(call);
    case F::ole_save: return ole_objects_.save(call);
    case F::ole_take_extents: return ole_objects_.take_extents(call);
    case F::ole_is_container: return ole_objects_.is_container(call);
    case F::ole_get_type: return ole_objects_.object_type(call);
    case F::ole_insert_into_site: return ole_objects_.insert_into_site(call);
    case F::ole_load: return ole_objects_.load(call);
    default: return common_control(function, call);
    }
}

/// Back to the current window after the painter's own dialogs: its marks, its object and its place as the container
/// into which objects go.
FemStatus Editor::reselect(FemParmBlock& block) {
    const GuiHandle window = surface_.current.window;
    // With no current window there is no container to take, which counts as success.
    const FemStatus container = window != GuiHandle::none ? ole_objects_.take_container(window, block) : FemStatus::ok;
    // Runs even if taking the container failed; that earlier failure is then the one reported.
    const FemStatus resumed = selector_.resume(block);
    return failed(container) ? container : resumed;
}

// The windows are closed before the selector and OLE stop, in that order. The answer is ok
// whatever closing returned.
FemStatus Editor::terminate() {
    window_list_.close_all();
    selector_.stop();
    ole_objects_.stop();
    return FemStatus::ok;
}

}  // namespace qv::formeditor
