/*
 * Works the list of windows and the chooser of the first window through their own controls, and
 * checks the result on the surface and in saved files. Most scenarios share a family of three
 * windows: A, its child C, and B. Selection runs both ways: a click on the surface moves the line
 * in the list, and Go To in the list changes the painter's current window. Both dialogs must keep
 * a pick while help is opened from them.
 */
#include <QApplication>

#include "amending.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WindowList : public Amending {
public:
    /// A, with its child C, and B beside them. B is current.
    void start_with_family() {
        // The order of drawing makes the family. Each window is named straight after it is drawn,
        // while it is current; C is drawn while A is current and becomes its child, and B comes
        // last and stays current.
        start();
        draw_window({20, 20, 200, 150});
        properties().set("Name", "A").ok();
        draw_window({20, 220, 200, 100}, "Child Window");
        properties().set("Name", "C").ok();
        draw_window({300, 20, 200, 150});
        properties().set("Name", "B").ok();
    }
    DialogDriver& object_list() {
        // Opens the list and returns its driver, so that a test can go on in one chain, as in
        // object_list().press("By name").
        choose("View", "Object List");
        return dialog;
    }
    /// What a line says after the name of a window.
    std::string kind() { return " (" + message(116) + ")"; }
};

TEST_F(WindowList, ShowsEachWindowUnderItsParentInTheTree) {
    start_with_family();
    object_list().press("Under their parents");
    // The local hides the method of the same name, so the call needs this->.
    const std::string kind = this->kind();
    // A child is set in by "|  " under its parent; the bar leads on to B, the next window of the
    // top level.
    EXPECT_THAT(dialog.items("Windows"), ElementsAre("+- A" + kind, "|  +- C" + kind, "+- B" + kind));
    EXPECT_EQ(dialog.value("Windows"), "+- B" + kind);

    dialog.press("Top level only");
    // C has a parent and drops out. By name it is back, and the tree marks are gone.
    EXPECT_THAT(dialog.items("Windows"), ElementsAre("+- A" + kind, "+- B" + kind));
    dialog.press("By name");
    EXPECT_THAT(dialog.items("Windows"), ElementsAre("A" + kind, "B" + kind, "C" + kind));
    dialog.press("Close");
}

TEST_F(WindowList, FollowsTheSurfaceAndMakesAPickedWindowCurrent) {
    start_with_family();
    object_list().press("By name");
    click("A", {100, 60});
    // The space ends the name, since the kind follows in brackets: "A " would not match a window
    // called AB.
    EXPECT_THAT(dialog.value("Windows"), testing::StartsWith("A "));

    dialog.set("Windows", "C").press("Go To");
    EXPECT_THAT(status(), HasSubstr("C"));
    EXPECT_THAT(dialog.value("Windows"), testing::StartsWith("C "));

    // A hidden window loses its handle on the surface but keeps its line in the list, still
    // selected, so Show can bring it back without a new pick.
    dialog.press("Hide");
    EXPECT_EQ(handle_of("C"), GuiHandle::none);
    EXPECT_FALSE(dialog.enabled("Hide"));
    dialog.press("Show");
    EXPECT_NE(handle_of("C"), GuiHandle::none);
    dialog.press("Close");
}

/// With nothing current, as after a delete, the list offers its first line, so that the next step needs no pick.
TEST_F(WindowList, PicksItsFirstLineWhenNothingIsCurrent) {
    start_with_family();
    object_list().press("By name").set("Windows", "A").press("Delete");
    answer(QMessageBox::Ok);
    // Only A is gone: its child C outlives it. B now comes first by name and is the line on offer.
    EXPECT_THAT(dialog.items("Windows"), ElementsAre("B" + kind(), "C" + kind()));
    EXPECT_EQ(dialog.value("Windows"), "B" + kind());
    EXPECT_TRUE(dialog.enabled("Go To"));
    // Pressed without a pick before it, which shows that the offered line counts as a real
    // selection.
    dialog.press("Go To");
    EXPECT_THAT(status(), HasSubstr("Current: B "));
    dialog.press("Close");
}

