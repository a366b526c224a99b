// The properties of one page of a notebook.
#pragma once

#include "painter/properties/notebook/page_fields.h"

namespace qv::painter {

// Edits a single page outside the notebook's own list, with its record as the only state between
// loading and applying. Loading also learns whether the page belongs to a notebook, and only then
// is a name required.
class PageSheet : public PropertySheet {
public:
    using PropertySheet::PropertySheet;

    FemStatus load() override {
        const FemStatus status = editor().get_page(object_, page_, in_notebook_);
        show_page(screens_, page_);
        return status;
    }

    Verdict serve(PropertyReason reason) override {
        serve_tab_bitmap(tools_, reason);
        return {};
    }

    bool needs_name() const override { return in_notebook_; }

    FemStatus apply(const std::string& name) override {
        const bool text_changed = take_page(screens_, page_);
        page_.name = name;
        // The bitmap's name is read from the record, so the fields must have been taken before.
        tools_.pictures.note_use(tab_bitmap_of(page_));
        return editor().apply_page(object_, {name, text_changed}, page_);
    }

private:
    NotebookPageRecord page_;
    bool in_notebook_ = true;
};

}  // namespace qv::painter
