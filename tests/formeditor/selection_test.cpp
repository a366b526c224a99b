// Several objects at once: selecting, moving, sizing, arranging and undoing; the tab order; texts and fonts.
#include "designer.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

// Opens one window and offers the steps that the tests for several objects share. Requests go into
// the block's areas and results are read from the windows and from the store, so a test can tell
// whether the two agree.
struct Selection : Designer {
    Selection() { draw_window(); }

    /// List boxes, which are as large as they are drawn whatever the font.
    std::vector<GuiHandle> boxes_at(std::initializer_list<GuiRect> rectangles) {
        std::vector<GuiHandle> boxes;
        for (const GuiRect& rectangle : rectangles) {
            // The box is created first and then given its place in two steps. The store gets the
            // new record and the window is moved to match; with one of them left out, an
            // arrangement would start from places that differ from those the test reads. The new
            // control is the last one stored, hence back().
            create(Type::list_box, {0, 0});
            ControlRecord stored = stored_controls().back().record;
            stored.x = rectangle.x;
            stored.y = rectangle.y;
            stored.width = to_word(rectangle.width);
            stored.height = to_word(rectangle.height);
            store.update_control(block.record, stored, block.name);
            store.store_controls();
            gui.windows.place(block.object, rectangle);
            boxes.push_back(block.object);
        }
        return boxes;
    }

    FemStatus select_all() {
        // The rectangle's mode alone is not enough: the parent tells which window's objects are
        // meant.
        block.parent = window;
        block.area<SelectionArea>() = {.mode = RectangleMode::everything};
        return call(F::selection_by_rectangle);
    }

    FemStatus arrange(const ArrangeArea& request) {
        block.area<ArrangeArea>() = request;
        return call(F::selection_arrange);
    }

    // Keeps the order of the handles given, so the result compares directly with the expected
    // list.
    std::vector<GuiRect> places(const std::vector<GuiHandle>& controls) {
        std::vector<GuiRect> result;
        result.reserve(controls.size());
        for (const GuiHandle control : controls) result.push_back(bounds(control));
        return result;
    }

    GuiHandle write(std::string_view words, GuiPoint by) {
        // The words go to the editor separately from the record, which carries their length;
        // set_text returns it.
        second_as<Lat2TextRecord>() = {.text_length = set_text(words)};
        will_drag({by});
        EXPECT_EQ(call(F::text_create), FemStatus::ok);
        // The handle of a drawn text is its number in the window: 1 for the first, 2 for the
        // second.
        return block.object;
    }

    FemStatus select_text(GuiHandle name) {
        block.object = name;
        block.parent = window;
        return call(F::text_select);
    }

    std::vector<TextItem> stored_texts() { return *parse_text_list(*store.object_extra(record())); }
};

TEST_F(Selection, FiveControlsAreLaidOutTwoToAColumnAndUndoneOnce) {
    std::vector<GuiHandle> buttons;
    buttons.reserve(5);
    for (int i = 0; i < 5; ++i) buttons.push_back(create(Type::push_button, {16 + 8 * i, 8 + 32 * i}));
    // A sixth button beyond the dragged rectangle, which must be neither counted nor moved.
    create(Type::push_button, {304, 200});
    const std::vector<GuiRect> before = places(buttons);

    block.area<SelectionArea>() = {.mode = RectangleMode::drag, .start_x = 16, .start_y = 16};
    block.size_edges = number_of(DragCorner::bottom_right);
    will_drag({{200, 180}});
    ASSERT_EQ(call(F::selection_by_rectangle), FemStatus::ok);
    ASSERT_EQ(block.selection_count(), 5);
    // Entries follow one another from offset 0, 27 bytes each, so the fifth begins at 108.
    const auto last = runtime.heaps.find(block.heap)->get<SelectionEntry>(4 * 27);
    EXPECT_EQ(std::tuple(last.window.value(), int{last.kind}, int{last.y}), std::tuple(buttons[4], 3, before[4].y));

    ASSERT_EQ(arrange({.direction = ArrangeDirection::column, .spacing = ArrangeSpacing::packed, .per_line = 2}),
              FemStatus::ok);
    const GuiRect first = before.front();
    for (int i = 0; i < 5; ++i) {
        // Two to a column: i / 2 is the column and i % 2 the row. Button 3 stands in column 1, row
        // 1, and button 4 begins column 2. The buttons are equally large, so the first one's size
        // gives the steps.
        EXPECT_EQ(bounds(buttons[i]).position(),
                  (GuiPoint{first.x + i / 2 * first.width, first.y + i % 2 * first.height}));
    }

    // Drops the selection, so undoing has to bring back the selected buttons as well as their
    // places.
    select_window(window);
    EXPECT_EQ(call(F::selection_undo), FemStatus::ok);
    EXPECT_EQ(places(buttons), before);
    EXPECT_EQ(block.selection_count(), 5);
    EXPECT_EQ(stored_controls().front().record.style, 0x20104U);
    // There is one level of undo, and the call above has used it.
    EXPECT_EQ(call(F::selection_undo), FemStatus::nothing_to_undo);
}

