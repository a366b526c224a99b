/*
 * Reads and changes the stored attributes of windows and dialog boxes, and brings the painted
 * window into line with them. A change starts from the stored object, kept as `before`, and a copy
 * of it that takes the new values. The copy is stored first, and only then is a window that is on
 * the surface altered in place or built again, as a comparison of the two decides. Position and
 * owner belong together: the owner is settled first, then the position is worked out again from
 * the new origin.
 */
#include "formeditor/windows/window_attributes.h"

namespace qv::formeditor {
namespace {

// An owned window with none of these is given the clipped style in apply.
constexpr WindowStyles any_frame{WindowStyle::title_bar,       WindowStyle::system_menu,     WindowStyle::size_border,
                                 WindowStyle::minimise_button, WindowStyle::maximise_button, WindowStyle::unclipped};
// show_changes sets other styles on the live window, but a change in one of these makes it build
// the window again.
constexpr WindowStyles fixed_at_creation{WindowStyle::unclipped, WindowStyle::double_byte_status,
                                         WindowStyle::moves_with_owner};

void set_first_size(FsiObjectBlock& window, GuiSize size) {
    window.width = to_word(size.width);
    window.height = to_word(size.height);
}

void set_second_size(FsiObjectBlock& window, GuiSize size) {
    window.second_width = to_word(size.width);
    window.second_height = to_word(size.height);
}

/// A scrolling window is painted at its second size, the whole area, and runs at its first.
void take_sizes(const StoredObject& before, StoredObject& window, const WindowArea& area) {
    // Turning scrolling on or off swaps the roles of the sizes. A window shown at 640 by 480 that
    // starts to scroll, with 300 by 200 in the area, gets 300 by 200 as its first size and 640 by
    // 480 as its second. When it stops, the size it was shown at becomes the first and the second
    // is zeroed.
    const bool scrolls = styles_of(window).has(WindowStyle::scrolling);
    if (scrolls != styles_of(before).has(WindowStyle::scrolling)) {
        set_first_size(window.block, scrolls ? GuiSize{area.width, area.height} : shown_size(before));
        set_second_size(window.block, scrolls ? shown_size(before) : GuiSize{});
    }
    // While a window goes on scrolling, the sizes in the area are not taken. Below, they can only
    // become the second size; the first is never set from them.
    if (scrolls) return;
    const bool given = window.block.flags.has(ObjectFlag::second_size);
    // With the flag set, a zero width or height leaves the second size as it is. Taking the flag
    // away clears it.
    if (given && area.width != 0 && area.height != 0) {
        set_second_size(window.block, {area.width, area.height});
    } else if (!given && before.block.flags.has(ObjectFlag::second_size)) {
        set_second_size(window.block, {});
    }
}

/// What the person edits is a kept second size, which the painted size bounds, or else the size at which the window
/// runs, within the area that it is painted at.
bool edits_second_size(const StoredObject& window) {
    // A second size with a zero in it counts as not kept, so get then offers the first size for
    // editing.
    return window.block.flags.has(ObjectFlag::second_size) && !styles_of(window).has(WindowStyle::scrolling) &&
           window.block.second_width != 0 && window.block.second_height != 0;
}

// The second size and the GUI parent are handed over when build creates the window, so a change in
// either calls for a new one. A new owner alone does not do so for a dialog box.
bool needs_new_window(const StoredObject& before, const StoredObject& window) {
    const auto changed = [&](ObjectFlag flag) { return before.block.flags.has(flag) != window.block.flags.has(flag); };
    return (styles_of(before) & fixed_at_creation) != (styles_of(window) & fixed_at_creation) ||
           changed(ObjectFlag::second_size) || (is_a(window, ObjectClass::window) && before.parent != window.parent);
}

// Only the title bar and the system menu are carried across, in either direction. An owned dialog
// box with a title bar becomes a window with border, title bar and unclipped; converted back, it
// has the title bar, modeless and converted. The owner matters only on the way to a window.
std::uint32_t converted_style(const StoredObject& before, bool has_owner) {
    if (is_a(before, ObjectClass::dialog_box)) {
        const auto dialog = Flags<DialogStyle>::from_bits(before.block.style);
        WindowStyles style = WindowStyle::border;
        style.set(WindowStyle::title_bar, dialog.has(DialogStyle::title_bar));
        style.set(WindowStyle::system_menu, dialog.has(DialogStyle::system_menu));
        style.set(WindowStyle::unclipped, has_owner);
        return style.bits();
    }
    Flags<DialogStyle> style{DialogStyle::modeless, DialogStyle::converted};
    style.set(DialogStyle::title_bar, styles_of(before).has(WindowStyle::title_bar));
    style.set(DialogStyle::system_menu, styles_of(before).has(WindowStyle::system_menu));
    return style.bits();
}

}  // namespace

void answer_owner(const WindowRecords& windows, const StoredObject& object, FemParmBlock& block) {
    const auto owner = windows.owner_of(object);
    block.area<WindowArea>().parent_name = owner ? owner->name : "DESKTOP";
    block.parent = owner ? real_window(*owner) : GuiHandle::none;
}

FemStatus WindowAttributes::get(ObjectClass object_class, const Call& call) {
    FemParmBlock& block = call.block;
    block.parent = GuiHandle::none;
    const auto window = named_in(block, object_class);
    if (!window) return window.error();

    Lat2ObjectRecord live{.bounds = Lat2Bounds::of(GuiRect::at(stored_position(*window), shown_size(*window)))};
    // The stored place and size serve until a real window can be read. Style and title length are
    // then set from the store in either case, because gui_style paints the window with a style
    // that differs from the stored one.
    if (real_window(*window) != GuiHandle::none) live = surface_.gui.windows.read(real_window(*window)).value_or(live);
    live.style = styles_of(*window);
    live.title_length = to_word(std::ssize(window->title));
    if (object_class == ObjectClass::dialog_box) {
        // The caller's own field is read from the record and written back unchanged.
        call.second.write(DialogBoxRecord{live.bounds, NativeFlags<DialogStyle>::from_bits(window->block.style),
                                          live.title_length, call.second.read<DialogBoxRecord>().callers_own});
    } else {
        call.second.write(live);
    }
    call.third.write_text(window->title);

    WindowArea& area = block.area<WindowArea>();
    // Items that cannot be parsed leave both names empty. The rest is still answered, and the
    // damage is reported at the end.
    const auto items = WindowItems::parse(surface_.windows.data(window->handle).value_or({}).items);
    area.icon_name = items ? items->icon_name : "";
    area.second_name = items ? items->second_name : "";
    area.flags = window->block.flags.bits();
    const FsiObjectBlock& sizes = window->block;
    // The size to be edited goes into width and height, where take_sizes looks for it. With a
    // first size of 640 by 480 and a kept second size of 300 by 200, the caller gets 300 by 200
    // there and 640 by 480 as the second.
    const bool second_edited = edits_second_size(*window);
    area.width = (second_edited ? sizes.second_width : sizes.width).value();
    area.height = (second_edited ? sizes.second_height : sizes.height).value();
    area.second_width = (second_edited ? sizes.width : sizes.second_width).value();
    area.second_height = (second_edited ? sizes.height : sizes.second_height).value();
    answer_owner(surface_.windows, *window, block);
    call.answer_name(window->name);
    block.object = real_window(*window);
    block.record = window->handle;
    return items ? FemStatus::ok : FemStatus::damaged;
}

FemStatus WindowAttributes::apply(ObjectClass object_class, const Call& call) {
    FemParmBlock& block = call.block;
    const auto before = named_in(block, object_class);
    if (!before) return before.error();
    // The two records are alike as far as they are read here.
    const auto record = call.second.read<Lat2ObjectRecord>();
    const WindowArea& area = block.area<WindowArea>();

    StoredObject window = *before;
    window.name = name_to_store(block.name);
    window.title = call.third.text(record.title_length);
    window.block.style = record.style.bits();
    window.block.flags = Flags<ObjectFlag>::from_bits(area.flags);
    window.block.set_object_class(object_class);
    call.drop_number_if_text_changed(window.block.text_number);
    // A refused owner does not stop the other changes. The status is carried along and answered
    // after they are stored.
    FemStatus status = take_owner(window, area.parent_name);
    if (object_class == ObjectClass::window) {
        if (!area.parent_name.blank() && (record.style & any_frame).empty()) {
            window.block.style = (record.style | WindowStyle::clipped).bits();
        }
        take_sizes(*before, window, area);
    }
    // This has to follow take_owner, since the new origin is looked up from the changed window.
    keep_place(*before, window);

    // If the store fails, the painted window is left as it was.
    if (const FemStatus stored = store(window, area); failed(stored)) return stored;
    if (real_window(window) != GuiHandle::none) keep_first(status, show_changes(*before, window, block));
    return status;
}

FemStatus WindowAttributes::convert_to(ObjectClass object_class, const Call& call) {
    const bool to_dialog = object_class == ObjectClass::dialog_box;
    const auto before = named_in(call.block, to_dialog ? ObjectClass::window : ObjectClass::dialog_box);
    if (!before) return before.error();
    // The data is read before anything is written, so that unreadable data stops the conversion
    // with the object unchanged.
    auto data = surface_.windows.data(before->handle);
    if (!data) return data.error();

    StoredObject window = *before;
    window.block.flags = {};
    window.block.set_object_class(object_class);
    window.block.style = converted_style(*before, before->parent != 0);
    // The flags, and with them any second size, are gone, so the size at which the window was
    // shown becomes its only one.
    set_first_size(window.block, shown_size(*before));
    keep_place(*before, window);
    if (const FemStatus status = surface_.windows.update(window); failed(status)) return status;

    // A dialog box has a blob for the index of its texts, and no icon.
    data->blobs.resize(1);
    // Cutting down to one blob first makes the second one of a dialog box new and empty, whatever
    // the window had there.
    data->blobs.resize(to_dialog ? 2 : 1);
    data->items = to_dialog ? ByteBuffer{} : ByteBuffer{0};
    if (const FemStatus status = surface_.windows.put_data(window.handle, *data); failed(status)) return status;
    return real_window(window) == GuiHandle::none ? FemStatus::ok : rebuild(window, call.block);
}

Outcome<StoredObject> WindowAttributes::named_in(const FemParmBlock& block, ObjectClass object_class) const {
    auto window = surface_.windows.named_in(block);
    if (window && !is_a(*window, object_class)) return FemStatus::not_found;
    return window;
}

FemStatus WindowAttributes::take_owner(StoredObject& window, const FsiName& owner_name) {
    if (owner_name.blank()) {
        window.parent = 0;
        return FemStatus::ok;
    }
    const auto owner = surface_.windows.named(owner_name);
    // An unknown name, a message box or the present owner changes nothing and is not an error.
    if (!owner || is_a(*owner, ObjectClass::message_box) || owner->handle == window.parent) return FemStatus::ok;
    // Ownership must not run in a circle: if A owns B, then B is refused as the owner of A, and so
    // is A itself.
    if (owner->handle == window.handle || surface_.windows.is_owned_by(*owner, window.handle)) {
        return passed_on(FsiStatus::not_group);
    }
    window.parent = owner->handle;
    // The window keeps its place on the screen, which can only be measured from an owner that is there.
    return real_window(window) == GuiHandle::none ? FemStatus::ok : builder_.show(owner->handle).status;
}

// Turns the stored position from one measured from the old origin into one measured from the new.
// If the new origin lies 30 further right, the stored x becomes 30 less and the window stays where
// it is on the screen.
void WindowAttributes::keep_place(const StoredObject& before, StoredObject& window) const {
    const WindowRecords& windows = surface_.windows;
    set_stored_position(
        window, surface_.workspace.map(stored_position(before), windows.origin_of(before), windows.origin_of(window)));
}

FemStatus WindowAttributes::store(const StoredObject& window, const WindowArea& area) {
    FemStatus status = surface_.windows.update(window);
    // Without the updated object nothing more is written. Later steps all run, and the first
    // failure among them is answered.
    if (failed(status)) return status;
    keep_first(status, passed_on(surface_.store.set_parent(window.handle, window.parent)));
    keep_first(status, passed_on(surface_.store.put_title(window.handle, window.title)));
    if (!is_a(window, ObjectClass::window)) return status;

    // The data is written back as a whole, so it is read first to keep the blobs while the items
    // are replaced.
    VariableData data = surface_.windows.data(window.handle).value_or({});
    const std::string_view icon = area.icon_name.view();
    // The icon name ends at its first blank; without one, the whole name is taken.
    data.items = WindowItems{std::string(icon.substr(0, icon.find(' '))), area.second_name.str()}.encode();
    keep_first(status, surface_.windows.put_data(window.handle, data));
    return status;
}

FemStatus WindowAttributes::show_changes(const StoredObject& before, const StoredObject& window, FemParmBlock& block) {
    if (needs_new_window(before, window)) return rebuild(window, block);

    const GuiHandle real = real_window(window);
    surface_.gui.windows.set_style(real, builder_.gui_style(window));
    surface_.gui.windows.set_title(real, window.title);
    const bool has_menus = window.block.flags.has(ObjectFlag::action_bar);
    if (has_menus != before.block.flags.has(ObjectFlag::action_bar)) {
        builder_.call_menu_service(has_menus ? ActbarFunction::add : ActbarFunction::remove, window, real);
    }
    selector_.refresh();
    return is_a(window, ObjectClass::window) ? builder_.show_icon(window, real) : FemStatus::ok;
}

FemStatus WindowAttributes::rebuild(const StoredObject& window, FemParmBlock& block) {
    // This must be asked before the rebuild, because taking the window down clears the current
    // window.
    const bool was_current = surface_.current.record == window.handle;
    const WindowBuilder::Built built = builder_.rebuild(window.handle);
    block.object = built.window;
    block.record = window.handle;
    // The copy passed in still bears the old real window, so the object is read again before it is
    // selected.
    const auto rebuilt = surface_.windows.read(window.handle);
    if (was_current && rebuilt && built.window != GuiHandle::none) selector_.select_window(*rebuilt);
    return built.status;
}

}  // namespace qv::formeditor
