// The live common controls that stand inside user controls while a window is painted. The desktop implements them.
// Rectangles are in units, within the client area of the window that holds the object. Samples are only looked at:
// the control window above each one takes the mouse.
#pragma once

#include "interfaces/class_library.h"
#include "interfaces/gui_geometry.h"

namespace qv {

enum class SampleKind {
    text_entry,
    rich_edit,
    up_down,
    date_picker,
    time_picker,
    tree_view,
    list_view,
    slider,
    progress
};

enum class TextEmphasis { bold, italic, underline };

class SampleClasses {
public:
    virtual ~SampleClasses() = default;

    /// The client area that holds a window or a sample.
    virtual ObjectRef parent_of(ObjectRef object) = 0;
    virtual GuiSize size_of(ObjectRef object) = 0;
    /// Whether a sizing grip may take the corner of its status bar.
    virtual bool is_sizable(ObjectRef window) = 0;
    virtual void set_rectangle(ObjectRef object, const GuiRect& box) = 0;
    virtual void place_on_top(ObjectRef object) = 0;
    /// What lies under the window shows through it, and the window still takes the mouse.
    virtual void let_through(ObjectRef window) = 0;
    virtual bool is_visible(ObjectRef object) = 0;
    /// Removes the sample from its window.
    virtual void destroy(ObjectRef sample) = 0;

    /// Shown at once, in the top left corner until it is placed.
    virtual ObjectRef create(ObjectRef parent, SampleKind kind) = 0;
    /// How far a text entry's text lies inside its frame.
    virtual GuiSize text_border() = 0;
    virtual void set_text(ObjectRef sample, std::string_view text) = 0;
    /// Characters count from 0.
    virtual void emphasise(ObjectRef rich_edit, unsigned first, unsigned length, TextEmphasis emphasis) = 0;
    /// The up-down stands at the right of the entry and takes a part of its width.
    virtual void attach(ObjectRef up_down, ObjectRef text_entry) = 0;
    virtual void set_range(ObjectRef sample, int low, int high, int tick_interval) = 0;
    virtual void set_position(ObjectRef sample, int position) = 0;
    /// `under` is the tree itself for an item at the top.
    virtual ObjectRef add_item(ObjectRef tree, ObjectRef under, std::string_view text) = 0;
    virtual void expand(ObjectRef item) = 0;
    virtual void add_column(ObjectRef list, std::string_view title, int width) = 0;

    /// A window has at most one status bar, along its bottom, 65 units high; it stays when hidden.
    virtual ObjectRef status_bar_of(ObjectRef window) = 0;
    virtual ObjectRef add_status_bar(ObjectRef window, int part_width) = 0;
    /// A flat bar of 16-by-16 pictures along the top of the window.
    virtual ObjectRef add_tool_bar(ObjectRef window, int width) = 0;
    /// A picture of the tool-bar family's bitmap library.
    virtual void add_tool(ObjectRef bar, ObjectRef picture) = 0;
};

}  // namespace qv