TEST_F(Selection, IsArrangedAsAsked) {
    using enum ArrangeDirection;
    using Align = ArrangeAlignment;
    using Spacing = ArrangeSpacing;
    struct Case {
        ArrangeArea request;
        std::vector<GuiRect> expected;
    };
    // The three boxes span 100 to 800 across and 100 to 700 down, with y growing downwards.
    // Alignment uses these outer edges: to the right, the 300 wide box goes to 800 - 300 = 500; to
    // the bottom, the 120 high one goes to 700 - 120 = 580. On centres, the middle is 400, which
    // puts it at 340.
    const auto boxes = boxes_at({{600, 500, 200, 200}, {100, 100, 100, 100}, {220, 240, 300, 120}});
    // Spacing goes by place, not by order of selection. Evenly in a row, the outer boxes stay;
    // between 200 and 600 the 300 wide box leaves 100, so it starts at 200 + 50 = 250. Packed, it
    // starts at 200 and the last box at 500. One step leaves 64 units: 200 + 64 = 264, then 264 +
    // 120 + 64 = 448. With two to a line, the second line begins below the tallest box of the
    // first, at 100 + 120 = 220.
    const Case cases[] = {
        {{.direction = column, .alignment = Align::left},
         {{100, 500, 200, 200}, {100, 100, 100, 100}, {100, 240, 300, 120}}},
        {{.direction = column, .alignment = Align::right},
         {{600, 500, 200, 200}, {700, 100, 100, 100}, {500, 240, 300, 120}}},
        {{.direction = row, .alignment = Align::bottom},
         {{600, 500, 200, 200}, {100, 600, 100, 100}, {220, 580, 300, 120}}},
        {{.direction = row, .alignment = Align::centres},
         {{600, 300, 200, 200}, {100, 350, 100, 100}, {220, 340, 300, 120}}},
        {{.direction = row, .spacing = Spacing::even},
         {{600, 500, 200, 200}, {100, 100, 100, 100}, {250, 240, 300, 120}}},
        {{.direction = column, .spacing = Spacing::even},
         {{600, 500, 200, 200}, {100, 100, 100, 100}, {220, 290, 300, 120}}},
        {{.direction = row, .spacing = Spacing::packed},
         {{500, 500, 200, 200}, {100, 100, 100, 100}, {200, 240, 300, 120}}},
        {{.direction = column, .spacing = Spacing::one_step},
         {{600, 448, 200, 200}, {100, 100, 100, 100}, {220, 264, 300, 120}}},
        {{.direction = row, .spacing = Spacing::packed, .per_line = 2},
         {{100, 220, 200, 200}, {100, 100, 100, 100}, {200, 100, 300, 120}}},
        {{.same_size = SameSize::width}, {{600, 500, 300, 200}, {100, 100, 300, 100}, {220, 240, 300, 120}}},
        {{.snap = 1}, {{608, 512, 200, 200}, {96, 96, 100, 100}, {224, 256, 300, 120}}},
        {{.spacing = Spacing::sorted_places, .keep_selection_order = 1},
         {{100, 100, 200, 200}, {220, 240, 100, 100}, {600, 500, 300, 120}}},
    };
    select_all();
    for (const Case& each : cases) {
        // The index of the case in the array, to find the one that failed.
        SCOPED_TRACE(&each - cases);
        select_all();
        EXPECT_EQ(arrange(each.request), FemStatus::ok);
        // Snapping rounds to multiples of 32: 600 becomes 608, 100 becomes 96, and 240, halfway,
        // becomes 256. Sorted places hand the same three positions out again in the order of
        // selection, so the box selected first gets 100, 100.
        EXPECT_EQ(places(boxes), each.expected);
        // Puts the boxes back, as the expected places of the next case count from the same start.
        call(F::selection_undo);
    }
}

