// The class library's live samples of common controls, as real Qt widgets that only show themselves.
#pragma once

#include "desktop/classes/class_objects.h"
#include "desktop/gui/gui.h"
#include "interfaces/sample_classes.h"

// Declares the sample controls as widgets behind the SampleClasses interface, with callers holding
// only ObjectRef values. A reference returned by create is what the later calls take to fill,
// place or destroy that sample, and add_item and add_tool_bar likewise return references for
// further calls. The object works on a Gui and a ClassObjects that it borrows.
class QWidget;

namespace qv::desktop {

// Named only through a pointer below, so a forward declaration is enough here.
class GuiObject;
class QtToolBars;

class QtSamples : public SampleClasses {
public:
    // Both arguments are kept as references, so they must outlive this object.
    QtSamples(Gui& gui, ClassObjects& objects) : gui_(gui), objects_(objects) {}

    ObjectRef parent_of(ObjectRef object) override;
    GuiSize size_of(ObjectRef object) override;
    bool is_sizable(ObjectRef window) override;
    void set_rectangle(ObjectRef object, const GuiRect& box) override;
    void place_on_top(ObjectRef object) override;
    void let_through(ObjectRef window) override;
    bool is_visible(ObjectRef object) override;
    void destroy(ObjectRef sample) override;

    ObjectRef create(ObjectRef parent, SampleKind kind) override;
    GuiSize text_border() override;
    void set_text(ObjectRef sample, std::string_view text) override;
    void emphasise(ObjectRef rich_edit, unsigned first, unsigned length, TextEmphasis emphasis) override;
    void attach(ObjectRef up_down, ObjectRef text_entry) override;
    void set_range(ObjectRef sample, int low, int high, int tick_interval) override;
    void set_position(ObjectRef sample, int position) override;
    // The reference returned for one item can be passed as the next call's under, which is how a
    // deeper level is built, or to expand.
    ObjectRef add_item(ObjectRef tree, ObjectRef under, std::string_view text) override;
    void expand(ObjectRef item) override;
    void add_column(ObjectRef list, std::string_view title, int width) override;

    ObjectRef status_bar_of(ObjectRef window) override;
    ObjectRef add_status_bar(ObjectRef window, int part_width) override;
    ObjectRef add_tool_bar(ObjectRef window, int width) override;
    void add_tool(ObjectRef bar, ObjectRef picture) override;

private:
    /// The GUI object whose own widget this is, if any.
    GuiObject* gui_object(const QWidget* widget) const;

    Gui& gui_;
    ClassObjects& objects_;
};

}  // namespace qv::desktop
