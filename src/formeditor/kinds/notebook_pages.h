// The pages of notebooks. Each is an object of its own, owned by the window that holds its notebook, whose data lists
// the pages in the order of their tabs.
#pragma once

#include "formeditor/windows/window_builder.h"

namespace qv::formeditor {

struct Page {
    StoredObject object;
    StoreHandle name_record = 0;
    VariableData data;
    PageData items;

    NotebookPageRecord as_record() const;
    /// The name, the kind of tab and the texts.
    void take(const NotebookPageRecord& record);
};

/// A real notebook and the painted window that it lies in.
struct NotebookPlace {
    GuiHandle notebook = GuiHandle::none;
    GuiHandle window = GuiHandle::none;

    static NotebookPlace of(const Page& page) {
        return {GuiHandle{page.items.notebook.value()}, GuiHandle{page.items.notebook_parent.value()}};
    }
};

class NotebookPages {
public:
    NotebookPages(Surface& surface, WindowBuilder& windows) : surface_(surface), windows_(windows) {}

    Outcome<Page> read(StoreHandle record) const;
    /// By an entry of the list of a notebook that lies in the window `holder`.
    Outcome<Page> listed(StoreHandle name_record, StoreHandle holder) const;

    /// A page without a tab yet, as large as `area`.
    Outcome<Page> create(const NotebookPageRecord& record, StoreHandle holder, GuiRect area);
    /// Gives the page a new tab, last or where its old one was, and a window unless it has one; and stores it.
    FemStatus insert(Page& page, NotebookPlace place, bool in_old_place = false);
    FemStatus resize(Page& page, GuiRect area);
    FemStatus remove(const Page& page);
    void take_down(const Page& page) { windows_.take_down(page.object.handle); }

private:
    FemStatus store_data(Page& page);

    Surface& surface_;
    WindowBuilder& windows_;
};

}  // namespace qv::formeditor