TEST_F(Selection, OverlapsEvenlyWhenItMustAndStopsAtTheWindowsEdge) {
    const auto boxes = boxes_at({{0, 0, 1000, 600}, {40, 0, 1000, 600}, {400, 0, 1000, 600}});
    select_all();
    EXPECT_EQ(arrange({.direction = ArrangeDirection::row, .spacing = ArrangeSpacing::even}), FemStatus::ok);
    // The gap is negative here: the outer boxes leave 400 - 1000 = -600 units, less the middle
    // box's 1000 gives -1600, half of it -800, and 1000 - 800 = 200.
    EXPECT_EQ(bounds(boxes[1]).x, 200);
    EXPECT_EQ(arrange({.direction = ArrangeDirection::column, .spacing = ArrangeSpacing::packed}),
              FemStatus::outside_window);
    // Stacked, the boxes would need 1800 units of height. The refusal comes before any box has
    // moved, so the last is still at the top.
    EXPECT_EQ(bounds(boxes[2]).y, 0);
}

TEST_F(Selection, MovesCentresAndSizesInProportionWhereThatIsAllowed) {
    const auto boxes = boxes_at({{128, 128, 128, 128}, {384, 256, 256, 128}});
    select_all();
    will_drag({{-64, 8}});
    ASSERT_EQ(call(F::selection_move), FemStatus::ok);
    // The drag asks for 256 units to the left, but the leftmost box has 128 to go, so both move by
    // 128 and keep their distance. Downwards, 8 pixels give the full 32 units.
    EXPECT_THAT(places(boxes), ElementsAre(GuiRect{0, 160, 128, 128}, GuiRect{256, 288, 256, 128}));

    block.size_edges = 0;
    will_drag({{128, 0}});
    ASSERT_EQ(call(F::selection_size), FemStatus::ok);
    // The selection is 512 units wide and the drag adds 512, which doubles it. The second box's
    // distance from the left edge doubles from 256 to 512, but the widths stay, because list boxes
    // may not be sized yet.
    EXPECT_THAT(places(boxes), ElementsAre(GuiRect{0, 160, 128, 128}, GuiRect{512, 288, 256, 128}));
    call(F::selection_undo);

    // Two calls read this area: the permissions are taken at once, the axis is used by
    // selection_centre further down.
    block.area<ArrangeArea>() = {.size_permissions = {.list_box = 1}, .centre = CentreAxis::horizontal};
    call(F::selection_set_size_permissions);
    will_drag({{128, 0}});
    call(F::selection_size);
    EXPECT_THAT(places(boxes), ElementsAre(GuiRect{0, 160, 256, 128}, GuiRect{512, 288, 512, 128}));
    call(F::selection_centre);
    // After doubling, the selection reaches from 0 to 512 + 512 = 1024, and it is centred as one
    // block.
    EXPECT_EQ(bounds(boxes[0]).x, (bounds(window).width - 1024) / 2);
    EXPECT_EQ(stored_controls().front().record.x, bounds(boxes[0]).x);
}

TEST_F(Selection, DraggedPastTheWindowsCornerLandsInItWhereverItsStepsFall) {
    const auto boxes = boxes_at({{20, 52, 128, 128}, {200, 36, 128, 128}});
    select_all();
    will_drag({{-64, -64}});
    ASSERT_EQ(call(F::selection_move), FemStatus::ok);
    // Each direction is stopped by a different box: the first has 20 units to the left, the second
    // 36 to the top. Both move by exactly these amounts, although neither is a whole number of 32
    // unit steps.
    EXPECT_THAT(places(boxes), ElementsAre(GuiRect{0, 16, 128, 128}, GuiRect{180, 0, 128, 128}));
}

TEST_F(Selection, KeepsFarPlacesWhenSizedInProportion) {
    const auto boxes = boxes_at({{12000, 128, 128, 128}, {12256, 128, 128, 128}});
    select_all();
    block.size_edges = 0;
    will_drag({{96, 0}});
    ASSERT_EQ(call(F::selection_size), FemStatus::ok);
    // The selection is 384 wide and grows by 96 pixels, or 384 units, so distances double: 12000 +
    // 2 * 256 = 12512. Scaling passes through products such as 256 * 768 = 196608, which do not
    // fit in 16 bits.
    EXPECT_THAT(places(boxes), ElementsAre(GuiRect{12000, 128, 128, 128}, GuiRect{12512, 128, 128, 128}));
    EXPECT_EQ(stored_controls().back().record.x, 12512);
}

TEST_F(Selection, CannotBeUndoneOnceOneOfItsControlsIsGone) {
    const auto boxes = boxes_at({{128, 128, 128, 128}, {384, 256, 256, 128}});
    select_all();
    arrange({.direction = ArrangeDirection::column, .alignment = ArrangeAlignment::left});
    select(Type::list_box, boxes[0]);
    // Deleting one of the arranged boxes has to discard the undo as a whole, or it would refer to
    // a control that no longer exists.
    call(F::list_box_delete);
    EXPECT_EQ(call(F::selection_undo), FemStatus::nothing_to_undo);
}

