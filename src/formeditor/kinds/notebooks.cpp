/*
 * Creates notebook windows, fills them with pages and passes changes of style, dimensions and box
 * on to those pages. The list of pages in the control's data is what `furnish`, `pages_of` and
 * `delete_parts` work from, while `destroy_window` finds pages by the notebook handle that they
 * store. `test` decides through `available_` whether `make_window` creates anything. The window
 * must have its new shape before pages are resized, since their area is measured from the
 * notebook.
 */
#include "formeditor/kinds/notebooks.h"

namespace qv::formeditor {
namespace {

/// Where the run-time has dynamic memory a notebook looks like a tab control, elsewhere like a bound book.
struct Look {
    std::uint32_t style;
    NotebookDimensions::Pair major_tab;
};
constexpr Look tab_control{0x28144, {200, 72}};
constexpr Look bound_book{0x28111, {120, 120}};
constexpr NotebookDimensions::Pair usual_minor_tab{120, 120};
constexpr std::uint32_t page_button_width = 64;
constexpr GuiRect out_of_sight{32768, 32768, 450, 450};

NotebookStyles notebook_style(const ControlRecord& notebook) {
    return NotebookStyles::from_bits(shown_style(notebook).bits());
}

// Unreadable data counts as a notebook without pages here. `make_window`, `describe` and `amend`
// parse for themselves, because they report it as damage.
NotebookItems items_of(const Control& notebook) {
    return NotebookItems::parse(notebook.data.items).value_or(NotebookItems{});
}

}  // namespace

NotebookArea wanted_notebook(const Call& call) {
    return call.second.passed() ? call.second.read<NotebookArea>() : call.block.area<NotebookArea>();
}

// The capacity repeats the number of pages, so that `furnish` can tell when the list has come up
// short. Change the list only through here, or the two drift apart.
void set_page_list(Control& notebook, const NotebookItems& items) {
    notebook.data.items = items.encode();
    notebook.record.capacity = static_cast<std::uint16_t>(items.pages.size());
}

// Tries by creating a notebook far outside the visible area and destroying it at once. `refused`
// means that the system has no notebooks, `failed` that creation went wrong otherwise.
NotebookTest Notebooks::test(GuiHandle window) {
    const auto trial = surface_.gui.notebooks.create(window, out_of_sight, NotebookStyles::from_bits(bound_book.style));
    available_ = static_cast<bool>(trial);
    if (!trial) return trial.error() == Lat2Status::unavailable ? NotebookTest::refused : NotebookTest::failed;
    surface_.gui.controls.destroy(*trial);
    return NotebookTest::available;
}

GuiRect Notebooks::page_area(const Control& notebook) const {
    return surface_.gui.notebooks.page_area(window_of(notebook), stored_box(notebook).size()).value_or({});
}

Outcome<Control> Notebooks::draft(const Call& /*call*/) {
    const auto box = surface_.tracker.place_and_size(surface_.current.window, first_outline);
    if (!box) return box.error();
    const Look& look = surface_.runtime.system.dynamic_memory ? tab_control : bound_book;
    const auto button_height = static_cast<std::uint32_t>(surface_.sizes.horizontal_scroll_bar.height);
    Control control = drafted(ControlKind::notebook, ControlStyles::from_bits(look.style), *box);
    set_page_list(control, {.dimensions = {look.major_tab, usual_minor_tab, {page_button_width, button_height}}});
    return control;
}

Outcome<GuiHandle> Notebooks::make_window(Control& control, GuiHandle parent) {
    // No window is not an error here: the control stays in the form with its data and is merely
    // not shown.
    if (!available_) return GuiHandle::none;
    const auto items = NotebookItems::parse(control.data.items);
    if (!items) return FemStatus::damaged;
    const auto window = surface_.gui.notebooks.create(parent, stored_box(control), notebook_style(control.record));
    if (window) show_dimensions(*window, items->dimensions);
    return adopted(window);
}

FemStatus Notebooks::furnish(const Control& control, GuiHandle parent) {
    const StoreHandle holder = surface_.controls.window();
    const NotebookItems items = items_of(control);
    // With a capacity of 5 and a list of 4 the notebook is reported as damaged, yet the 4 pages
    // are still put in.
    FemStatus status = items.pages.size() < control.record.capacity ? FemStatus::damaged : FemStatus::ok;
    for (const RecordHandle& entry : items.pages) {
        auto page = pages_.listed(entry, holder);
        if (page && real_window(page->object) != GuiHandle::none) page = FemStatus::damaged;  // Listed twice.
        // Each page becomes the last tab, so the tabs follow the order of the list. A page that
        // fails is passed over and the first failure is returned at the end.
        keep_first(status, page ? pages_.insert(*page, {window_of(control), parent}) : page.error());
    }
    return status;
}

void Notebooks::destroy_window(const StoredControl& control) {
    for (const StoredObject& object : surface_.windows.all()) {
        const auto page = pages_.read(object.handle);
        // A page can still name a notebook after its own window has gone, so both the handle and a
        // live window are required.
        if (page && NotebookPlace::of(*page).notebook == window_of(control) && real_window(object) != GuiHandle::none) {
            pages_.take_down(*page);
        }
    }
    Kind::destroy_window(control);
}

// The pages go one by one, and `items` keeps those that are left. If the second of three fails,
// the control is stored with the last two pages and a capacity of 2, so its list does not name the
// page already deleted.
FemStatus Notebooks::delete_parts(const StoredControl& control) {
    auto notebook = surface_.controls.with_data(control);
    if (!notebook) return FemStatus::ok;
    const StoreHandle holder = surface_.controls.window();
    NotebookItems items = items_of(*notebook);
    for (const Page& page : pages_of(*notebook)) {
        const FemStatus status = pages_.remove(page);
        if (failed(status)) {
            set_page_list(*notebook, items);
            // Removing pages may have left the controls of another window open, so the holder's
            // are opened again before the update.
            if (!failed(surface_.controls.open(holder))) surface_.controls.update_with_data(*notebook);
            return status;
        }
        std::erase(items.pages, page.name_record);
    }
    return FemStatus::ok;
}

// The copy keeps the tab sizes but starts without pages, as the listed ones belong to the
// original.
void Notebooks::detach_copy(Control& copy) {
    set_page_list(copy, {.dimensions = items_of(copy).dimensions});
}

FemStatus Notebooks::describe(const Control& control, const Call& call) {
    const auto items = NotebookItems::parse(control.data.items);
    if (!items) return FemStatus::damaged;
    NotebookArea& area = call.block.area<NotebookArea>();
    area.style = control.record.style.value();
    area.page_count = static_cast<std::uint16_t>(items->pages.size());
    area.dimensions = items->dimensions;
    // The same answer goes to the kind area and the second record, the two places from which
    // `wanted_notebook` may read it.
    call.second.write(NotebookArea(area));
    return FemStatus::ok;
}

void Notebooks::answer_selected(const Control& control, const Call& call) {
    call.block.area<NotebookArea>().page_count = static_cast<std::uint16_t>(items_of(control).pages.size());
}

Outcome<Showing> Notebooks::amend(Control& control, const Call& call) {
    auto items = NotebookItems::parse(control.data.items);
    if (!items) return FemStatus::damaged;
    const NotebookArea wanted = wanted_notebook(call);
    const std::uint32_t old_style = control.record.style;
    control.record.style = wanted.style | control_style::group_start;
    items->dimensions = wanted.dimensions;
    set_page_list(control, *items);
    // Compared after the group bit was added, so a caller who leaves that bit out does not cause a
    // rebuild. Without dynamic memory a new style is set on the existing window by `show_amended`.
    const bool anew = control.record.style != old_style && surface_.runtime.system.dynamic_memory;
    return anew ? Showing::anew : Showing::in_place;
}

// Style and dimensions first: both can change the room left for pages, which `resize_pages` then
// measures.
FemStatus Notebooks::show_amended(const Control& control) {
    surface_.gui.notebooks.set_style(window_of(control), notebook_style(control.record));
    show_dimensions(window_of(control), items_of(control).dimensions);
    return resize_pages(control);
}

FemStatus Notebooks::show_box(const Control& control) {
    Kind::show_box(control);
    return resize_pages(control);
}

std::vector<Page> Notebooks::pages_of(const Control& notebook) const {
    std::vector<Page> pages;
    for (const RecordHandle& entry : items_of(notebook).pages) {
        // Entries that do not lead to a page of the open window are skipped without a failure; it
        // is `furnish` that reports them.
        if (const auto page = pages_.listed(entry, surface_.controls.window())) pages.push_back(*page);
    }
    return pages;
}

void Notebooks::show_dimensions(GuiHandle notebook, const NotebookDimensions& dimensions) {
    const auto show = [&](NotebookPart part, NotebookDimensions::Pair size) {
        surface_.gui.notebooks.set_dimensions(notebook, part, {to_word(size.width), to_word(size.height)});
    };
    show(NotebookPart::major_tab, dimensions.major_tab);
    show(NotebookPart::minor_tab, dimensions.minor_tab);
    show(NotebookPart::page_button, dimensions.page_button);
}

FemStatus Notebooks::resize_pages(const Control& notebook) {
    // Measured once, since the pages of a notebook share one area. A page that cannot be resized
    // does not keep the others from it.
    const GuiRect area = page_area(notebook);
    FemStatus status = FemStatus::ok;
    for (Page& page : pages_of(notebook)) keep_first(status, pages_.resize(page, area));
    return status;
}

}  // namespace qv::formeditor
