// The list of pages in a notebook's dialog. Its edits count once they are confirmed; opening it again drops the others.
#pragma once

#include "painter/properties/notebook/notebook_pages.h"
#include "painter/properties/notebook/page_table.h"

namespace qv::painter {

class PageList {
public:
    explicit PageList(SheetTools& tools) : tools_(tools), screens_(tools.screens) {}

    /// Requests that are not about pages are left alone.
    Verdict serve(PropertyReason reason);
    /// Null until edits have been confirmed.
    const PageTable* confirmed() const { return changed_ ? &*confirmed_ : nullptr; }

private:
    Verdict load();
    Verdict add();
    Verdict update();
    Verdict select();
    void move();
    void remove();

    /// For the page at `position`, or with 0 for a new one.
    Result<std::string, Refusal> checked_name(std::size_t position);
    void list_pages();
    void turn_to(std::size_t position);

    SheetTools& tools_;
    Screens& screens_;
    std::optional<PageTable> confirmed_;
    PageTable working_;
    bool changed_ = false;
    std::size_t shown_ = 0;  ///< The page whose fields the dialog has.
    std::size_t move_source_ = 0;
};

}  // namespace qv::painter