TEST_F(Selection, GrowsFromTheCurrentObjectAndOutlastsASave) {
    EXPECT_EQ(select_all(), FemStatus::nothing_inside);
    const GuiHandle first = create(Type::push_button, {8, 8});
    const GuiHandle last = create(Type::check_box, {8, 80});
    // The check box is current because it was created last; adding the button makes two.
    toggle(first);
    EXPECT_EQ(block.selection_count(), 2);
    // A function for a single control refuses a selection of several and does not pick one of
    // them.
    EXPECT_EQ(call(F::copy_control), FemStatus::not_one_control);

    save();
    block.object = last;
    call(F::selection_contains);
    EXPECT_EQ(block.answer, 1);
    toggle(first);
    // The answer is 0 for the object just taken out, and the remaining one becomes current again.
    EXPECT_EQ(std::pair(block.object.value(), int{block.answer}), std::pair(last, 0));
    toggle(last);
    // The sole remaining object is not taken out: the answer says that it is still selected.
    EXPECT_EQ(block.answer, 1);
    // The current object is a check box, which a button function does not accept as its own.
    EXPECT_EQ(call(F::button_move), FemStatus::nothing_current);
}

TEST_F(Selection, GivesTheCurrentPlaceBackToTheObjectThatHeldItBeforeTheOneTakenOut) {
    const auto boxes = boxes_at({{8, 8, 64, 64}, {100, 8, 64, 64}, {200, 8, 64, 64}, {300, 8, 64, 64}});
    select_all();
    // Taking the fourth box out and putting it back makes the history certain: the first box was
    // current, then the fourth. Taken out once more, the fourth must give way to the first, not to
    // its neighbour in the list.
    toggle(boxes[3]);
    ASSERT_EQ(block.object, boxes[0]);
    toggle(boxes[3]);
    ASSERT_EQ(block.object, boxes[3]);
    toggle(boxes[3]);
    EXPECT_EQ(std::pair(block.object.value(), int{block.answer}), std::pair(boxes[0], 0));
}

TEST_F(Selection, AClickFindsTheInnermostGroupBox) {
    const GuiHandle outer = create(Type::group_box, {8, 8}, {200, 120});
    const GuiHandle inner = create(Type::group_box, {40, 40});
    const auto at = [&](std::int16_t x, std::int16_t y) {
        block.parent = window;
        block.area<PointArea>() = {.y = y, .x = x};
        EXPECT_EQ(call(F::group_box_at_point), FemStatus::ok);
        return block.object.value();
    };
    // Points are in units. The inner box starts at 40 pixels, or 160 units, so 160 hits it and 156
    // just the outer one, which ends at 32 + 800 = 832. At 1200 there is no group box, which is
    // answered with none and is not an error.
    EXPECT_THAT((std::array{at(160, 200), at(156, 200), at(1200, 200)}), ElementsAre(inner, outer, GuiHandle::none));
}

struct TabOrder : Selection {
    /// Such as "(A B) C": the names in order, with groups in brackets.
    std::string order() {
        std::string text;
        bool open = false;
        // No object means the walk starts at the first control. next_control replaces block.object
        // with the following one and answers none after the last.
        for (block.object = GuiHandle::none;
             call(F::next_control) == FemStatus::ok && block.object != GuiHandle::none;) {
            const auto state = static_cast<GroupState>(block.answer.value());
            // A member changes nothing. Otherwise an open bracket is closed, and exchange records
            // whether this control opens a new one. For RB1 leader, RB2 member, EF1 alone, the
            // bracket closes just before EF1: "(RB1 RB2) EF1". A group at the very end is closed
            // by the return.
            if (state != GroupState::member && std::exchange(open, state == GroupState::leader)) text += ')';
            text += (text.empty() ? "" : " ") + std::string(state == GroupState::leader ? "(" : "") + block.name.str();
        }
        return open ? text + ')' : text;
    }

    FemStatus reorder(F function, GuiHandle moved, GuiHandle reference, OrderPlace place = OrderPlace::before) {
        block.object = moved;
        // The block has no field for a reference control, so its handle travels as the parent.
        block.parent = reference;
        block.order_place = place;
        return call(function);
    }
};

