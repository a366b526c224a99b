// What the person is working on: a window, and in it nothing, the window itself, one object or several.
#pragma once

#include <optional>
#include <vector>

#include "formeditor/core/geometry.h"
#include "interfaces/gui_handle.h"
#include "interfaces/record_handle.h"

namespace qv::formeditor {

/// A control or a text of the current window.
struct SurfaceObject {
    static SurfaceObject of_control(GuiHandle window) { return {.control = window}; }
    static SurfaceObject of_text(std::size_t index) { return {.text = index}; }

    bool is_text() const { return control == GuiHandle::none; }
    bool operator==(const SurfaceObject&) const = default;

    GuiHandle control = GuiHandle::none;
    std::size_t text = 0;  ///< Its place in the window's text list.
};

/// Where the selected objects were before the last move, size or arrangement.
struct UndoCopy {
    struct Entry {
        SurfaceObject object;
        GuiRect box;
        bool fits_content = false;
    };

    GuiHandle window = GuiHandle::none;
    std::vector<Entry> entries;  ///< None: there is nothing to undo.
};

enum class Focus { nothing, window, object, selection };

struct Current {
    bool has_object() const { return focus == Focus::object || focus == Focus::selection; }
    bool has_control() const { return has_object() && !object.is_text(); }
    bool has_text() const { return has_object() && object.is_text(); }
    /// False also between `deselect` and `reselect`.
    bool is_marked() const { return focus != Focus::nothing && !suspended; }
    bool in_selection(const SurfaceObject& wanted) const { return std::ranges::count(selection, wanted) > 0; }
    /// The selection, or the one current object.
    std::vector<SurfaceObject> objects() const { return focus == Focus::object ? std::vector{object} : selection; }

    void drop_object() {
        focus = Focus::nothing;
        selection.clear();
        suspended = false;
    }
    void forget_window() {
        drop_object();
        window = GuiHandle::none;
        record = 0;
    }
    /// For a control whose real window was made anew.
    void replace(GuiHandle old_window, GuiHandle new_window) {
        std::ranges::replace(selection, SurfaceObject::of_control(old_window), SurfaceObject::of_control(new_window));
        if (object.control == old_window) object.control = new_window;
        if (previous && previous->control == old_window) previous->control = new_window;
    }

    GuiHandle window = GuiHandle::none;
    StoreHandle record = 0;
    Focus focus = Focus::nothing;
    bool suspended = false;
    SurfaceObject object;                   ///< With a selection: the member that was picked last.
    std::optional<SurfaceObject> previous;  ///< The member current before it, to be so again if it leaves.
    std::vector<SurfaceObject> selection;   ///< Empty unless the focus is on it.
    bool framed_selection = false;
    UndoCopy undo;

    /// What every call reports at its end.
    GuiRect box;
    int offset = 0;
};

}  // namespace qv::formeditor
