/*
 * Carries one page's record into the fields of a dialog and back. The record has a single text for
 * its tab, and the bitmap flag decides whether that is a caption or the name of a bitmap, while
 * the dialog has a field for each.
 */
#include "painter/properties/notebook/page_fields.h"

#include "interfaces/painter/data/notebook_properties.h"
#include "interfaces/painter/data/product.h"

namespace qv::painter {
namespace {

// The length may count a closing zero byte, so the text ends at the first one, and blanks before
// it go too: "Tab" and a zero byte with length 4 give "Tab".
template <std::size_t N>
std::string_view text_of(const Text<N>& text, std::uint8_t length) {
    return trim_right(before_nul(text.first(length)));
}

/// It is stored with a closing zero byte, which its length counts. Gives whether it is another text.
template <std::size_t N>
bool set_text(Text<N>& text, std::uint8_t& length, std::string_view wanted) {
    wanted = trim_right(wanted.substr(0, N));
    // Compared before the old text is overwritten. Trailing blanks make no difference: "Page 1  "
    // over a stored "Page 1" is no change, and the length becomes 7 with the zero byte.
    const bool changed = text_of(text, length) != wanted;
    text = std::string(wanted) + '\0';
    length = static_cast<std::uint8_t>(wanted.size() + 1);
    return changed;
}

}  // namespace

void show_page(Screens& screens, const NotebookPageRecord& page) {
    const bool bitmap = page.flags.has(PageFlag::bitmap_tab);
    screens[pnt::tab_shows_bitmap] = bitmap;
    screens[pnt::tab_text] = bitmap ? "" : text_of(page.tab_text, page.tab_length);
    screens[pnt::object_text] = tab_bitmap_of(page);
    screens[pnt::page_status_text] = text_of(page.status_text, page.status_length);
    // If a record has both flags, the major tab wins.
    screens[pnt::page_type] = page.flags.has(PageFlag::major_tab)   ? pnt::PageType::major_tab
                              : page.flags.has(PageFlag::minor_tab) ? pnt::PageType::minor_tab
                                                                    : pnt::PageType::without_tab;
}

bool take_page(Screens& screens, NotebookPageRecord& page) {
    // A tab control has one type of page.
    const pnt::PageType type = screens[pnt::dynamic_menus] ? pnt::PageType::major_tab : screens[pnt::page_type].value();
    const bool bitmap = screens[pnt::tab_shows_bitmap];
    // The flags are built anew from the fields, so a delete mark would be lost here; the page list
    // passes only pages that are not deleted.
    page.flags = {};
    page.flags.set(PageFlag::major_tab, type == pnt::PageType::major_tab);
    page.flags.set(PageFlag::minor_tab, type == pnt::PageType::minor_tab);
    page.flags.set(PageFlag::bitmap_tab, bitmap);

    const bool tab_changed = set_text(page.tab_text, page.tab_length,
                                      bitmap ? screens[pnt::object_text].view() : screens[pnt::tab_text].view());
    // The call stands to the left of the ||, because on the right it would be skipped after a
    // change to the tab, and the status text would not be stored.
    return set_text(page.status_text, page.status_length, screens[pnt::page_status_text].view()) || tab_changed;
}

std::string_view tab_bitmap_of(const NotebookPageRecord& page) {
    return page.flags.has(PageFlag::bitmap_tab) ? text_of(page.tab_text, page.tab_length) : "";
}

void serve_tab_bitmap(SheetTools& tools, PropertyReason reason) {
    if (reason == PropertyReason::browse_bitmap) {
        if (const auto name = tools.pictures.browse()) tools.screens[pnt::object_text] = *name;
    }
    // The list is filled again after browsing too, even when no bitmap was picked.
    if (reason == PropertyReason::browse_bitmap || reason == PropertyReason::list_tab_bitmaps) {
        tools.pictures.list_bitmaps(tools.screens[pnt::tab_bitmap_list]);
    }
}

}  // namespace qv::painter
