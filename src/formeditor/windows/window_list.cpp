/*
 * Shows, hides, closes or rebuilds the windows of the surface together; notebook pages are left to
 * their notebooks. A rebuild has two halves that share set_aside_ and bookmark_: set_aside() notes
 * the windows and the selection and takes the windows down, build_again() shows them from their
 * records and restores the selection. A change that the new windows must reflect belongs between
 * the two.
 */
#include "formeditor/windows/window_list.h"

namespace qv::formeditor {
namespace {

/// A page comes and goes with its notebook.
bool stands_by_itself(const StoredObject& object) {
    // A nonzero block.window alone does not prove that the window exists, so callers that touch
    // the real window ask real_window() too.
    return object.block.window != 0U && !is_a(object, ObjectClass::notebook_page);
}

}  // namespace

FemStatus WindowList::show_all() {
    for (const StoredObject& object : surface_.windows.all()) {
        if (stands_by_itself(object) && real_window(object) != GuiHandle::none) {
            surface_.gui.windows.show(real_window(object));
        }
    }
    return FemStatus::ok;
}

FemStatus WindowList::hide_all() {
    for (const StoredObject& object : surface_.windows.all()) {
        if (stands_by_itself(object) && real_window(object) != GuiHandle::none) {
            surface_.gui.windows.hide(real_window(object));
        }
    }
    return FemStatus::ok;
}

FemStatus WindowList::close_all() {
    selector_.forget_window();
    // Emptied so that a later build_again() does not bring closed windows back.
    set_aside_.clear();
    for (const StoredObject& object : surface_.windows.all()) {
        if (stands_by_itself(object)) builder_.take_down(object.handle);
    }
    return FemStatus::ok;
}

FemStatus WindowList::rebuild_all(bool on_desktop, FemParmBlock& block) {
    set_aside();
    surface_.workspace.set_on_desktop(on_desktop);
    // Windows set aside as A, B, C are shown again as C, B, A.
    std::ranges::reverse(set_aside_);
    // A rebuild takes up again only a window that was current.
    const FemStatus status = build_again(false);

    const Current& current = surface_.current;
    block.parent = current.window;
    block.object = current.has_text()      ? texts_.name_of(current.object.text)
                   : current.has_control() ? current.object.control
                                           : current.window;
    return status;
}

void WindowList::set_aside() {
    // Taken before forget_window(), which would leave nothing to note.
    bookmark_ = bookmark();
    selector_.forget_window();
    set_aside_.clear();
    for (const StoredObject& object : surface_.windows.all()) {
        if (stands_by_itself(object)) set_aside_.push_back(object.handle);
    }
    // Each record is read anew, because taking down an owner can take its dependants along; those
    // stay in the list all the same.
    for (const StoreHandle record : set_aside_) {
        const auto window = surface_.windows.read(record);
        if (window && real_window(*window) != GuiHandle::none) builder_.take_down(record, Absence::until_restored);
    }
}

FemStatus WindowList::build_again(bool last_built_if_none) {
    FemStatus status = FemStatus::ok;
    StoreHandle last_built = 0;
    for (const StoreHandle record : std::exchange(set_aside_, {})) {
        if (!surface_.windows.read(record)) continue;
        const WindowBuilder::Built built = builder_.show(record);
        keep_first(status, built.status);
        if (built.window != GuiHandle::none) last_built = record;
    }
    const Bookmark place = std::exchange(bookmark_, {});
    const bool was_current = place.window != 0 && surface_.windows.read(place.window);
    // A window that has been deleted meanwhile gives way to the last one built; if none was
    // current, that happens only at the caller's wish.
    if (was_current) {
        go_back_to(place);
    } else if (place.window != 0 || last_built_if_none) {
        go_back_to(Bookmark{.window = last_built});
    }
    return status;
}

WindowList::Bookmark WindowList::bookmark() {
    const Current& current = surface_.current;
    Bookmark place{.window = current.record};
    if (current.focus != Focus::object) return place;
    if (current.has_text()) place.text = current.object.text;
    // A control is noted by its slot, since its real handle does not outlive the rebuild.
    if (const auto control = selector_.current_control()) place.slot = control->slot;
    return place;
}

void WindowList::go_back_to(const Bookmark& place) {
    const auto window = surface_.windows.read(place.window);
    if (!window || real_window(*window) == GuiHandle::none) return;
    surface_.gui.windows.show(real_window(*window));
    selector_.select_window(*window);
    if (failed(selector_.objects().open())) return;

    const GuiHandle control = window_of(surface_.store.control(place.slot).value_or({}));
    if (control != GuiHandle::none) selector_.select(SurfaceObject::of_control(control));
    // The index is checked because the texts may have become fewer.
    if (place.text && *place.text < texts_.count()) selector_.select(SurfaceObject::of_text(*place.text));
}

}  // namespace qv::formeditor
