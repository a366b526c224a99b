/*
 * Carries out requests that reach it as a block with a function number, and answers in the same
 * block. A control is made from a class name or from saved bytes, becomes current, is shown and
 * measured, and is then registered under its window's handle; closing the window takes it out
 * again. Showing and measuring act on the current control, so it must be set before them. The
 * class library and the control host are fetched when needed and may be absent, in which case the
 * work that needs them is left out.
 */
#include "controls/activex/activex_support.h"

namespace qv {

namespace {

constexpr std::uint32_t header_size = sizeof(ActivexDataHeader);

}  // namespace

ActivexSupport::~ActivexSupport() {
    if (advanced_) runtime_.addresses.release(*advanced_);
}

void ActivexSupport::call(ProgocxParmBlock& block) {
    Call call{block, *view_as<OcxPlacementText>(bytes_of(block.text))};
    perform(call);
}

void ActivexSupport::perform(Call& call) {
    switch (call.block.function.value()) {
    case OcxFunction::save_data: return save_data(call);
    case OcxFunction::open_container: return open_container(call);
    case OcxFunction::create_from_buffer: return create_from_class(call);
    case OcxFunction::place_control: return place_control(call);
    case OcxFunction::recreate: return recreate(call);
    case OcxFunction::hide_properties: return hide_properties(call);
    case OcxFunction::load_saved: return load_saved(call);
    case OcxFunction::do_verb: return do_verb(call);
    case OcxFunction::verb_menu: return verb_menu(call);
    case OcxFunction::grid_columns: return grid_columns(call);
    case OcxFunction::grid_defaults: return grid_defaults(call);
    case OcxFunction::insert_dialog: return insert_dialog(call);
    case OcxFunction::add_by_identifier: return add_by_identifier(call);
    case OcxFunction::show_properties: return show_properties(call);
    default: break;
    }
    // Every case above returns, so only a function without a case gets here.
    call.block.status = ocx_status::unknown_function;
}

/// A window is made a container once; it also becomes the one in which the next controls are made. The first
/// container of the run tells the property viewer to get ready.
void ActivexSupport::open_container(Call& call) {
    container_ = call.window();
    if (!containers_.insert(container_).second) return;

    // Live samples of common controls follow the container's size, as they would in any other window.
    if (ClassLibrary* const library = classes()) {
        library->set_event(library->windows().from_handle(container_), ClassEvent::window_resized,
                           "ccpainterSizedWindow");
    }
    if (std::exchange(first_container_, false)) request_viewer(ViewerFunction::locate_modules, container_);
}

void ActivexSupport::create_from_class(Call& call) {
    EmbeddedControls* const host = controls();
    const bool has_container = container_ != GuiHandle::none;
    // Without a host or an open container there is no control, and make_current then reports the
    // size of a bare header.
    make_current(call, host && has_container ? host->create(call.window(), call.class_name()) : ObjectRef::none);
}

void ActivexSupport::place_control(Call& call) {
    if (look_up(call.window()) == ObjectRef::none) return;
    place(call);
    call.block.data_size = measure() + header_size;
}

void ActivexSupport::save_data(Call& call) {
    ProgocxParmBlock& block = call.block;
    if (look_up(call.window()) == ObjectRef::none) {
        block.status = ocx_status::no_data;
        return;
    }
    block.status = ocx_status::no_data;
    // Read now, because data_size is both the room given and the size answered, and is set to 0
    // below.
    const std::uint32_t room = block.data_size;
    if (room == 0) return;

    measured_.reset();
    const std::uint32_t size = measure();
    const Bytes buffer = runtime_.addresses.resolve(block.data);
    const std::size_t usable = std::min<std::size_t>(buffer.size(), room);
    block.data_size = 0;
    // Nothing goes past the room that the caller named, nor into memory that it did not give.
    if (!measured_ || size == 0 || usable < header_size || usable - header_size < measured_->size()) {
        measured_.reset();
        return;
    }

    const ActivexDataHeader header{.tag = activex_data_tag, .skip_length = 0};
    std::ranges::copy(bytes_of(header), buffer.begin());
    std::ranges::copy(*measured_, buffer.begin() + header_size);
    block.data_size = size + header_size;
    block.status = ocx_status::done;
    measured_.reset();
}

/// Tagged data has a header, which may ask for more to be skipped; anything else is what a control saved.
void ActivexSupport::load_saved(Call& call) {
    ProgocxParmBlock& block = call.block;
    const Bytes given = runtime_.addresses.resolve(block.data);
    ConstBytes contents = given.first(std::min<std::size_t>(given.size(), block.data_size));

    const auto header = load<ActivexDataHeader>(contents);
    const bool tagged =
        contents.size() >= activex_data_tag.size() &&
        std::string_view(reinterpret_cast<const char*>(contents.data()), activex_data_tag.size()) == activex_data_tag;
    if (tagged) {
        // Added in 64 bits, so a large skip length cannot wrap round. A skip length of 8 skips 24
        // bytes. A tag without a whole header gives the highest value, which fails the test below.
        const std::uint64_t skipped = header ? std::uint64_t{header->skip_length} + header_size : ~std::uint64_t{0};
        if (skipped > contents.size()) {
            block.status = ocx_status::no_data;
            return;
        }
        contents = contents.subspan(static_cast<std::size_t>(skipped));
        // The caller is given an address into its own data, behind the header and the skipped
        // bytes. It holds until the next tagged load or the end of this object.
        if (advanced_) runtime_.addresses.release(*advanced_);
        advanced_ = runtime_.addresses.add(given.subspan(static_cast<std::size_t>(skipped)));
        block.data = *advanced_;
        block.data_size = static_cast<std::uint32_t>(contents.size());
    }

    EmbeddedControls* const host = controls();
    make_current(call, host && container_ != GuiHandle::none ? host->load(call.window(), contents) : ObjectRef::none);
}

// Takes the bytes as the control saved them, without looking for a tag. A window that has no
// control yet is first opened as a container itself.
void ActivexSupport::recreate(Call& call) {
    ProgocxParmBlock& block = call.block;
    block.status = ocx_status::no_data;
    if (block.data_size == 0) return;
    if (look_up(call.window()) == ObjectRef::none) open_container(call);

    const Bytes given = runtime_.addresses.resolve(block.data);
    EmbeddedControls* const host = controls();
    const ObjectRef control =
        host ? host->load(call.window(), given.first(std::min<std::size_t>(given.size(), block.data_size)))
             : ObjectRef::none;
    if (control == ObjectRef::none) return;
    // Set before enter, which forgets a replaced control and would clear current_ if it still
    // named that one.
    current_ = control;
    enter(call.window(), control);
    block.status = ocx_status::done;
}

void ActivexSupport::hide_properties(Call& call) {
    request_viewer(ViewerFunction::hide, call.window());
    const auto found = controls_.find(call.window());
    if (found == controls_.end()) return;
    // Copied first, since forget erases the entry that found points to.
    const ObjectRef control = found->second;
    forget(control);
    if (EmbeddedControls* const host = controls()) host->release(control);
    // With no container set, create_from_class and load_saved make nothing until there is one
    // again.
    container_ = GuiHandle::none;
}

void ActivexSupport::window_closed(ObjectRef event) {
    ClassLibrary* const library = classes();
    if (!library) return;
    const auto window = windows_.find(library->source_of(event));
    if (window == windows_.end()) return;
    // An entry of windows_ can outlast its control, for hide_properties takes out the control
    // alone, so a miss here is normal.
    const auto control = controls_.find(window->second);
    if (control != controls_.end()) {
        const ObjectRef closed = control->second;
        forget(closed);
        if (EmbeddedControls* const host = controls()) host->release(closed);
    }
}

ObjectRef ActivexSupport::look_up(GuiHandle window) {
    const auto found = controls_.find(window);
    current_ = found == controls_.end() ? ObjectRef::none : found->second;
    return current_;
}

/// The control fills its window, so it is moved and sized with it; here it is only shown and its window focused.
void ActivexSupport::place(Call& call) {
    EmbeddedControls* const host = controls();
    if (!host || current_ == ObjectRef::none) return;
    host->show(current_);
    if (const auto parent = gui_.windows.parent(call.window())) container_ = *parent;
    if (call.text.width != 0) host->repaint(current_);
    ClassLibrary& library = *classes();
    library.windows().set_focus(library.windows().from_handle(call.window()));
}

// Saving is how the size is found; the bytes stay in measured_, from which save_data copies them.
// An empty result and a failed save both give 0, and only measured_ tells them apart.
std::uint32_t ActivexSupport::measure() {
    EmbeddedControls* const host = controls();
    measured_ = host && current_ != ObjectRef::none ? host->save(current_) : std::nullopt;
    return measured_ ? static_cast<std::uint32_t>(measured_->size()) : 0;
}

// enter comes last, so an earlier control of the window is released after the new one is shown and
// measured. When no control was made, the earlier one stays registered but is no longer current.
void ActivexSupport::make_current(Call& call, ObjectRef control) {
    current_ = control;
    if (control == ObjectRef::none) {
        call.block.data_size = header_size;
        return;
    }
    place(call);
    call.block.data_size = measure() + header_size;
    enter(call.window(), control);
}

/// A window holds one control: one made in its place replaces the one before, which goes with its widget.
void ActivexSupport::enter(GuiHandle window, ObjectRef control) {
    const auto earlier = controls_.find(window);
    if (earlier != controls_.end() && earlier->second != control) {
        const ObjectRef replaced = earlier->second;
        windows_.erase(replaced);
        forget(replaced);
        if (EmbeddedControls* const host = controls()) host->release(replaced);
    }
    controls_[window] = control;
    ClassLibrary* const library = classes();
    if (!library) return;
    // The window's object is noted while the window still answers its handle, since the closing
    // event leads just to the object.
    const ObjectRef window_object = library->windows().from_handle(window);
    windows_[window_object] = window;
    library->set_event(window_object, ClassEvent::window_closed, closed_window_entry);
}

/// A control that is gone is no longer current, shown in the viewer, below the others or the grid being set up.
void ActivexSupport::forget(ObjectRef control) {
    // Only records are dropped here; the callers release the control itself afterwards. This line
    // comes first, because the test of bottom_window_ below looks in controls_.
    std::erase_if(controls_, [&](const auto& entry) { return entry.second == control; });
    if (current_ == control) current_ = ObjectRef::none;
    if (grid_ == control) grid_ = ObjectRef::none;
    // A window that is closing is not brought up again.
    if (bottom_window_ != GuiHandle::none && !controls_.contains(bottom_window_)) bottom_window_ = GuiHandle::none;
    if (viewer_.control == control) {
        // viewer_ is the block that view hands to the program, so the control leaves it before
        // hiding is asked for. A viewer last told to hide is not told again.
        viewer_.control = ObjectRef::none;
        if (viewer_.function != ViewerFunction::hide) request_viewer(ViewerFunction::hide, GuiHandle::none);
    }
}

// Sends viewer_ as it stands, so the control to show must be in it already.
void ActivexSupport::view(ViewerFunction function, GuiHandle window) {
    viewer_.function = function;
    viewer_.window = window;
    runtime_.programs.call("QVPRPVW", {bytes_of(viewer_)});
}

// Null when there is no desktop, so callers must test for it.
ClassLibrary* ActivexSupport::classes() {
    Desktop* const desktop = desktop_.load();
    return desktop ? &desktop->classes() : nullptr;
}

EmbeddedControls* ActivexSupport::controls() {
    ClassLibrary* const library = classes();
    return library ? &library->embedded_controls() : nullptr;
}

}  // namespace qv
