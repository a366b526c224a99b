/*
 * Keeps the name of the first window in the screenset's header and the has_first_window field in
 * step with it. Changes go through set, whether a window was renamed, created or deleted, while
 * show looks the stored name up and makes that window current. Windows and dialog boxes count as
 * candidates; other objects in the window list do not.
 */
#include "painter/files/first_window.h"

#include <algorithm>

namespace qv::painter {

std::string FirstWindow::name() {
    const auto header = document_.header.read();
    return header ? header->first_window.str() : std::string();
}

void FirstWindow::set(std::string_view name) {
    // If the header cannot be updated, neither the screen field nor the changed mark is touched.
    if (!document_.header.update([&](DbHeadRecord& header) { header.first_window = name; })) return;
    clients_.screens[pnt::has_first_window] = !name.empty();
    document_.file.mark_changed();
}

void FirstWindow::show(std::string_view opened_file) {
    const std::string first = name();
    const std::string file(opened_file);
    // Cleared first, so that the early returns below leave it false; it becomes true only once the
    // name is found as an object.
    clients_.screens[pnt::has_first_window] = false;
    if (first.empty()) {
        windows_.clear();
        // A screenset without any candidate window has nothing to show, so it gets no warning.
        if (!file.empty() && has_windows()) messages_.warn(Message::no_first_window, {file});
        return;
    }

    const auto found = clients_.database.names.find(first);
    if (!found || found->kind != NameKind::object) {
        windows_.clear();
        if (!file.empty()) return messages_.warn(Message::first_window_missing, {file, first});
        messages_.check(found);
        return;
    }
    clients_.screens[pnt::has_first_window] = true;
    clients_.screens.run(procedure::enable_change);
    // The form editor has said what went wrong; this says what it meant for the file.
    if (!windows_.show(found->owner) && !file.empty()) {
        messages_.warn(Message::first_window_not_shown, {file, first});
    }
}

bool FirstWindow::has_windows() {
    const auto windows = clients_.database.windows.all();
    return windows && std::ranges::any_of(*windows, [](const StoredObject& object) {
               const ObjectClass object_class = object.block.object_class();
               return object_class == ObjectClass::window || object_class == ObjectClass::dialog_box;
           });
}

void FirstWindow::follow(std::string_view old_name, std::string_view new_name) {
    const std::string first = name();
    // With MAIN as the first window, renaming MAIN to START stores START, while renaming another
    // window leaves the header alone. An empty first name lets the new window take the place.
    if (!first.empty() && first != old_name) return;
    set(new_name);
    clients_.screens.run(procedure::enable_change);
}

void FirstWindow::follow_deletion(bool replace) {
    bool only_boxes_left = false;
    for (const StoredObject& object : clients_.database.windows.all().value_or({})) {
        const ObjectClass object_class = object.block.object_class();
        if (object_class == ObjectClass::window || object_class == ObjectClass::dialog_box) {
            if (replace) set(object.name.str());
            // A remaining window or dialog box ends the search whether or not it becomes the
            // first, and no screen procedure is run for it.
            return;
        }
        only_boxes_left = true;
    }
    if (replace) set("");
    clients_.screens.run(only_boxes_left ? procedure::disable_first : procedure::empty_ss);
}

}  // namespace qv::painter
