// Notebooks and their requests. The records of a request follow its code.
#include "desktop/gui/controls/notebook.h"
#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

/// The page that a request's record names.
struct NamedPage {
    // The references last only as long as the request, so do not keep one of these. The index has
    // been looked up by on_page and holds until a page is inserted or removed.
    Notebook& notebook;
    Lat2PageRecord& record;
    int index;
};

QString page_text(Bytes area) {
    return from_latin1(trim_right(bytes_in(area)));
}

GuiObject* create_notebook(Parent window, const Lat2NotebookRecord& record) {
    return new Notebook(window.object, record);
}

Lat2Status insert_page(Notebook& notebook, Lat2PageRecord& record, Bytes status_text) {
    // A position other than first, before or after puts the page at the end. With the named
    // neighbour at index 2, before gives 2 and after gives 3.
    int index = record.position == PagePosition::first ? 0 : notebook.page_count();
    if (record.position == PagePosition::before || record.position == PagePosition::after) {
        const auto neighbour = notebook.index_of(record.page);
        if (!neighbour) return Lat2Status::no_such_object;
        index = *neighbour + (record.position == PagePosition::after ? 1 : 0);
    }
    // The caller learns the new page's id from its own record.
    record.page = notebook.insert_page(index, page_text(status_text));
    return Lat2Status::ok;
}

Lat2Status attach_window(const NamedPage& page) {
    const GuiObject* const window = page.notebook.gui().objects.find(page.record.window);
    // Only a window whose direct parent is this notebook may become a page. The handle none passes
    // the next test as well, and detaches what the page had.
    const bool is_inside = window && window->parent_object() == &page.notebook;
    if (!is_inside && page.record.window != GuiHandle::none) return Lat2Status::no_such_object;
    page.notebook.attach(page.index, page.record.window);
    return Lat2Status::ok;
}

void set_tab_text(const NamedPage& page, Bytes text) {
    // The same bytes are either the name of a bitmap or the tab's text, as the flag tells.
    const bool names_bitmap = TabFlags::from_bits(page.record.flags).has(TabFlag::bitmap_tab);
    const QPixmap picture =
        names_bitmap ? page.notebook.gui().resources.picture(ResourceKind::bitmap, bytes_in(text)) : QPixmap();
    QTabBar& tabs = page.notebook.book().tabs();
    tabs.setTabIcon(page.index, picture);
    // A tab shows a picture or text, not both. If the named bitmap gives no picture, the bytes
    // themselves appear as the text.
    tabs.setTabText(page.index, picture.isNull() ? without_mnemonic(page_text(text)) : QString());
    // Page windows take their accessible names from the tabs, so they are gone over again after
    // the text changes.
    page.notebook.show_pages();
}

Lat2Status on_page(Notebook& notebook, NotebookRequest request, Lat2PageRecord& record, Bytes text) {
    // Ids are resolved anew for each request, so one that belongs to a removed page is refused
    // here before any index is used.
    const auto index = notebook.index_of(record.page);
    if (!index) return Lat2Status::no_such_object;
    const NamedPage page{notebook, record, *index};
    switch (request) {
    case NotebookRequest::attach_window: return attach_window(page);
    case NotebookRequest::remove_page: notebook.remove_page(*index); break;
    case NotebookRequest::set_tab_text: set_tab_text(page, text); break;
    case NotebookRequest::turn_to_page: notebook.turn_to(*index); break;
    // This is the page_window request, the one that only reads; the handle is none if nothing is
    // attached.
    default: record.window = notebook.window_at(*index); break;
    }
    return Lat2Status::ok;
}

/// Major and minor tabs stand in one row and there are no page buttons, so only the major tabs' size is seen.
void set_dimensions(Notebook& notebook, const Lat2PairRecord& size, Bytes part) {
    if (load_padded<Native<NotebookPart>>(part) != NotebookPart::major_tab) return;
    notebook.book().set_tab_size(to_pixels(GuiSize{to_word(size.x), to_word(size.y)}));
    // The bounds are the same, but placing lays the book out again and refits the pages to the new
    // tab size.
    notebook.place(notebook.bounds());
}

void set_style(Notebook& notebook, const Lat2PageRecord& record) {
    notebook.book().set_style(NotebookStyles::from_bits(record.flags));
    notebook.place(notebook.bounds());
}

// Moving keeps the present size and resizing keeps the present position; both go through place, so
// the limits on bounds apply to them.
void move(Notebook& notebook, const Lat2PairRecord& position) {
    notebook.place(GuiRect::at({position.x, position.y}, notebook.bounds().size()));
}

void resize(Notebook& notebook, const Lat2PairRecord& size) {
    notebook.place(GuiRect::at(notebook.bounds().position(), {size.x, size.y}));
}

void page_area(const Notebook& notebook, Lat2PageAreaRecord& record) {
    // The area is worked out for the size in the record, not for the notebook's present one, so
    // nothing on the screen changes.
    const GuiRect area = to_units(notebook.book().page_area(to_pixels(GuiSize{record.width, record.height})));
    // The values in the braces are read before the assignment, so wants_page survives the
    // overwriting.
    record = {area.x, area.y, area.width, area.height, record.wants_page};
}

// Requests on an existing page share one path that finds the page first. The others go through
// FunctionCall, which is given both records.
Lat2Status notebook_request(Notebook& notebook, Lat2ParmBlock& block, const Native<NotebookRequest>& request,
                            Bytes first, Bytes second) {
    const std::array records{first, second};
    FunctionCall call(notebook.gui(), block, records);
    switch (request) {
    case NotebookRequest::insert_page: return call.run(insert_page);
    case NotebookRequest::set_dimensions: return call.run(set_dimensions);
    case NotebookRequest::set_style: return call.run(set_style);
    case NotebookRequest::move: return call.run(move);
    case NotebookRequest::resize: return call.run(resize);
    case NotebookRequest::page_area: return call.run(page_area);
    case NotebookRequest::remove_page:
    case NotebookRequest::attach_window:
    case NotebookRequest::set_tab_text:
    case NotebookRequest::page_window:
    case NotebookRequest::turn_to_page:
        auto* const record = view_as<Lat2PageRecord>(first);
        // A null view means the first area cannot serve as a page record, so it is refused before
        // on_page would use it.
        return record ? on_page(notebook, request, *record, second) : Lat2Status::bad_record;
    }
    // Reached by a request code that has no case above.
    return Lat2Status::unknown_function;
}

}  // namespace

void add_notebook_functions(FunctionTable& table) {
    table.add(Lat2Function::create_notebook, create_notebook);
    // One table entry serves all notebook requests, so a new request needs a case in the switch
    // and not an entry here.
    table.add(Lat2Function::notebook_request, notebook_request);
}

}  // namespace qv::desktop
