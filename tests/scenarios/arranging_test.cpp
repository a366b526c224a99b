/*
 * Checks the Arrange menu by recording the bounds of controls, running a command on a selection
 * and comparing the bounds afterwards. Measures that a command should leave alone are compared
 * with the recorded ones, and those it should make alike are compared with each other. Undo is
 * used to show how much one command counts for.
 */
#include "painting.h"

namespace qv::test {
namespace {

class Arranging : public Painting {
protected:
    /// Two buttons of different sizes and places, and a third that stays out of the selection.
    void start_with_buttons() {
        // Sizes and places differ on both axes, so an alignment has something to move and an
        // unwanted resize would show.
        start();
        draw_window({10, 10, 480, 360});
        draw("Push button", "WINDOW1", {30, 30}, {80, 30});
        draw("Push button", "WINDOW1", {150, 120}, {140, 50});
        draw("Push button", "WINDOW1", {300, 250});
    }

    // Shift is held for the second click only, which adds to the selection; it is let go at the
    // end so that later clicks are plain ones.
    void select(const std::string& first, const std::string& second) {
        click(first, {10, 10});
        person.hold(Qt::ShiftModifier);
        click(second, {10, 10});
        person.hold({});
    }
};

TEST_F(Arranging, LiningUpEdgesMovesOnlyTheSelectedButtonsAndUndoPutsThemBack) {
    start_with_buttons();
    const QRect first = bounds_of("BUTTON1");
    const QRect second = bounds_of("BUTTON2");
    const QRect third = bounds_of("BUTTON3");
    select("BUTTON1", "BUTTON2");

    choose("Arrange", "Align Left Edges");
    EXPECT_EQ(bounds_of("BUTTON1").x(), bounds_of("BUTTON2").x());
    EXPECT_EQ(bounds_of("BUTTON1").size(), first.size());
    EXPECT_EQ(bounds_of("BUTTON2").size(), second.size());
    EXPECT_EQ(bounds_of("BUTTON3"), third);

    choose("Arrange", "Align Top Edges");
    EXPECT_EQ(bounds_of("BUTTON1").y(), bounds_of("BUTTON2").y());

    choose("Edit", "Undo");
    // One Undo takes back one command: the top edges part again while the left edges stay aligned.
    EXPECT_EQ(bounds_of("BUTTON1").x(), bounds_of("BUTTON2").x());
    EXPECT_NE(bounds_of("BUTTON1").y(), bounds_of("BUTTON2").y());
}

// Three tall list boxes stacked one under the other: the last would start below the window's bottom edge.
TEST_F(Arranging, AnArrangementThatDoesNotFitIsTakenBackAtOnceAndLeavesNothingToUndo) {
    start();
    draw_window({10, 10, 480, 360});
    // Three boxes of 180 need 540 in height, and the window has 360.
    const QSize tall{100, 180};
    draw("List box", "WINDOW1", {20, 20}, tall);
    draw("List box", "WINDOW1", {160, 40}, tall);
    draw("List box", "WINDOW1", {300, 60}, tall);
    const QRect places[] = {bounds_of("LIST1"), bounds_of("LIST2"), bounds_of("LIST3")};
    choose("Edit", "Select All");

    choose("Arrange", "Pack Down");
    EXPECT_THAT(answer(QMessageBox::Ok), testing::HasSubstr("do not all fit into the window"));
    EXPECT_EQ(bounds_of("LIST1"), places[0]);
    EXPECT_EQ(bounds_of("LIST2"), places[1]);
    EXPECT_EQ(bounds_of("LIST3"), places[2]);
    // choose() throws when the command cannot be chosen, which here means that Undo has nothing to
    // offer.
    EXPECT_THROW(choose("Edit", "Undo"), std::logic_error);
}

TEST_F(Arranging, SameWidthAndSameHeightEachMakeOneMeasureAlike) {
    start();
    draw_window({10, 10, 480, 360});
    draw("List box", "WINDOW1", {20, 20}, {120, 60});
    draw("List box", "WINDOW1", {200, 120}, {180, 140});
    const QRect first = bounds_of("LIST1");
    const QRect second = bounds_of("LIST2");
    // Boxes that were alike from the start would let the later checks pass without any command
    // working.
    ASSERT_NE(first.width(), second.width());
    ASSERT_NE(first.height(), second.height());
    select("LIST1", "LIST2");

    choose("Arrange", "Same Width");
    EXPECT_EQ(bounds_of("LIST1").width(), bounds_of("LIST2").width());
    EXPECT_EQ(bounds_of("LIST1").height(), first.height());
    EXPECT_EQ(bounds_of("LIST2").height(), second.height());

    choose("Arrange", "Same Height");
    // The widths made equal by the first command must have survived the second.
    EXPECT_EQ(bounds_of("LIST1").size(), bounds_of("LIST2").size());
}

}  // namespace
}  // namespace qv::test
