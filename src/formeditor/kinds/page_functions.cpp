#include "formeditor/kinds/page_functions.h"

namespace qv::formeditor {
namespace {

std::size_t heap_offset(std::size_t page_index) {
    return 1 + page_index * sizeof(NotebookPageRecord);
}

/// As the notebook's dialog stores it: with a closing zero byte, which its length counts.
void set_tab_text(NotebookPageRecord& page, const std::string& text) {
    page.tab_text = text + '\0';
    page.tab_length = static_cast<std::uint8_t>(text.size() + 1);
}

std::size_t pages_after(std::size_t pages, const std::vector<NotebookPageRecord>& records) {
    for (const NotebookPageRecord& record : records) {
        const bool exists = record.name_record != 0U;
        if (!exists && !is_deleted(record)) ++pages;
        if (exists && is_deleted(record) && pages > 0) --pages;
    }
    return pages;
}

}  // namespace

FemStatus PageFunctions::list(const Call& call) {
    const auto notebook = open_current();
    if (!notebook) return notebook.error();
    VirtualHeap* const heap = surface_.runtime.heaps.find(call.block.heap);
    if (!heap) return FemStatus::no_heap;
    for (std::size_t i = 0; i < notebook->items.pages.size(); ++i) {
        const auto page = pages_.listed(notebook->items.pages[i], notebook->holder);
        if (!page) return FemStatus::damaged;
        if (!heap->put(heap_offset(i), page->as_record())) return FemStatus::no_memory;
    }
    return FemStatus::ok;
}

FemStatus PageFunctions::apply_all(const Call& call) {
    auto notebook = open_current();
    if (!notebook) return notebook.error();
    VirtualHeap* const heap = surface_.runtime.heaps.find(call.block.heap);
    if (!heap) return FemStatus::no_heap;
    std::vector<NotebookPageRecord> records(wanted_notebook(call).page_count);
    for (std::size_t i = 0; i < records.size(); ++i) records[i] = heap->get<NotebookPageRecord>(heap_offset(i));
    if (pages_after(notebook->items.pages.size(), records) > NotebookItems::most_pages)
        return FemStatus::too_many_pages;

    FemStatus status = FemStatus::ok;
    // The deletions go first: they free the names, and the places, that other pages may be about to take.
    for (const bool deleting : {true, false}) {
        for (std::size_t i = 0; i < records.size() && !failed(status); ++i) {
            if (is_deleted(records[i]) != deleting) continue;
            status = put(*notebook, records[i], call);
            if (!heap->put(heap_offset(i), records[i])) keep_first(status, FemStatus::no_memory);
        }
    }
    keep_first(status, store_list(*notebook));
    selector_.refresh();
    return status;
}

FemStatus PageFunctions::create(const Call& call) {
    FemParmBlock& block = call.block;
    if (block.object == GuiHandle::none) return FemStatus::ok;
    auto notebook = open_current();
    if (!notebook) return FemStatus::not_found;
    const auto name = surface_.names.for_new(&FemNamePrefixes::notebook_page, block);
    if (!name) return name.error();

    NotebookPageRecord record{.name = name->view(), .flags = PageFlag::major_tab};
    std::vector<NotebookPageRecord> others;
    for (const RecordHandle listed : notebook->items.pages) {
        if (const auto page = pages_.listed(listed, notebook->holder)) others.push_back(page->as_record());
    }
    set_tab_text(record, free_tab_text(others));
    FemStatus status = put(*notebook, record, call);
    keep_first(status, store_list(*notebook));
    if (failed(status)) return status;

    const auto page = pages_.read(record.object);
    if (!page) return page.error();
    surface_.gui.notebooks.turn_to(notebook->place.notebook, PageId{page->items.tab_id.value()});
    call.answer_name(*name);
    block.object = real_window(page->object);
    block.parent = notebook->place.window;
    block.record = record.object;
    return FemStatus::ok;
}

FemStatus PageFunctions::select(const Call& call) {
    const auto window = surface_.windows.named_in(call.block);
    if (!window || real_window(*window) == GuiHandle::none) return FemStatus::not_found;
    selector_.select_window(*window);
    call.block.record = window->handle;
    call.answer_name(window->name);
    return failed(notebook_of(call)) ? FemStatus::record_unreadable : FemStatus::ok;
}

FemStatus PageFunctions::get(const Call& call) {
    const auto page = named_in(call.block);
    if (!page) return page.error();
    const NotebookPageRecord record = page->as_record();
    call.second.write(record);
    call.answer_name(record.name.view());
    call.block.parent = NotebookPlace::of(*page).notebook;
    return FemStatus::ok;
}

FemStatus PageFunctions::apply(const Call& call) {
    auto page = named_in(call.block);
    if (!page) return page.error();
    page->take(call.second.read<NotebookPageRecord>());
    call.drop_number_if_text_changed(page->object.block.text_number);
    const FemStatus status = pages_.insert(*page, NotebookPlace::of(*page), true);
    if (failed(status)) return status;
    surface_.gui.notebooks.turn_to(NotebookPlace::of(*page).notebook, PageId{page->items.tab_id.value()});
    selector_.refresh();
    return FemStatus::ok;
}

FemStatus PageFunctions::remove(const Call& call) {
    const auto page = named_in(call.block);
    if (!page) return page.error() == FemStatus::damaged ? FemStatus::record_unreadable : page.error();
    auto notebook = open(NotebookPlace::of(*page));
    const FemStatus status = pages_.remove(*page);
    if (failed(status) || !notebook) return status;

    call.block.object = notebook->place.notebook;
    call.block.parent = notebook->place.window;
    return std::erase(notebook->items.pages, page->name_record) > 0 ? store_list(*notebook) : FemStatus::ok;
}

FemStatus PageFunctions::notebook_of(const Call& call) {
    const auto page = named_in(call.block);
    if (page) call.block.parent = NotebookPlace::of(*page).notebook;
    return page.error();
}

Outcome<PageFunctions::OpenNotebook> PageFunctions::open(NotebookPlace place) {
    const auto holder = surface_.windows.find(place.window);
    if (!holder || failed(surface_.controls.open(holder->handle))) return FemStatus::not_found;
    const auto control = surface_.controls.load(place.notebook);
    if (!control || control->record.kind != ControlKind::notebook) return FemStatus::not_found;
    const auto items = NotebookItems::parse(control->data.items);
    if (!items) return FemStatus::damaged;
    return OpenNotebook{place, holder->handle, notebooks_.page_area(*control), *items};
}

Outcome<PageFunctions::OpenNotebook> PageFunctions::open_current() {
    const Current& current = surface_.current;
    auto notebook = open({current.has_control() ? current.object.control : GuiHandle::none, current.window});
    if (notebook) return notebook;
    const auto page = pages_.read(current.record);
    return page ? open(NotebookPlace::of(*page)) : notebook;
}

FemStatus PageFunctions::store_list(const OpenNotebook& notebook) {
    if (const FemStatus status = surface_.controls.open(notebook.holder); failed(status)) return status;
    auto control = surface_.controls.load(notebook.place.notebook);
    if (!control) return control.error();
    set_page_list(*control, notebook.items);
    return surface_.controls.update_with_data(*control);
}

FemStatus PageFunctions::put(OpenNotebook& notebook, NotebookPageRecord& record, const Call& call) {
    std::vector<RecordHandle>& list = notebook.items.pages;
    const bool is_new = record.name_record == 0U;
    if (is_new && is_deleted(record)) return FemStatus::ok;
    if (is_new && list.size() >= NotebookItems::most_pages) return FemStatus::too_many_pages;
    if (!is_new && std::ranges::count(list, record.name_record.value(), &RecordHandle::value) == 0) {
        return is_deleted(record) ? FemStatus::ok : FemStatus::damaged;
    }
    auto page = is_new ? pages_.create(record, notebook.holder, notebook.page_area)
                       : pages_.listed(record.name_record, notebook.holder);
    if (!page) return page.error();

    if (!is_deleted(record)) {
        page->take(record);
        call.drop_number_if_text_changed(page->object.block.text_number);
    }
    const FemStatus status = is_deleted(record) ? pages_.remove(*page) : pages_.insert(*page, notebook.place);
    if (failed(status)) {
        if (is_new) pages_.remove(*page);
        return status;
    }
    std::erase(list, page->name_record);
    if (!is_deleted(record)) list.emplace_back(page->name_record);
    record.object = page->object.handle;
    return FemStatus::ok;
}

Outcome<Page> PageFunctions::named_in(const FemParmBlock& block) const {
    const auto window = surface_.windows.named_in(block);
    if (!window) return window.error();
    return pages_.read(window->handle);
}

}  // namespace qv::formeditor
