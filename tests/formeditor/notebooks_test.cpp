/*
 * Drives a form editor's notebooks through the call block and checks the control records, page
 * names and windows that result. Page lists travel through a shared heap: pages() has the editor
 * write one record per page there, a test edits the copies, and apply_pages() puts them back and
 * submits the whole list at once. Notebook and page calls find their target in the block, so a
 * test selects a notebook or sets block.object before calling. The cases cover edits, limits,
 * refusals, nested notebooks and a damaged page list.
 */
#include "designer.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

struct Notebooks : Designer {
    Notebooks() {
        draw_window();
        notebook = create(Type::notebook, {8, 8}, {160, 80});
    }

    GuiHandle add_page(GuiHandle to) {
        select(Type::notebook, to);
        EXPECT_EQ(call(F::page_create), FemStatus::ok);
        return block.object;
    }

    std::vector<NotebookPageRecord> pages(GuiHandle of) {
        select(Type::notebook, of);
        block.heap = heap.id();
        EXPECT_EQ(call(F::notebook_list_pages), FemStatus::ok);
        std::vector<NotebookPageRecord> records(block.area<NotebookArea>().page_count);
        // Records lie back to back from offset 1, 190 bytes apart: the first at 1, the second at
        // 191, the third at 381.
        for (std::size_t i = 0; i < records.size(); ++i) records[i] = heap->get<NotebookPageRecord>(1 + 190 * i);
        return records;
    }

    std::vector<std::string> page_names(GuiHandle of) {
        std::vector<std::string> names;
        for (const NotebookPageRecord& page : pages(of)) names.push_back(page.name.str());
        return names;
    }

    FemStatus apply_pages(const std::vector<NotebookPageRecord>& records) {
        select(Type::notebook, notebook);
        for (std::size_t i = 0; i < records.size(); ++i) EXPECT_TRUE(heap->put(1 + 190 * i, records[i]));
        block.heap = heap.id();
        // The editor learns the length of the list from this count alone, so it must match the
        // number of records put in the heap.
        block.area<NotebookArea>().page_count = static_cast<std::uint16_t>(records.size());
        return call_alone(F::notebook_apply_pages);
    }

    static NotebookPageRecord new_page(std::string_view name) {
        return {.name = name, .flags = PageFlag::major_tab, .tab_length = 3, .tab_text = "New"};
    }

    GuiHandle notebook;
};

TEST_F(Notebooks, PagesAreKeptDeletedAndAddedTogetherAndSurviveTwoSaves) {
    const GuiHandle kept = add_page(notebook);
    const GuiHandle deleted = add_page(notebook);
    const GuiHandle holder = window;
    enter_page(kept);
    create(Type::push_button, {8, 8});
    // Work inside the page is over; stored_controls() and the saves below have to concern the
    // window that holds the notebook.
    window = holder;

    std::vector<NotebookPageRecord> records = pages(notebook);
    // One submitted list keeps its first record, deletes the second and adds a third that has no
    // page yet.
    records[1].flags = PageFlag::delete_mark;
    records.push_back(new_page("EXTRA"));
    ASSERT_EQ(apply_pages(records), FemStatus::ok);
    EXPECT_FALSE(exists(deleted));
    EXPECT_FALSE(store.find_name(FsiName("PAGE2")));
    // Offset 381 is the third record, 1 + 190 * 2. Applying the list writes the handle of the new
    // page back into it.
    EXPECT_EQ(heap->get<NotebookPageRecord>(381).object, store.find_name(FsiName("EXTRA"))->block.owner);
    EXPECT_EQ(stored_controls().front().record.capacity, 2);
    EXPECT_EQ(stored_controls().front().data.size(), 47U);

    gui.windows.show(kept);
    const Picture seen = picture();
    save();
    save_and_reopen();
    EXPECT_TRUE(picture() == seen);
    EXPECT_THAT(page_names(stored_controls().front().window), ElementsAre("PAGE1", "EXTRA"));
}

