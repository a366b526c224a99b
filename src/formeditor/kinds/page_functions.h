// The functions with which the caller lists, adds, changes and deletes the pages of a notebook.
#pragma once

#include "formeditor/kinds/notebooks.h"
#include "formeditor/selection/selector.h"

namespace qv::formeditor {

class PageFunctions {
public:
    PageFunctions(Surface& surface, Notebooks& notebooks, NotebookPages& pages, Selector& selector)
        : surface_(surface), notebooks_(notebooks), pages_(pages), selector_(selector) {}

    // For the current notebook, or that of the current page.
    FemStatus list(const Call& call);
    FemStatus apply_all(const Call& call);
    FemStatus create(const Call& call);

    // For the page whose window is in `object`.
    FemStatus select(const Call& call);
    FemStatus get(const Call& call);
    FemStatus apply(const Call& call);
    FemStatus remove(const Call& call);
    FemStatus notebook_of(const Call& call);

private:
    struct OpenNotebook {
        NotebookPlace place;
        StoreHandle holder = 0;
        GuiRect page_area;
        NotebookItems items;
    };

    Outcome<OpenNotebook> open(NotebookPlace place);
    Outcome<OpenNotebook> open_current();
    FemStatus store_list(const OpenNotebook& notebook);
    /// Deletes, changes or creates the page, which then has the last tab and the last place in the list.
    FemStatus put(OpenNotebook& notebook, NotebookPageRecord& record, const Call& call);
    Outcome<Page> named_in(const FemParmBlock& block) const;

    Surface& surface_;
    Notebooks& notebooks_;
    NotebookPages& pages_;
    Selector& selector_;
};

}  // namespace qv::formeditor