TEST_F(TabOrder, GroupsAreFormedByRectangleAndTheirMarksPassOnAsControlsMove) {
    const GuiHandle one = create(Type::radio_button, {8, 8});
    const GuiHandle field = create(Type::entry_field, {248, 8});
    // With this class the group box that follows is created as a user control, which is why it
    // appears as UC1 in the order.
    block.control_class = 1;
    const GuiHandle user = create(Type::group_box, {248, 80});
    const GuiHandle two = create(Type::radio_button, {8, 40});
    const GuiHandle button = create(Type::push_button, {248, 160});

    block.area<SelectionArea>() = {};
    // An empty rectangle encloses no controls, and a group needs more than that.
    will_drag({{0, 0}, {0, 0}});
    EXPECT_EQ(call(F::group_define), FemStatus::too_few_for_group);
    will_drag({{0, 0}, {160, 80}});
    ASSERT_EQ(call(F::group_define), FemStatus::ok);
    // RB2 was created after EF1 and UC1, but forming the group moves it next to RB1, so that the
    // group is one unbroken run.
    EXPECT_EQ(order(), "(RB1 RB2) EF1 UC1 PB1");

    reorder(F::reorder_group, one, button);
    // The whole group moves when its leader is given.
    EXPECT_EQ(order(), "EF1 UC1 (RB1 RB2) PB1");
    reorder(F::reorder_control, field, one);
    // A control put in front of a leader joins the group and takes over its mark.
    EXPECT_EQ(order(), "UC1 (EF1 RB1 RB2) PB1");
    reorder(F::reorder_control, field, button, OrderPlace::behind);
    // Leaving the group passes the mark back to RB1, so the rest stays a group, and EF1 stands
    // alone behind the button.
    EXPECT_EQ(order(), "UC1 (RB1 RB2) PB1 EF1");
    reorder(F::reorder_control, user, one);
    // A user control takes no mark from the leader it is put in front of; its style stays 1.
    EXPECT_EQ(stored_controls().front().record.style, 1U);

    block.object = two;
    block.parent = window;
    ASSERT_EQ(call(F::group_select), FemStatus::ok);
    EXPECT_EQ(block.selection_count(), 2);
    // Dissolving works on the whole selection, and the added user control must come through it
    // with its style unchanged.
    toggle(user);
    call(F::group_dissolve);
    EXPECT_EQ(order(), "UC1 RB1 RB2 PB1 EF1");
    EXPECT_EQ(stored_controls().front().record.style, 1U);
}

TEST_F(TabOrder, BitmapsAndUnmarkedGroupBoxesStandInGroupsByTheirOwnRules) {
    const GuiHandle bitmap = create(Type::bitmap, {8, 8});
    const GuiHandle member = create(Type::push_button, {8, 80});
    ControlRecord unmarked = stored_controls().back().record;
    // Clears both bits that together mark the beginning of a group.
    unmarked.style = unmarked.style & ~0x20004U;
    store.update_control(block.record, unmarked, block.name);
    store.store_controls();
    const GuiHandle frame = create(Type::group_box, {200, 8});
    const GuiHandle alone = create(Type::push_button, {8, 160});

    // A bitmap begins a group, of which the unmarked button is a member; a group box without the mark is a member.
    const auto grouped = [&](GuiHandle control) {
        block.object = control;
        // Neither yes nor no, so an answer left unwritten is noticed.
        block.answer = 7;
        EXPECT_EQ(call(F::is_grouped), FemStatus::ok);
        return int{block.answer};
    };
    EXPECT_THAT((std::array{grouped(bitmap), grouped(member), grouped(frame), grouped(alone)}),
                ElementsAre(1, 1, 1, 0));
    // Walking the tab order, a bitmap always stands alone.
    EXPECT_EQ(order(), "BMP1 PB1 PB2");
}

TEST_F(TabOrder, AButtonWithOnlyHalfOfItsMarkPassesItToTheControlPutInFrontOfIt) {
    create(Type::bitmap, {8, 8});
    const GuiHandle half = create(Type::push_button, {8, 80});
    ControlRecord record = stored_controls().back().record;
    // Sets one of the two bits of the mark, a state that the walk still shows as a control on its
    // own.
    record.style = (record.style & ~0x20004U) | 0x4U;
    store.update_control(block.record, record, block.name);
    store.store_controls();
    const GuiHandle moved = create(Type::push_button, {8, 160});
    ASSERT_EQ(order(), "BMP1 PB1 PB2");

    ASSERT_EQ(reorder(F::reorder_control, moved, half), FemStatus::ok);
    EXPECT_EQ(order(), "BMP1 (PB2 PB1)");
    const auto style_of = [&](GuiHandle control) {
        const std::vector<ShownControl> controls = stored_controls();
        return std::ranges::find(controls, control, &ShownControl::window)->record.style & 0x20004U;
    };
    // The control put in front receives the complete mark, not the half that was there, and the
    // old holder is left with neither bit.
    EXPECT_EQ(std::pair(style_of(moved), style_of(half)), std::pair(0x20004U, 0U));
}

