// Makes a control or a text current, or several of them.
#pragma once

#include "painter/selection/selection_members.h"
#include "painter/selection/window_selection.h"

namespace qv::painter {

/// Something in a painted window that can be selected.
struct Target {
    ObjectKind kind = ObjectKind::unknown;
    GuiHandle handle{};  ///< For a text that is drawn on its window: its number.
    GuiHandle window{};
    GuiHandle text_window{};  ///< For a text that has a window of its own, for good or while it is selected.
};

class ControlSelection {
public:
    ControlSelection(FormEditorClient& editor, Screens& screens, HeapService& heaps, CurrentObject& current,
                     WindowSelection& windows)
        : editor_(editor), screens_(screens), heaps_(heaps), current_(current), windows_(windows) {}

    /// The GUI interface tells less than the kind. `ObjectKind::unknown` for what is no painted control.
    Target identify(GuiObjectType type, GuiHandle handle, GuiHandle window);

    bool is_current(const Target& target) const;
    /// Whether it is one of the several objects that are current.
    bool is_selected(const Target& target);
    /// Whether it shares its tab-order group with other controls.
    bool is_grouped(const Target& target);

    /// After a failure, which has been shown, the same object is current as before.
    bool select(const Target& target);
    bool select_by_record(StoreHandle record, GuiHandle window);
    /// Adds it to the selection, or takes it out.
    void toggle(const Target& target, bool add_only = false);
    bool select_group_of(const Target& target);
    /// An empty rectangle changes nothing.
    void select_area(GuiHandle window, RectangleMode mode, GuiPoint start = {},
                     DragCorner corner = DragCorner::bottom_right);
    /// Makes current what the form editor has selected, and offers Copy only while it holds a control.
    void take_several(ObjectKind kind, const EditorObject& selection, GuiHandle window);

private:
    FormEditorClient& editor_;
    Screens& screens_;
    HeapService& heaps_;
    CurrentObject& current_;
    WindowSelection& windows_;
};

}  // namespace qv::painter
