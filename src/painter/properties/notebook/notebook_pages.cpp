/*
 * Moves the page records of a notebook between the form editor and the dialogs by way of a shared
 * heap, and keeps the screenset's dependencies in step with them. Reading lets the editor fill the
 * heap and cuts it into records. Replacing puts the records in, drops what hangs on the deleted
 * pages, lets the editor apply the rest, and then ties the names of new pages to the window and
 * the notebook.
 */
#include "painter/properties/notebook/notebook_pages.h"

#include "painter/properties/notebook/page_table.h"

namespace qv::painter {
namespace {

// Positions in the heap count from 1: record 0 begins at 1, record 1 at 1 +
// sizeof(NotebookPageRecord).
std::size_t heap_offset(std::size_t index) {
    return 1 + index * sizeof(NotebookPageRecord);
}

}  // namespace

EditorResult<NotebookPages::Records> NotebookPages::list(GuiHandle notebook) {
    const ScopedHeap heap(heaps_);
    if (!heap) return FemStatus::no_heap;
    const FemStatus listed = editor_.list_pages(notebook, current_.window.handle, heap.id());
    if (listed != FemStatus::ok) return listed;

    // The editor gives no count of its own here, so the number of pages comes from how large the
    // heap has become.
    Records pages(heap->size() / sizeof(NotebookPageRecord));
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i] = heap->get<NotebookPageRecord>(heap_offset(i));
    return pages;
}

FemStatus NotebookPages::replace(GuiHandle notebook, const Records& pages) {
    const ScopedHeap heap(heaps_);
    if (!heap) return FemStatus::no_heap;
    Records deleted;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!heap->put(heap_offset(i), pages[i])) return FemStatus::no_memory;
        // A page that was added and deleted again before it was ever applied has no object, and so
        // nothing to drop.
        if (is_deleted(pages[i]) && pages[i].object != 0U) deleted.push_back(pages[i]);
    }
    // Waits until every record is in the heap, so that running out of memory leaves all
    // dependencies as they were, but comes before the editor deletes the pages.
    drop_dialogs(deleted);

    // The count takes in the deleted records, since the editor learns of them by their mark.
    const FemStatus applied =
        editor_.apply_pages(notebook, current_.window.handle, heap.id(), to_word(std::ssize(pages)));
    if (applied != FemStatus::ok) return applied;

    // The form editor has put each new page's record into the heap.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].name_record != 0U || is_deleted(pages[i])) continue;
        add_dependency(heap->get<NotebookPageRecord>(heap_offset(i)), current_.record);
    }
    return FemStatus::ok;
}

void NotebookPages::drop_dialogs(GuiHandle notebook) {
    const auto pages = list(notebook);
    if (editor_.check(pages)) drop_dialogs(*pages);
}

void NotebookPages::drop_dialogs(const Records& pages) {
    // With no pages the selection is not touched at all.
    if (pages.empty()) return;
    editor_.deselect();
    for (const NotebookPageRecord& page : pages) {
        drop_dialogs_of(page.object);
        drop_dialogs_of_pages_in(page.object);
    }
    editor_.reselect();
}

/// A page's record names the window or page that holds its notebook as its parent. The walk goes down those links
/// once each, so that a damaged file whose pages hold each other cannot keep it going.
void NotebookPages::drop_dialogs_of_pages_in(StoreHandle window) {
    std::vector<StoredObject> pages;
    for (StoredObject& object : database_.windows.all().value_or({})) {
        if (object.block.object_class() == ObjectClass::notebook_page) pages.push_back(std::move(object));
    }
    // If window W holds page A, and A's notebook holds page B, the first round takes W and finds
    // A, the second takes A and finds B.
    std::vector<StoreHandle> holders{window};
    std::vector<bool> dropped(pages.size(), false);
    while (!holders.empty()) {
        const StoreHandle holder = holders.back();
        holders.pop_back();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // The starting window is passed over even if some page claims to hold it, because its
            // own dialogs are the caller's concern.
            if (dropped[i] || pages[i].parent != holder || pages[i].handle == window) continue;
            dropped[i] = true;
            drop_dialogs_of(pages[i].handle);
            holders.push_back(pages[i].handle);
        }
    }
}

void NotebookPages::drop_dialogs_of(StoreHandle page) {
    // Each step runs only if the one before passed its check: the page is selected, then its
    // controls lose their dependencies, then the page itself.
    if (messages_.check(database_.windows.select(page)) &&
        messages_.check(database_.dialogs.drop_dependencies_of_controls(page))) {
        messages_.check(database_.dialogs.drop_dependencies({DialogLevel::window, page}));
    }
}

void NotebookPages::add_dependency(const NotebookPageRecord& page, StoreHandle notebook) {
    const auto name = database_.windows.name_handle(page.object);
    if (!messages_.check(name) || !messages_.check(database_.windows.select(current_.window.record))) return;
    messages_.check(database_.dependencies.add(
        *name, {DependencyClass::notebook_page, DbDpndRecord::watches_field, current_.window.record, notebook}));
}

}  // namespace qv::painter