TEST_F(TabOrder, AGroupWithoutAMarkedLeaderMovesFromTheControlGiven) {
    const GuiHandle first = create(Type::push_button, {8, 8});
    const GuiHandle field = create(Type::entry_field, {8, 80});
    const GuiHandle last = create(Type::push_button, {8, 160});
    reorder(F::reorder_control, field, last, OrderPlace::before_in_its_group);
    reorder(F::reorder_control, first, last, OrderPlace::before);
    // All three controls form one run, with PB2 at its end.
    EXPECT_EQ(order(), "(EF1 PB1 PB2)");
    EXPECT_EQ(reorder(F::reorder_group, last, field), FemStatus::ok);
    // Given PB2, the move takes it alone: the group is followed from the given control onwards,
    // and EF1 and PB1 before it stay where they are.
    EXPECT_THAT(control_names(), ElementsAre("PB2", "EF1", "PB1"));
}

// Runs the same tests on a drawn window (false) and in a dialog box (true), where texts are
// numbered differently. The parameter can be read in the constructor because the test library sets
// it before it creates the fixture.
struct Texts : Selection, testing::WithParamInterface<bool> {
    Texts() {
        if (GetParam()) draw_dialog_box();
    }
};

TEST_P(Texts, AreChangedMovedAndDeletedAndLookTheSameWhenReopened) {
    write("One", {8, 8});
    const GuiHandle two = write("Two", {8, 40});
    GuiHandle three = write("Three", {8, 80});
    ASSERT_EQ(select_text(two), FemStatus::ok);
    EXPECT_EQ(block.text_offset(), 20);
    EXPECT_EQ(call(F::text_delete), FemStatus::ok);
    // In a drawn window a text is named by its number, so after the second is deleted the third
    // answers to 2 and its old number finds nothing. In a dialog box the handle stays valid.
    if (!GetParam()) {
        EXPECT_EQ(select_text(three), FemStatus::not_found);
        three = two;
    }

    ASSERT_EQ(select_text(three), FemStatus::ok);
    second_as<Lat2TextRecord>().text_length = set_text("Three and more");
    EXPECT_EQ(call(F::text_apply), FemStatus::ok);
    will_drag({{40, 0}});
    EXPECT_EQ(call(F::text_move), FemStatus::ok);
    ASSERT_EQ(call(F::text_get), FemStatus::ok);
    EXPECT_EQ(text(), "Three and more");
    // Text x is 8 pixels plus the drag of 40, in units 32 + 160 = 192. Its y is the lower edge and
    // not the top: 80 pixels are 320 units, and the height of 64 gives 384.
    EXPECT_EQ(GuiPoint({second_as<Lat2TextRecord>().x, second_as<Lat2TextRecord>().y}), GuiPoint({192, 384}));

    select_all();
    EXPECT_EQ(arrange({.direction = ArrangeDirection::column, .alignment = ArrangeAlignment::right}), FemStatus::ok);
    // The first text, the shorter one, has to move right to end where the longer text ends.
    EXPECT_GT(stored_texts().front().header.x, 192);
    const Picture seen = picture();
    save_and_reopen();
    EXPECT_TRUE(picture() == seen);

    select_all();
    EXPECT_EQ(call(F::selection_delete), FemStatus::ok);
    EXPECT_TRUE(stored_texts().empty());
    EXPECT_FALSE(picture() == seen);
}

TEST_P(Texts, AddedByAnotherProgramAreShownAndSelectedWithItsControls) {
    write("Old", {8, 8});
    std::vector<TextItem> items = stored_texts();
    items.push_back({{.x = 320, .y = 320}, "New"});
    store.put_object_extra(record(), encode_text_list(items));
    store.select_object(record());
    // A control added directly to the store needs its variable data as well, even if empty; the
    // slot that add_control returns ties the two together.
    store.put_control_data(*store.add_control({ControlKind::check_box, 64, 640}, "NEW"), VariableData{}.encode());
    store.store_controls();

    // The windows to rebuild are listed in the heap from offset 1, and listed_windows says how
    // many there are.
    ASSERT_TRUE(heap->put(1, RecordHandle(record())));
    block.heap = heap.id();
    block.listed_windows = 1;
    block.select_built = 1;
    ASSERT_EQ(call(F::window_rebuild_listed), FemStatus::ok);
    EXPECT_EQ(block.object_type, Type::several);
    // The selection holds the new text and the new check box. The old text is not in it and
    // therefore survives the deletion below.
    EXPECT_EQ(block.selection_count(), 2);
    if (GetParam()) {
        const ByteBuffer index = *store.blob(VariableData::parse(*store.object_data(record()))->blobs[1]);
        EXPECT_EQ(index.at(14 + 7), 2);
    }
    call(F::selection_delete);
    ASSERT_EQ(stored_texts().size(), 1U);
    EXPECT_EQ(stored_texts().front().text, "Old");
}

