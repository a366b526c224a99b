// The columns of a list box, shown in its sample and kept with it.
#include "designer.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

struct ListColumns : Designer {
    FemStatus give_columns(GuiHandle list, std::vector<ListColumnRecord> columns) {
        select(Type::list_box, list);
        get(Type::list_box, list);
        for (std::size_t i = 0; i < columns.size(); ++i)
            EXPECT_TRUE(heap->put(i * sizeof(ListColumnRecord), columns[i]));
        block.heap = heap.id();
        block.area<ListBoxArea>() = {.column_count = static_cast<std::uint8_t>(columns.size()),
                                     .attributes = ListBoxArea::has_columns,
                                     .group_name = "LINES"};
        return call(F::list_box_apply);
    }

    std::vector<int> kinds() {
        std::vector<int> result;
        for (const ShownControl& control : stored_controls()) result.push_back(number_of(control.record.kind.value()));
        return result;
    }

    const ListColumnRecord price{2, 0, 5, "PRICE", FemListArea::of("9(5)", 0, "ab")};
    const ListColumnRecord item{3, 1, 4, "ITEM", FemListArea::of("X(4)", 8, "cd")};
};

TEST_F(ListColumns, AreShownAsASampleAndSurviveASaveAroundOtherControls) {
    draw_window();
    const GuiHandle first = create(Type::list_box, {8, 8});
    create(Type::push_button, {104, 8});
    const GuiHandle last = create(Type::list_box, {200, 8});
    ASSERT_EQ(give_columns(last, {item}), FemStatus::ok);
    ASSERT_EQ(give_columns(first, {price, item}), FemStatus::ok);
    EXPECT_EQ(*gui.items.text(first, 0), "  ^^^^^   ^^^^");

    save_and_reopen();
    EXPECT_THAT(kinds(), ElementsAre(1, 7, 254, 254, 3, 1, 7, 254));
    EXPECT_TRUE(exists(stored_controls()[4].window));
    const GuiHandle reopened = stored_controls()[1].window;
    EXPECT_EQ(*gui.items.text(reopened, 0), "  ^^^^^   ^^^^");
    heap->clear();
    block.heap = heap.id();
    get(Type::list_box, reopened);
    EXPECT_EQ(block.area<ListBoxArea>().column_count, 2);
    EXPECT_EQ(block.area<ListBoxArea>().group_name, "LINES");
    EXPECT_TRUE(std::ranges::equal(slice(heap->contents(), 0, 105), bytes_of(price)));
    EXPECT_TRUE(std::ranges::equal(slice(heap->contents(), 105), bytes_of(item)));
}

TEST_F(ListColumns, AreReplacedInPlaceAndGoWithTheirOwnListBox) {
    draw_window();
    const GuiHandle first = create(Type::list_box, {8, 8});
    const GuiHandle last = create(Type::list_box, {200, 8});
    give_columns(first, {price, item});
    give_columns(last, {price, item});

    EXPECT_EQ(give_columns(first, {{9, 0, 9, "UNKNOWN"}, price}), status_of(FsiStatus::no_name));
    EXPECT_EQ(*gui.items.text(first, 0), "  ^^^^^  ^^^^^");
    EXPECT_EQ(give_columns(first, {item}), FemStatus::ok);
    EXPECT_THAT(kinds(), ElementsAre(1, 7, 254, 1, 7, 254, 254));

    select_window(window);
    get(Type::list_box, last);
    toggle(first);
    EXPECT_EQ(call(F::selection_delete), FemStatus::ok);
    EXPECT_THAT(kinds(), ElementsAre(1, 7, 254, 254));

    select(Type::list_box, last);
    get(Type::list_box, last);
    block.area<ListBoxArea>().attributes = 0;
    EXPECT_EQ(call(F::list_box_apply), FemStatus::ok);
    EXPECT_THAT(kinds(), ElementsAre(7));
    EXPECT_EQ(block.record, 1U);
}

}  // namespace
}  // namespace qv::test
