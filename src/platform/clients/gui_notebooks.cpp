/*
 * Creates notebooks and works on their pages. Everything but `create` goes through `request`,
 * which sends one interface function with up to three areas: the request's code, a record, and
 * whatever else the request needs. The record travels both ways, so a method with a result reads
 * it from the returned copy, and the others pass on just the status.
 */
#include "platform/clients/gui_notebooks.h"

namespace qv {

// `record` is taken by value: the call writes its answer into this copy, and the caller's own
// record stays as it was. After a failure the copy is dropped and the status alone is returned.
template <Record T>
GuiResult<T> GuiNotebooks::request(GuiHandle notebook, Native<NotebookRequest> request, T record, Bytes more) {
    const Lat2Status status =
        gui_.call(Lat2Function::notebook_request, notebook, bytes_of(request), bytes_of(record), more);
    if (status != Lat2Status::ok) return status;
    return record;
}

GuiResult<GuiHandle> GuiNotebooks::create(GuiHandle window, const GuiRect& bounds, NotebookStyles style) {
    Lat2NotebookRecord record{bounds.x, bounds.y, bounds.width, bounds.height, style};
    return gui_.create(Lat2Function::create_notebook, window, bytes_of(record));
}

Lat2Status GuiNotebooks::set_style(GuiHandle notebook, NotebookStyles style) {
    return request(notebook, NotebookRequest::set_style, Lat2PageRecord{.flags = style.bits()}).error();
}

Lat2Status GuiNotebooks::set_dimensions(GuiHandle notebook, NotebookPart part, GuiSize size) {
    // The part follows the size as the third area. It needs a variable of its own, since the call
    // is given that variable's bytes.
    Native<NotebookPart> selector = part;
    const Lat2PairRecord pair{size.width, size.height};
    return request(notebook, NotebookRequest::set_dimensions, pair, bytes_of(selector)).error();
}

GuiResult<GuiRect> GuiNotebooks::page_area(GuiHandle notebook, GuiSize size) {
    // The size goes in and the rectangle comes back in the same four fields, so x and y start as 0
    // and are read after the request.
    const auto area = request(notebook, NotebookRequest::page_area, Lat2PageAreaRecord{0, 0, size.width, size.height});
    if (!area) return area.error();
    return GuiRect{area->x, area->y, area->width, area->height};
}

GuiResult<PageId> GuiNotebooks::insert_page(GuiHandle notebook, TabFlags flags, std::string_view status_text,
                                            PagePosition position, PageId neighbour) {
    GuiText text(status_text);
    // `page` has two meanings here. It goes in as the neighbour that `position` refers to, and
    // comes back as the new page's id.
    const Lat2PageRecord record{.page = neighbour, .flags = flags.bits(), .position = position};
    const auto inserted = request(notebook, NotebookRequest::insert_page, record, text);
    if (!inserted) return inserted.error();
    return inserted->page.value();
}

Lat2Status GuiNotebooks::remove_page(GuiHandle notebook, PageId page) {
    const Lat2PageRecord record{.page = page, .flags = number_of(TabFlag::single_page)};
    return request(notebook, NotebookRequest::remove_page, record).error();
}

Lat2Status GuiNotebooks::attach(GuiHandle notebook, PageId page, GuiHandle window) {
    return request(notebook, NotebookRequest::attach_window, Lat2PageRecord{page, window}).error();
}

Lat2Status GuiNotebooks::set_tab_text(GuiHandle notebook, PageId page, std::string_view text, bool names_bitmap) {
    GuiText area(text);
    // A caption and a bitmap's name are sent in the same way, as a text area. The flag alone tells
    // them apart.
    const TabFlag kind = names_bitmap ? TabFlag::bitmap_tab : TabFlag::text_tab;
    const Lat2PageRecord record{.page = page, .flags = number_of(kind)};
    return request(notebook, NotebookRequest::set_tab_text, record, area).error();
}

Lat2Status GuiNotebooks::turn_to(GuiHandle notebook, PageId page) {
    // The record's window field carries the notebook's own handle here, where `attach` puts the
    // page's window.
    return request(notebook, NotebookRequest::turn_to_page, Lat2PageRecord{page, notebook}).error();
}

GuiResult<GuiHandle> GuiNotebooks::page_window(GuiHandle notebook, PageId page) {
    const auto record = request(notebook, NotebookRequest::page_window, Lat2PageRecord{page});
    if (!record) return record.error();
    return record->window.value();
}

}  // namespace qv