TEST_F(Notebooks, HoldAtMost128Pages) {
    ASSERT_EQ(apply_pages(std::vector(128, new_page(""))), FemStatus::ok);
    EXPECT_EQ(call(F::page_create), FemStatus::too_many_pages);
    std::vector<NotebookPageRecord> records = pages(notebook);
    records[0].name = "RENAMED";
    records.push_back(new_page("ONE-MORE"));
    // A list of 129 is refused before anything is applied: the new name in its first record does
    // not reach the page either.
    EXPECT_EQ(apply_pages(records), FemStatus::too_many_pages);
    EXPECT_THAT(page_names(notebook), testing::AllOf(testing::SizeIs(128), testing::Each("")));
}

TEST_F(Notebooks, AfterARefusedPageTheCountStillMatchesTheList) {
    add_page(notebook);
    std::vector<NotebookPageRecord> records = pages(notebook);
    records.insert(records.begin(), {new_page("FIRST"), new_page("TITLE")});
    EXPECT_EQ(apply_pages(records), status_of(FsiStatus::duplicate_name));
    // FIRST was added before TITLE was refused as a duplicate, and it stays. The stored count must
    // therefore be 2, the pages really there, and not the 3 submitted.
    EXPECT_THAT(page_names(notebook), testing::UnorderedElementsAre("FIRST", "PAGE1"));
    EXPECT_EQ(stored_controls().front().record.capacity, 2);
}

TEST_F(Notebooks, APageIsChangedAndDeletedInItsOwnNotebookWhicheverWasSelectedLast) {
    const GuiHandle first = add_page(notebook);
    const GuiHandle second_page = add_page(notebook);
    const GuiHandle other = create(Type::notebook, {240, 8});
    add_page(other);

    block.object = first;
    ASSERT_EQ(call(F::page_get), FemStatus::ok);
    EXPECT_EQ(block.parent, notebook);
    second_as<NotebookPageRecord>() = new_page("FRONT");
    EXPECT_EQ(call(F::page_apply), FemStatus::ok);
    EXPECT_THAT(page_names(notebook), ElementsAre("FRONT", "PAGE2"));

    // The other notebook is selected on purpose: the deletion has to go by the page in
    // block.object and not by the current notebook.
    select(Type::notebook, other);
    block.object = second_page;
    EXPECT_EQ(call(F::page_delete), FemStatus::ok);
    EXPECT_THAT(page_names(notebook), ElementsAre("FRONT"));
    EXPECT_THAT(page_names(other), ElementsAre("PAGE3"));
}

TEST_F(Notebooks, ANewStyleRebuildsThePagesAndDeletingTheWindowTakesNestedOnesAlong) {
    const GuiHandle holder = window;
    enter_page(add_page(notebook));
    add_page(create(Type::notebook, {0, 0}));
    window = holder;

    select(Type::notebook, notebook);
    get(Type::notebook, notebook);
    second_as<NotebookArea>().style = number_of(NotebookStyle::tabs_bottom);
    ASSERT_EQ(call(F::notebook_apply), FemStatus::ok);
    // A new style gives the notebook a new window, so the old handle is dead, while the page
    // nested inside, PAGE2, is built again.
    EXPECT_FALSE(exists(notebook));
    EXPECT_TRUE(exists(window_named("PAGE2")));

    select_window(holder);
    ASSERT_EQ(call(F::window_delete), FemStatus::ok);
    // Nothing at all is left in the store, neither the window nor the pages on both levels.
    EXPECT_FALSE(store.next_object());
}

TEST_F(Notebooks, APageListThatNamesItsOwnHolderIsDamageAndNoEndlessBuild) {
    const StoreHandle outer = record();
    enter_page(add_page(notebook));
    create(Type::notebook, {0, 0});
    VariableData data = *VariableData::parse(stored_controls().front().data);
    // The inner notebook's list of pages now names the page that holds this notebook, so following
    // it blindly would never end.
    append_record(data.items, RecordHandle(*store.object_name_handle(record())));
    put_data(1, data.encode());
    call(F::close_all_windows);
    EXPECT_EQ(show(outer), FemStatus::damaged);
}

}  // namespace
}  // namespace qv::test
