/*
 * Stores notebook pages as objects and ties them to tabs in a real notebook. A page starts as a
 * stored object with its data (`create`), and gets a tab and a window when `insert` puts it into a
 * notebook. From then on its data names the tab, the notebook and the painted window, which
 * `remove` and `NotebookPlace::of` go by. Those handles outlive the window in the store, so they
 * count only while the page has a real window.
 */
#include "formeditor/kinds/notebook_pages.h"

namespace qv::formeditor {
namespace {

constexpr Flags<PageFlag> tab_kinds{PageFlag::major_tab, PageFlag::minor_tab, PageFlag::bitmap_tab};

// The object's flags hold the tab kind in the same bits as `PageFlag`, so they convert directly;
// the mask drops the other flags.
Flags<PageFlag> tab_kind_of(const Page& page) {
    return Flags<PageFlag>::from_bits(page.object.block.flags.bits()) & tab_kinds;
}

TabFlags tab_flags_for(const Page& page) {
    const Flags<PageFlag> kind = tab_kind_of(page);
    TabFlags flags;
    flags.set(TabFlag::major_tab, kind.has(PageFlag::major_tab));
    // Major wins when a page carries both flags, so the tab never gets both kinds.
    flags.set(TabFlag::minor_tab, kind.has(PageFlag::minor_tab) && !kind.has(PageFlag::major_tab));
    flags.set(TabFlag::status_text, !page.items.status_text.empty());
    return flags;
}

void set_area(StoredObject& page, GuiRect area) {
    set_stored_position(page, area.position());
    page.block.width = to_word(area.width);
    page.block.height = to_word(area.height);
}

}  // namespace

NotebookPageRecord Page::as_record() const {
    return {.name_record = name_record,
            .object = object.handle,
            .name = is_unnamed(object.name) ? "" : object.name.view(),
            .flags = tab_kind_of(*this),
            .status_length = static_cast<std::uint8_t>(items.status_text.size()),
            .tab_length = static_cast<std::uint8_t>(items.tab_text.size()),
            .status_text = items.status_text,
            .tab_text = items.tab_text};
}

// Replaces the object's flags as a whole, which leaves only the tab kind in them. The lengths in
// the record, not the texts themselves, decide how much of each text is kept.
void Page::take(const NotebookPageRecord& record) {
    object.name = name_to_store(record.name.view());
    object.block.flags = Flags<ObjectFlag>::from_bits((record.flags & tab_kinds).bits());
    object.block.set_object_class(ObjectClass::notebook_page);
    items.status_text = record.status_text.first(record.status_length);
    items.tab_text = record.tab_text.first(record.tab_length);
}

Outcome<Page> NotebookPages::read(StoreHandle record) const {
    const auto object = surface_.windows.read(record);
    // Objects of another class count as not found, so a caller may try this on any object; a page
    // without its name record or with unreadable data is damaged instead.
    if (!object || !is_a(*object, ObjectClass::notebook_page)) return FemStatus::not_found;
    const auto name_record = surface_.store.object_name_handle(record);
    const auto data = surface_.windows.data(record);
    const auto items = data ? PageData::parse(data->items) : std::nullopt;
    if (!name_record || !items) return FemStatus::damaged;
    return Page{*object, *name_record, *data, *items};
}

Outcome<Page> NotebookPages::listed(StoreHandle name_record, StoreHandle holder) const {
    const auto name = surface_.store.find_name(name_record);
    if (!name || name->block.kind != NameKind::object) return FemStatus::damaged;
    auto page = read(name->block.owner);
    // Building a page that holds its own notebook would never end.
    const auto owner = page ? surface_.windows.owner_of(page->object) : std::nullopt;
    // A page that could not be read has no owner here either, so an entry that leads nowhere is
    // reported as damage to the list.
    if (!owner || owner->handle != holder) return FemStatus::damaged;
    return page;
}

Outcome<Page> NotebookPages::create(const NotebookPageRecord& record, StoreHandle holder, GuiRect area) {
    Page page;
    page.take(record);
    page.object.block.style = number_of(WindowStyle::clipped);
    set_area(page.object, area);
    // The object comes first because its data is stored under its handle. If the data cannot be
    // stored, the object is deleted again, so no page without data stays behind.
    const auto added = surface_.store.add_object(page.object.block, page.object.name, holder);
    if (!added) return passed_on(added.error());
    page.object.handle = *added;
    if (const FemStatus status = store_data(page); failed(status)) {
        surface_.store.delete_object(*added);
        return status;
    }
    // Read back so that the caller gets the page with its name record, which the local `page`
    // lacks.
    return read(*added);
}

FemStatus NotebookPages::insert(Page& page, NotebookPlace place, bool in_old_place) {
    if (const FemStatus status = surface_.windows.update(page.object); failed(status)) return status;
    GuiNotebooks& notebooks = surface_.gui.notebooks;
    WindowBuilder::Built built{real_window(page.object)};
    // Without a window, the tab that the data names is of a notebook long gone.
    const PageId old_tab = built.window == GuiHandle::none ? PageId::none : PageId{page.items.tab_id.value()};
    const bool before_old = in_old_place && old_tab != PageId::none;
    // The new tab goes in while the old one still stands, as that marks the place. With tabs A, B,
    // C and B inserted again, the row becomes A, new B, old B, C, and then A, new B, C.
    const auto tab = notebooks.insert_page(place.notebook, tab_flags_for(page), page.items.status_text,
                                           before_old ? PagePosition::before : PagePosition::last, old_tab);
    if (!tab) return FemStatus::not_created;
    if (!page.items.tab_text.empty()) {
        notebooks.set_tab_text(place.notebook, *tab, page.items.tab_text, tab_kind_of(page).has(PageFlag::bitmap_tab));
    }

    if (old_tab != PageId::none) {
        // The old tab lets go of the window before it is removed, and the new tab takes the same
        // window below, so the page's window is not built again.
        notebooks.attach(place.notebook, old_tab, GuiHandle::none);
        notebooks.remove_page(place.notebook, old_tab);
    }
    if (built.window == GuiHandle::none) built = windows_.build(page.object, place.notebook, place.notebook);
    notebooks.attach(place.notebook, *tab, built.window);

    page.object.block.window = number_of(built.window);
    page.items.tab_id = number_of(*tab);
    page.items.notebook = number_of(place.notebook);
    page.items.notebook_parent = number_of(place.window);
    // The handles are stored even when building reported a failure; that failure is still the one
    // returned.
    keep_first(built.status, store_data(page));
    return built.status;
}

FemStatus NotebookPages::resize(Page& page, GuiRect area) {
    set_area(page.object, area);
    return surface_.windows.update(page.object);
}

FemStatus NotebookPages::remove(const Page& page) {
    const FemStatus status = windows_.remove(page.object.handle);
    // Whether the page went is read from the store and not from the status. The tab goes only with
    // the object, so a page that is still stored keeps its tab. `page` still holds the handles
    // from before the removal.
    const bool gone = !surface_.windows.read(page.object.handle);
    if (gone && real_window(page.object) != GuiHandle::none) {
        surface_.gui.notebooks.remove_page(NotebookPlace::of(page).notebook, PageId{page.items.tab_id.value()});
    }
    return status;
}

// The parsed items are the working copy, and changes to them reach the store only by being encoded
// here.
FemStatus NotebookPages::store_data(Page& page) {
    page.data.items = page.items.encode();
    return surface_.windows.put_data(page.object.handle, page.data);
}

}  // namespace qv::formeditor
