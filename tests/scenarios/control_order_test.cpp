/*
 * Works in the painter while the Control Order dialog is open and checks that its list, the
 * current object in the status line and the order in the saved file agree. Changes come from both
 * sides: pasting, grouping, deleting and clicking in the painter must show in the list, and
 * picking an entry there must make its object current. A group takes two entries of its own, an
 * opening and a closing bracket, with its members indented between them.
 */
#include "dialog_driver.h"
#include "editing.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

TEST_F(Editing, APastedControlJoinsTheControlOrderAndIsPickedFromIt) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"A", "B"}}});
    start({"a"});
    click("A");
    choose("Screenset", "Control Order");
    DialogDriver order(*this);
    choose("Edit", "Copy");
    choose("Edit", "Paste");
    click("ORDERS", {260, 200});

    // The copy comes last in the order, and is current.
    const Names listed = order.items("Tab order");
    ASSERT_THAT(listed, SizeIs(3));
    EXPECT_EQ(listed[0], "A(Push button) A");
    EXPECT_EQ(listed[1], "B(Push button) B");
    // The copy's name is chosen by the painter, so only the kind and the caption taken over from A
    // are fixed here.
    EXPECT_THAT(listed[2], testing::EndsWith("(Push button) A"));
    EXPECT_EQ(order.value("Tab order"), listed[2]);
    const std::string copy = listed[2].substr(0, listed[2].find('('));
    // The name is what stands before the bracket. The blank after it keeps a name such as A from
    // matching a longer one that begins with it.
    EXPECT_THAT(status(), HasSubstr("Current: " + copy + " "));

    order.set("Tab order", listed[0]);
    EXPECT_THAT(status(), HasSubstr("Current: A "));
    // Each press moves the current entry up by one place: the copy goes from the third place to
    // the second, then to the first.
    order.set("Tab order", listed[2]).press("Move Up").press("Move Up");
    EXPECT_THAT(order.items("Tab order"), ElementsAre(listed[2], listed[0], listed[1]));
    order.press("Close");
    save_as("pasted");
    EXPECT_THAT(saved("pasted.gs").controls_of("ORDERS"), ElementsAre(copy, "A", "B"));
}

/// Ungrouping is offered exactly while a group is current, however it became current.
TEST_F(Editing, ControlsGroupedWhileTheOrderIsListedCanBeUngroupedFromIt) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"A", "B", "C", "D"}}});
    start({"a"});
    click("A");
    choose("Screenset", "Control Order");
    DialogDriver order(*this);
    EXPECT_FALSE(order.enabled("Ungroup"));

    choose("Edit", "Select All");
    choose("Screenset", "Group Controls");
    const QRect last = bounds_of("C");
    // The drag starts 6 pixels outside the top left corner of B and ends 6 beyond the bottom right
    // corner of C, so its rectangle holds these two and leaves A and D out.
    person.drag(at(handle_of("B"), -6, -6), at(handle_of("C"), last.width() + 6, last.height() + 6));
    settle();
    const Names ungrouped{"A(Push button) A", "B(Push button) B", "C(Push button) C", "D(Push button) D"};
    EXPECT_THAT(order.items("Tab order"), ElementsAre(ungrouped[0], "[ Group", "  " + ungrouped[1], "  " + ungrouped[2],
                                                      "] End of group", ungrouped[3]));
    EXPECT_EQ(order.value("Tab order"), "[ Group");
    EXPECT_TRUE(order.enabled("Ungroup"));

    click("D");
    EXPECT_EQ(order.value("Tab order"), ungrouped[3]);
    EXPECT_FALSE(order.enabled("Ungroup"));
    // The closing bracket stands for the group just as the opening one does, so picking either
    // allows Ungroup.
    order.set("Tab order", "] End of group");
    EXPECT_TRUE(order.enabled("Ungroup"));
    order.press("Ungroup");
    EXPECT_EQ(order.items("Tab order"), ungrouped);
    EXPECT_FALSE(order.enabled("Ungroup"));
    order.press("Close");
}

/// Delete on a whole group takes only the group away: its controls stay, and the listed order loses its brackets.
TEST_F(Editing, DeletingAGroupPickedInTheOrderUngroupsItThere) {
    // The last list names the members of a group, so B starts out between brackets.
    write_screenset(directory / "a.gs", {{"ORDERS", {"A", "B", "C"}, {}, {"B"}}});
    start({"a"});
    click("A");
    choose("Screenset", "Control Order");
    DialogDriver order(*this);
    order.set("Tab order", "[ Group");
    choose("Edit", "Delete");
    // Deleting raises a message even when only the group goes, and it has to be answered before
    // the list is looked at.
    answer(QMessageBox::Ok);
    EXPECT_THAT(order.items("Tab order"), ElementsAre("A(Push button) A", "B(Push button) B", "C(Push button) C"));
    EXPECT_FALSE(order.enabled("Ungroup"));
    order.press("Close");
    save_as("ungrouped");
    EXPECT_THAT(saved("ungrouped.gs").controls_of("ORDERS"), ElementsAre("A", "B", "C"));
}

/// After a move, the entry that now stands where the moved one stood selects its own control.
TEST_F(Editing, TheEntryThatTakesAMovedOnesPlaceSelectsItsControl) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"A", "B", "C"}}});
    start({"a"});
    click("B");
    choose("Screenset", "Control Order");
    DialogDriver order(*this);
    // B goes from the second place to the first, which puts A where B was picked before.
    order.press("Move Up");
    ASSERT_THAT(order.items("Tab order"), ElementsAre("B(Push button) B", "A(Push button) A", "C(Push button) C"));
    EXPECT_THAT(status(), HasSubstr("Current: B "));

    // An entry that kept the control of its place would make B current here. Two moves down then
    // take A from the second place past C to the third, the end of the list's three entries.
    order.set("Tab order", "A(Push button) A");
    EXPECT_THAT(status(), HasSubstr("Current: A "));
    order.press("Move Down").press("Move Down");
    EXPECT_THAT(order.items("Tab order"), ElementsAre("B(Push button) B", "C(Push button) C", "A(Push button) A"));
    EXPECT_THAT(status(), HasSubstr("Current: A "));
    order.press("Close");
    save_as("moved");
    EXPECT_THAT(saved("moved.gs").controls_of("ORDERS"), ElementsAre("B", "C", "A"));
}

}  // namespace
}  // namespace qv::test
