// Notebooks and tab controls, as controls of a window.
#pragma once

#include "formeditor/kinds/notebook_pages.h"

namespace qv::formeditor {

class Notebooks : public Kind {
public:
    Notebooks(Surface& surface, NotebookPages& pages) : Kind(surface), pages_(pages) {}

    /// Makes one out of sight. There are no notebooks unless this has succeeded.
    NotebookTest test(GuiHandle window);
    bool available() const { return available_; }
    /// Where the pages lie, inside the notebook.
    GuiRect page_area(const Control& notebook) const;

    Outcome<Control> draft(const Call& call) override;
    Outcome<GuiHandle> make_window(Control& control, GuiHandle parent) override;
    FemStatus furnish(const Control& control, GuiHandle parent) override;
    void destroy_window(const StoredControl& control) override;
    FemStatus delete_parts(const StoredControl& control) override;
    void detach_copy(Control& copy) override;
    FemStatus describe(const Control& control, const Call& call) override;
    void answer_selected(const Control& control, const Call& call) override;
    /// The number of pages always follows the list of them, whatever the caller says.
    Outcome<Showing> amend(Control& control, const Call& call) override;
    FemStatus show_amended(const Control& control) override;
    FemStatus show_box(const Control& control) override;
    int offset(const Control& /*control*/) const override { return 0; }

private:
    /// Those that can be read.
    std::vector<Page> pages_of(const Control& notebook) const;
    void show_dimensions(GuiHandle notebook, const NotebookDimensions& dimensions);
    FemStatus resize_pages(const Control& notebook);

    NotebookPages& pages_;
    bool available_ = false;
};

/// The notebook's settings as the caller gives them: in the second record, or else in the kind area.
NotebookArea wanted_notebook(const Call& call);
void set_page_list(Control& notebook, const NotebookItems& items);

}  // namespace qv::formeditor