TEST_F(WindowList, HelpOpensThePageOnTheListAndKeepsTheSelection) {
    start_with_family();
    object_list().press("By name").set("Windows", "A").press("Help");
    settle();
    QWidget* const help = help_window();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help_page(), "The list of windows");

    // B was current when the list opened, so A here is the pick made before Help, which must not
    // be reset.
    EXPECT_THAT(dialog.value("Windows"), testing::StartsWith("A "));
    EXPECT_TRUE(dialog.enabled("Hide"));
    help->close();
    dialog.press("Close");
}

TEST_F(WindowList, TheFirstWindowChooserOpensThePageOnWindowsAndKeepsItsChoice) {
    start_with_family();
    choose("Screenset", "First Window");
    dialog.set("Windows and dialog boxes", "B").press("Help");
    settle();
    QWidget* const help = help_window();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help_page(), "Windows and boxes");
    help->close();
    EXPECT_THAT(dialog.value("Windows and dialog boxes"), testing::StartsWith("B "));
    // Nothing is chosen again after the help, so the B in the saved file is the choice made before
    // it.
    dialog.ok();
    save_as("x");
    EXPECT_EQ(saved("x.gs").first_window, "B");
}

TEST_F(WindowList, ChoosesTheFirstWindowAndKeepsItWhenCancelled) {
    start_with_family();
    choose("Screenset", "First Window");
    EXPECT_THAT(dialog.items("Windows and dialog boxes"), testing::SizeIs(3));
    // With no first window chosen yet, the chooser stands on A, although B is the current window.
    EXPECT_THAT(dialog.value("Windows and dialog boxes"), testing::StartsWith("A "));
    dialog.set("Windows and dialog boxes", "B").ok();
    save_as("x");
    EXPECT_EQ(saved("x.gs").first_window, "B");

    choose("Screenset", "First Window");
    dialog.set("Windows and dialog boxes", "C").cancel();
    // Make First Window works on the current window, so A is made current first. Save then needs
    // no name, as save_as has given one.
    click("A", {100, 60});
    choose("Screenset", "Make First Window");
    choose("File", "Save");
    EXPECT_EQ(saved("x.gs").first_window, "A");
}

/// A delete started from the list asks its questions over the list, and the keys are in the list again once they are
/// answered, whichever the answers.
TEST_F(WindowList, TheKeysComeBackToTheListAfterItsDeleteQuestions) {
    // OK's dialog in A refers to B, which gives the delete of B a second question to ask.
    write_screenset(directory / "a.gs", {{"B", {}}, {"A", {"OK"}, {{"OK", {"BUTTON-PICKED", "    SHOW B"}}}}});
    start({"a"});
    object_list().press("By name");
    QWidget* const list = front_dialog();
    ASSERT_NE(list, nullptr);
    // Answers one question and returns the widget that it was asked over. The parent is read while
    // the box is still up, before the answer closes it; if no box comes, the result is null and
    // the comparison with the list fails.
    const auto asked_over = [&](QMessageBox::StandardButton button) {
        QWidget* over = nullptr;
        person.await([] { return QApplication::activeModalWidget() != nullptr; }, "a question").then([&] {
            if (QApplication::activeModalWidget()) over = QApplication::activeModalWidget()->parentWidget();
        });
        answer(button);
        return over;
    };
    // Stop at the first question, stop at the second, or agree to both. The pass that really
    // deletes comes last, because the earlier ones need B to be still in the list.
    const std::vector<std::vector<QMessageBox::StandardButton>> answers{
        {QMessageBox::Cancel}, {QMessageBox::Ok, QMessageBox::Cancel}, {QMessageBox::Ok, QMessageBox::Ok}};
    for (const auto& buttons : answers) {
        // Each pass starts with the list active, so a different active window at its end comes
        // from the delete and its questions.
        list->activateWindow();
        settle();
        ASSERT_EQ(QApplication::activeWindow(), list);
        dialog.set("Windows", "B").press("Delete");
        for (const auto button : buttons) EXPECT_EQ(asked_over(button), list) << buttons.size() << ' ' << button;
        EXPECT_EQ(QApplication::activeWindow(), list) << buttons.size() << ' ' << buttons.back();
    }
    EXPECT_THAT(dialog.items("Windows"), ElementsAre("A" + kind()));
    dialog.press("Close");
}

}  // namespace
}  // namespace qv::test
