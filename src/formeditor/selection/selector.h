// Changes what is current, and keeps the handles on the screen and the geometry that calls report in step with it.
#pragma once

#include "formeditor/selection/surface_objects.h"

namespace qv::formeditor {

class Selector {
public:
    Selector(Surface& surface, ControlBuilder& builder, WindowTexts& texts)
        : surface_(surface), builder_(builder), texts_(texts), objects_(surface, builder, texts) {}

    /// Opens the heaps in which the caller finds the selection and the current window's texts.
    FemStatus start();
    void stop();

    SurfaceObjects& objects() { return objects_; }
    /// A click on a lifted text names that as its window.
    GuiHandle painted_window(GuiHandle window) const { return texts_.window_beneath(window); }
    /// With its window's table open.
    Outcome<Control> current_control();

    /// Makes the window current and opens its objects. Whatever was selected in another window is dropped.
    /// No window means the current one.
    FemStatus enter_window(GuiHandle window, FemParmBlock& block);
    void select_window(const StoredObject& window);
    void select(const SurfaceObject& object);
    FemStatus select_control(const Control& control, const Call& call);
    void select_text(std::size_t index, const Call& call);
    /// The first becomes the current object.
    void select_several(const std::vector<SurfaceObject>& objects);
    /// Adds the object to the selection or takes it out. One current object counts as a selection.
    FemStatus toggle(const SurfaceObject& object, const Call& call);

    /// Deletes objects of the current window, after which none is current.
    FemStatus delete_objects(std::vector<SurfaceObject> objects);
    void drop();
    void forget_window();
    /// Takes the marks away but remembers what had them.
    void suspend();
    FemStatus resume(FemParmBlock& block);

    /// After what is current has changed its place, its size or its real window.
    void refresh();
    /// Tells the caller the current object, and where to find the list of all that are selected.
    void report_selection(FemParmBlock& block);
    FemStatus publish_texts();

private:
    void unmark();
    void mark_window();
    void mark_objects();
    SelectionEntry entry_for(const Placement& placement) const;

    Surface& surface_;
    ControlBuilder& builder_;
    WindowTexts& texts_;
    SurfaceObjects objects_;
    ScopedHeap selection_list_;
    ScopedHeap text_list_;
};

}  // namespace qv::formeditor
