// Notebooks and their pages. A page's window is created with the notebook as its parent and then attached, after
// which the notebook places and shows it.
#pragma once

#include "interfaces/lat2_control_records.h"
#include "platform/clients/gui_caller.h"

namespace qv {

class GuiNotebooks : GuiFamily {
public:
    using GuiFamily::GuiFamily;

    GuiResult<GuiHandle> create(GuiHandle window, const GuiRect& bounds, NotebookStyles style);
    Lat2Status set_style(GuiHandle notebook, NotebookStyles style);
    Lat2Status set_dimensions(GuiHandle notebook, NotebookPart part, GuiSize size);
    /// Where the pages lie, inside the notebook, when it has that size.
    GuiResult<GuiRect> page_area(GuiHandle notebook, GuiSize size);

    GuiResult<PageId> insert_page(GuiHandle notebook, TabFlags flags, std::string_view status_text,
                                  PagePosition position = PagePosition::last, PageId neighbour = PageId::none);
    /// The page's window is hidden, not destroyed.
    Lat2Status remove_page(GuiHandle notebook, PageId page);
    /// `GuiHandle::none` detaches the page's window.
    Lat2Status attach(GuiHandle notebook, PageId page, GuiHandle window);
    Lat2Status set_tab_text(GuiHandle notebook, PageId page, std::string_view text, bool names_bitmap = false);
    Lat2Status turn_to(GuiHandle notebook, PageId page);
    GuiResult<GuiHandle> page_window(GuiHandle notebook, PageId page);

private:
    template <Record T>
    GuiResult<T> request(GuiHandle notebook, Native<NotebookRequest> request, T record, Bytes more = {});
};

}  // namespace qv