TEST_P(Texts, ThatNameAStyleTheScreensetLacksTakeTheDefaultFontAndKeepIt) {
    write("Old", {8, 8});
    std::vector<TextItem> items = stored_texts();
    // An index for which the screenset has no font. Reopening has to replace it in the stored text
    // too, not just while drawing.
    items.front().header.font_index = 9;
    store.put_object_extra(record(), encode_text_list(items));
    save_and_reopen();
    ASSERT_EQ(stored_texts().size(), 1U);
    EXPECT_EQ(stored_texts().front().header.font_index, 0);
}

TEST_P(Texts, CountTheUsesOfTheirFonts) {
    const auto serif = Lat2FontRecord::of(FontFlag::bold, "Serif", 14);
    second_as<Lat2FontRecord>() = serif;
    block.area<FontArea>().style_name = "HEADING";
    ASSERT_EQ(call(F::font_set), FemStatus::ok);
    // Indexes 0 to 2 belong to the built-in fonts, so the first font of the table gets 3.
    ASSERT_EQ(block.font_index, 3);
    const GuiHandle first = write("One", {8, 8});
    write("Two", {8, 80});
    EXPECT_EQ(store.font(3)->record.use_count, 2U);

    select_text(first);
    second_as<Lat2FontRecord>() = Lat2FontRecord::of(FontFlag::system_monospaced);
    ASSERT_EQ(call(F::font_apply), FemStatus::ok);
    EXPECT_EQ(stored_texts().front().header.font_index, 1);
    // Changing one text to the built-in monospaced font, index 1, releases one of the two uses.
    EXPECT_EQ(store.font(3)->record.use_count, 1U);

    select_window(window);
    call(F::window_delete);
    // Deleting the window releases the use of the text that still had the font.
    EXPECT_EQ(store.font(3)->record.use_count, 0U);
}

TEST_P(Texts, KeepTheirFontWhenTheFontTableIsFull) {
    const GuiHandle text = write("Words", {8, 8});
    for (int filler = 0;; ++filler) {
        // Ends the test if the table never reports that it is full, where the loop would otherwise
        // go on for ever.
        ASSERT_LT(filler, 256);
        const auto added = store.add_font({.style_name = Text<16>("FILLER" + std::to_string(filler))}, "Mono");
        if (!added) {
            ASSERT_EQ(added.error(), FsiStatus::font_full);
            break;
        }
    }
    second_as<Lat2FontRecord>() = Lat2FontRecord::of(FontFlag::bold, "Serif", 30);
    block.area<FontArea>().style_name = "HEADING";
    EXPECT_EQ(call(F::font_set), status_of(FsiStatus::font_full));

    ASSERT_EQ(select_text(text), FemStatus::ok);
    // For a text the refusal has a status of its own, not the store's, and the text keeps index 0.
    EXPECT_EQ(call(F::font_apply), FemStatus::font_refused);
    EXPECT_EQ(stored_texts().front().header.font_index, 0);
}

INSTANTIATE_TEST_SUITE_P(, Texts, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "InADialogBox" : "Drawn"; });

TEST_F(Selection, ADrawnTextIsFoundUpToButNotOnItsRightEdge) {
    write("First", {8, 8});
    write("Second", {8, 40});
    // The text starts at 8 pixels, or 32 units, and its measured width leads to the first position
    // no longer part of it.
    const auto right = static_cast<std::int16_t>(32 + gui.texts.measure(window, "Second")->width);
    const auto at = [&](GuiHandle in, int x, std::int16_t y) {
        block.parent = in;
        block.area<PointArea>() = {.y = y, .x = static_cast<std::int16_t>(x)};
        EXPECT_EQ(call(F::text_at_point), FemStatus::ok);
        // The call succeeds even where there is no text, so text_found decides whether the handle
        // means anything.
        return block.area<PointArea>().text_found == 1 ? number_of(block.object.value()) : 0;
    };
    EXPECT_THAT(
        (std::array{at(window, 32, 200), at(window, right - 1, 200), at(window, right, 200), at(window, 31, 200)}),
        ElementsAre(2, 2, 0, 0));
    select_text(GuiHandle{2});
    // Selecting the text has left a parent in the block, and asked with that one, the point 0, 0
    // answers the selected text.
    EXPECT_EQ(at(block.parent, 0, 0), 2U);
}

