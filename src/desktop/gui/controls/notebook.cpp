/*
 * Keeps a list of pages in step with the tabs of a tab bar, so that one index serves both, and
 * shows the window of the current tab. Whatever changes pages, tabs or size calls show_pages,
 * which fits and shows the windows. Windows are held by handle and looked up at each use, so a
 * page whose window is not found is skipped. A press on a tab turns the page first and then posts
 * an event.
 */
#include "desktop/gui/controls/notebook.h"

#include <QMouseEvent>

namespace qv::desktop {

Notebook::Notebook(GuiObject& parent, const Lat2NotebookRecord& record)
    : Control(parent, *new NotebookWidget, GuiObjectType::notebook) {
    // The style comes before appear, which lays the book out.
    book().set_style(record.style);
    appear({record.x, record.y, record.width, record.height});
}

void Notebook::place(const GuiRect& bounds) {
    const GuiRect rect = within_reach(bounds);
    // The pages first: whichever control moves last takes the selection handles.
    widget().resize(to_pixels(rect.size()));
    book().lay_out();
    show_pages();
    Control::place(rect);
}

void Notebook::present(GuiObject& child) {
    const auto found =
        std::find_if(pages_.begin(), pages_.end(), [&](const Page& page) { return page.window == child.handle(); });
    // A child that is not a page's window turns nothing, but the request still goes up to the
    // parent.
    if (found != pages_.end()) turn_to(static_cast<int>(found - pages_.begin()));
    if (GuiObject* const window = parent_object()) window->present(*this);
}

std::optional<int> Notebook::index_of(PageId page) const {
    const auto found = std::find_if(pages_.begin(), pages_.end(), [&](const Page& known) { return known.id == page; });
    return found == pages_.end() ? std::nullopt : std::optional(static_cast<int>(found - pages_.begin()));
}

PageId Notebook::insert_page(int index, const QString& status_text) {
    // Numbers start at 1 and are not handed out again after a removal: with pages 1 and 2,
    // removing 2 makes the next one 3.
    const PageId page{++last_page_};
    pages_.insert(pages_.begin() + index, Page{page});
    book().tabs().insertTab(index, {});
    book().tabs().setTabToolTip(index, status_text);
    show_pages();
    return page;
}

void Notebook::remove_page(int index) {
    // Detaching while the index is still valid hides the window and, if the page was current,
    // remembers it for attach.
    attach(index, GuiHandle::none);
    pages_.erase(pages_.begin() + index);
    book().tabs().removeTab(index);
    show_pages();
}

void Notebook::attach(int index, GuiHandle window) {
    const GuiHandle previous = std::exchange(pages_[static_cast<std::size_t>(index)].window, window);
    if (const GuiObject* const detached = gui().objects.find(previous)) detached->widget().hide();
    // A page is changed by putting a new tab beside the old one, and the person should go on seeing it.
    if (previous != GuiHandle::none && book().tabs().currentIndex() == index) shown_last_ = previous;
    // If the current tab 0 loses window A, A is remembered; attaching A to tab 1 then makes tab 1
    // current.
    if (window != GuiHandle::none && window == shown_last_) book().tabs().setCurrentIndex(index);
    show_pages();
}

void Notebook::turn_to(int index) {
    // A deliberate turn ends that memory, so a later attach does not turn the page back.
    shown_last_ = GuiHandle::none;
    book().tabs().setCurrentIndex(index);
    show_pages();
}

void Notebook::mouse(QWidget& part, const QMouseEvent& event) {
    Control::mouse(part, event);
    const int index = book().tab_at(event.position().toPoint());
    if (event.type() != QEvent::MouseButtonPress || index < 0 || is_over_handle(event)) return;

    turn_to(index);
    const PageDetail page{number_of(pages_[static_cast<std::size_t>(index)].id)};
    auto record = Lat2EventRecord::of(EventType::control, page);
    record.source = GuiObjectType::notebook;
    record.notification = Notification::page_turned;
    gui().events.post(
        {.window = parent_handle(), .object = handle(), .record = record, .modifiers = event.modifiers()});
}

void Notebook::show_pages() {
    const GuiRect area = to_units(book().page_area(book().size()));
    for (int index = 0; index < page_count(); ++index) {
        GuiObject* const window = gui().objects.find(window_at(index));
        if (!window) continue;
        // Windows that already fit are left alone, as placing one would take the selection
        // handles.
        if (window->bounds() != area) window->place(area);
        window->widget().setVisible(index == book().tabs().currentIndex());
        // A page has no title of its own; a screen reader names it by its tab, as the person sees it.
        if (const QString tab = book().tabs().tabText(index); !tab.isEmpty()) window->widget().setAccessibleName(tab);
    }
}

}  // namespace qv::desktop