TEST_F(Selection, AnEmptiedTextKeepsItsNumberAndTheNextTextItsOwn) {
    write("One", {8, 8});
    const GuiHandle two = write("Two", {8, 40});
    const GuiHandle three = write("Three", {8, 80});
    ASSERT_EQ(select_text(two), FemStatus::ok);
    // Emptying is not deleting: the entry stays in the list with no words, so the number of the
    // third text does not move down.
    second_as<Lat2TextRecord>().text_length = set_text("");
    ASSERT_EQ(call(F::text_apply), FemStatus::ok);

    // Clicked where it stands, the third text answers its own number, not the emptied one's.
    const TextHeader placed = stored_texts().at(2).header;
    block.parent = window;
    // The stored y is the lower edge, so one unit above it lies inside the text.
    block.area<PointArea>() = {.y = static_cast<std::int16_t>(placed.y.value() - 1), .x = placed.x.value()};
    ASSERT_EQ(call(F::text_at_point), FemStatus::ok);
    ASSERT_EQ(block.area<PointArea>().text_found, 1);
    EXPECT_EQ(block.object, three);
    EXPECT_NE(block.object, two);

    ASSERT_EQ(select_text(block.object), FemStatus::ok);
    second_as<Lat2TextRecord>().text_length = set_text("Third");
    ASSERT_EQ(call(F::text_apply), FemStatus::ok);
    select_window(window);
    std::vector<std::string> texts;
    for (const TextItem& item : stored_texts()) texts.push_back(item.text);
    EXPECT_THAT(texts, ElementsAre("One", "", "Third"));
}

TEST_F(Selection, AFontResizesWhatFitsItsContentAndComesBackWithTheWindow) {
    const GuiHandle button = create(Type::push_button, {8, 16});
    const GuiHandle field = create(Type::entry_field, {8, 80});
    // Joins the selection to show that a control of this kind does not stand in the way of the
    // font; its size is not checked.
    create(Type::group_box, {200, 16});
    const std::vector<GuiRect> before = places({button, field});
    select_all();
    second_as<Lat2FontRecord>() = Lat2FontRecord::of(FontFlag::italic, "Serif", 18);
    block.area<FontArea>().style_name = "";
    ASSERT_EQ(call(F::font_apply), FemStatus::ok);
    EXPECT_GT(bounds(button).height, before[0].height);
    EXPECT_GT(bounds(field).width, before[1].width);
    // Growing with the font must keep the upper left corner in place.
    EXPECT_EQ(bounds(field).position(), before[1].position());

    const Picture seen = picture();
    save_and_reopen();
    EXPECT_TRUE(picture() == seen);
    EXPECT_EQ(store.font(3)->face, "Serif");
    call(F::deselect_all);
    EXPECT_EQ(call(F::font_apply), FemStatus::nothing_current);
}

/// The interface's own fonts are told by their selector bits; a modifier beside the monospaced one makes a font of
/// the table, and bits outside the selectors and the attributes do not count.
TEST_F(Selection, OnlyAPlainSelectorChoosesABuiltInFont) {
    struct Case {
        std::uint32_t flags;
        bool built_in;
        std::uint8_t index = 0;
    };
    // The bit 0x01000000 wins over the monospaced 0x02000000, so 0x07000000 still gives 2. Without
    // it, 0x04000000 beside the monospaced bit makes 0x06000000 a table font, while beside
    // 0x08000000 the same bit changes nothing.
    for (const Case& each : {Case{0x08000000, true, 0}, Case{0x02000000, true, 1}, Case{0x01000000, true, 2},
                             Case{0x0C800000, true, 0}, Case{0x07000000, true, 2}, Case{0x06000000, false},
                             Case{0x02000100, false}, Case{0x0A000000, false}, Case{0, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << each.flags);
        second_as<Lat2FontRecord>() = Lat2FontRecord::of(FontFlags::from_bits(each.flags), "Serif", 12);
        block.area<FontArea>().style_name = "BODY";
        ASSERT_EQ(call(F::font_set), FemStatus::ok);
        if (each.built_in) {
            EXPECT_EQ(block.font_index, each.index);
        } else {
            // Table fonts begin at 3, and the face must be the one asked for, not that of a
            // built-in font.
            ASSERT_GE(block.font_index, 3);
            EXPECT_EQ(store.font(block.font_index)->face, "Serif");
        }
    }
}

}  // namespace
}  // namespace qv::test
