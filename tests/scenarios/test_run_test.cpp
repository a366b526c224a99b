/*
 * Plays screensets from the painter and checks what a person sees before, during and after the
 * run. The scenarios draw a window or write a screenset file, start the painter, and begin the run
 * by a command of the Screenset menu or by the -T switch. The played window is then found among
 * the top-level widgets by its name. The run ends when that window is closed or when its own
 * dialog hides it, and the painter must then take commands again.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "painting.h"
#include "support/test_screenset.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TestRunning : public Painting {
public:
    /// While the run holds the painter, a person finds its window by the name of the played one.
    static QMainWindow* played_window(const std::string& name) {
        // The name stands on the central widget and not on the QMainWindow, so a window without a
        // central widget is passed over before the name is read. A hidden window does not count:
        // nullptr also means that the run has taken its window off the screen.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<QMainWindow*>(widget);
            if (window && window->isVisible() && window->centralWidget() &&
                window->centralWidget()->objectName().toStdString() == name) {
                return window;
            }
        }
        return nullptr;
    }

    /// Closes the played window, which ends the run.
    void close_played(QMainWindow& played) {
        // The painter is looked at again only after both steps, the close and the settle, so a
        // test should call this rather than close the window itself.
        played.close();
        settle();
    }

    std::vector<std::string> screenset_files() const {
        std::vector<std::string> names;
        // Looks in the test directory itself, not below it, and compares the extension with its
        // case: "X.GS" would not be listed. The order is the file system's, so a test that expects
        // several names must not depend on it.
        for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
            if (entry.path().extension() == ".gs") names.push_back(entry.path().filename());
        }
        return names;
    }
};

TEST_F(TestRunning, AnUnsavedWindowPlaysLiveAndLeavesTheScreensetAsItWas) {
    runtime.system.dynamic_memory = false;  // so through the trap handler
    start({"-nr"});
    draw_window();
    draw("Entry field", "WINDOW1", {40, 60});
    // Compared again after the run, which may neither name the screenset nor change anything else
    // in the title.
    const std::string title_before = title();

    // The command comes back while the run is still on, which lets the test act on the played
    // window until it closes it.
    choose("Screenset", "Test run");
    QMainWindow* played = played_window("WINDOW1");
    ASSERT_NE(played, nullptr);
    EXPECT_FALSE(main_window().isEnabled());
    auto* field = played->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    // Key events go through the field's own handling, so the text shows that the played field
    // really takes input.
    QTest::keyClicks(field, "hello");
    EXPECT_EQ(field->text(), "hello");
    close_played(*played);

    EXPECT_TRUE(running());
    EXPECT_TRUE(main_window().isEnabled());
    EXPECT_EQ(played_window("WINDOW1"), nullptr);
    EXPECT_EQ(title(), title_before);
    // The screenset was never saved, so a run that wrote it to a .gs file in order to play it
    // would show up here.
    EXPECT_THAT(screenset_files(), IsEmpty());
}

TEST_F(TestRunning, OnTheDesktopThePaintedWindowsMakeRoomForTheRunAndComeBack) {
    runtime.system.dynamic_memory = false;
    // One window, ORDERS, with one push button, OK. Where a third part is given, it holds the
    // dialog lines of a control.
    write_screenset(directory / "x.gs", {{"ORDERS", {"OK"}}});
    start({"x"});
    choose("View", "Desktop Mode");
    // window() climbs to the top-level widget around the painted one. The reference is used again
    // after the run, so the run has to hide and show this same widget, not build another.
    QWidget& painted = *widget(handle_of("ORDERS")).window();
    ASSERT_TRUE(painted.isVisible());

    choose("Screenset", "Test run");
    QMainWindow* played = played_window("ORDERS");
    ASSERT_NE(played, nullptr);
    EXPECT_FALSE(painted.isVisible());
    close_played(*played);
    EXPECT_TRUE(painted.isVisible());
    EXPECT_TRUE(running());
}

TEST_F(TestRunning, TheTestSwitchPlaysTheScreensetThroughTheRunTimeAndThePainterGoesOn) {
    write_screenset(directory / "x.gs", {{"ORDERS", {"OK"}}});
    // With the switch the run is already on when start() returns, so no menu command comes before
    // the search for the played window.
    start({"-T", "x"});
    QMainWindow* played = played_window("ORDERS");
    ASSERT_NE(played, nullptr);
    EXPECT_NE(played->findChild<QPushButton*>(), nullptr);
    close_played(*played);

    EXPECT_TRUE(running());
    // The button has a handle, so the screenset is still loaded for painting after the switch's
    // run, and a second run can start from the menu.
    EXPECT_NE(handle_of("OK"), GuiHandle::none);
    choose("Screenset", "Test run");
    played = played_window("ORDERS");
    ASSERT_NE(played, nullptr);
    close_played(*played);
    EXPECT_TRUE(running());
}

TEST_F(TestRunning, TheTestSwitchPlaysANotebookWithItsTabsAndPagesWhileThePainterStaysHidden) {
    {
        // The block ends the life of the TestScreenset before the painter starts and reads the
        // saved file.
        TestScreenset made;
        const StoreHandle window = made.add_window("SETTINGS");
        made.add_page("DETAILS-PAGE", window, "~Details");
        // No page is named here, so the order counts: AGREED is added while DETAILS-PAGE is the
        // latest page, and the test expects it on the first tab.
        made.add_control("AGREED", {ControlKind::check_box}, {.items = LabelItem{"~Agreed"}.encode()});
        made.add_page("NOTES-PAGE", window, "~Notes");
        // Without this the notebook would not be added to SETTINGS, as NOTES-PAGE was added after
        // it.
        ASSERT_TRUE(made.windows.select(window));
        made.add_notebook("BOOK", {"DETAILS-PAGE", "NOTES-PAGE"});
        ASSERT_TRUE(made.screenset.save(directory / "book.gs"));
    }
    start({"-T", "book"});
    QMainWindow* played = played_window("SETTINGS");
    ASSERT_NE(played, nullptr);
    EXPECT_FALSE(main_window().isVisible());
    auto* book = played->findChild<QTabWidget*>("BOOK");
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->count(), 2);
    // The tilde before a mnemonic letter becomes Qt's ampersand: "~Details" is shown as
    // "&Details".
    EXPECT_EQ(book->tabText(0), "&Details");
    EXPECT_EQ(book->tabText(1), "&Notes");
    auto* agreed = played->findChild<QCheckBox*>("AGREED");
    ASSERT_NE(agreed, nullptr);
    // The parent ties the check box to the first tab's page, and its being visible shows that this
    // tab is in front.
    EXPECT_EQ(agreed->parentWidget(), book->widget(0));
    EXPECT_TRUE(agreed->isVisible());
    close_played(*played);
    EXPECT_TRUE(main_window().isVisible());
}

TEST_F(TestRunning, APlayedWindowOpensWhereThePainterShowedIt) {
    runtime.system.dynamic_memory = false;
    start({"-nr"});
    draw_window({60, 40, 300, 200});
    // The window's frame stands where it was drawn in the workspace.
    QWidget* frame = &widget(handle_of("WINDOW1"));
    while (frame && frame->pos() != QPoint(60, 40)) frame = frame->parentWidget();
    // The loop climbs from the window's widget until a parent stands at (60, 40), the first two
    // numbers given to draw_window. Null means that none does.
    ASSERT_NE(frame, nullptr);
    // Turned into screen coordinates, which is what pos() gives for a top-level window, and taken
    // before the run can move or hide anything.
    const QPoint painted = frame->mapToGlobal(QPoint(0, 0));

    choose("Screenset", "Test run");
    QMainWindow* played = played_window("WINDOW1");
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->pos(), painted);
    close_played(*played);
}

/// The run-time hears of the image, its names and the screenset's name; the words between them stay 0.
TEST_F(TestRunning, TheRunTimeGetsNothingButZerosBetweenTheErrorWordsAndTheNames) {
    std::vector<ByteBuffer> blocks;
    // Notes the block of each call that has a single argument, as a copy of its bytes, and passes
    // every call on. It goes through desktop.programs(), since runtime.programs would lead back to
    // this entry.
    runtime.programs.add("QVGRUN", [this, &blocks](Arguments arguments) {
        if (arguments.size() == 1) blocks.emplace_back(arguments[0].begin(), arguments[0].end());
        return desktop.programs().call("QVGRUN", arguments);
    });
    write_screenset(directory / "x.gs", {{"ORDERS", {"OK"}}});
    start({"-T", "x"});
    close_played(*played_window("ORDERS"));
    choose("Screenset", "Test run");
    QMainWindow* played = played_window("ORDERS");
    ASSERT_NE(played, nullptr);
    close_played(*played);

    // One run by the switch and one by the menu, with two calls each, make 2 x 2 = 4 blocks, and
    // both ways must fill the block alike.
    ASSERT_EQ(blocks.size(), 4U);  // each run and its end
    for (const ByteBuffer& block : blocks) {
        ASSERT_EQ(block.size(), 400U);
        // Bytes 6 to 19, fourteen in all; as ints they compare and print as numbers.
        EXPECT_THAT(std::vector<int>(block.begin() + 6, block.begin() + 20), testing::Each(0));
        EXPECT_EQ(block[4], 2);
    }
}

TEST_F(TestRunning, TheRunWithTraceShowsTheDialogBesideThePlayedWindow) {
    runtime.system.dynamic_memory = false;
    // The third part gives OK its dialog: an event and, indented below it, the function that it
    // runs. The trace must list the two in that order.
    write_screenset(directory / "x.gs", {{"ORDERS", {"OK"}, {{"OK", {"BUTTON-PICKED", "    REFRESH $WINDOW"}}}}});
    start({"x"});
    choose("Screenset", "Test Run with Trace");
    QMainWindow* played = played_window("ORDERS");
    ASSERT_NE(played, nullptr);
    // A QPointer turns null when its widget is destroyed, which lets the end of the test tell a
    // deleted dialog from a hidden one.
    QPointer<QWidget> trace;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "dialog-trace" && widget->isVisible()) trace = widget;
    }
    ASSERT_NE(trace, nullptr);
    EXPECT_EQ(trace->windowTitle(), "Dialog of x");
    // The trace has to begin to the right of the played window's frame, so that it covers none of
    // it.
    EXPECT_GT(trace->x(), played->frameGeometry().right());
    EXPECT_TRUE(trace->isEnabled());
    played->findChild<QPushButton*>("OK")->click();
    // This points into the trace dialog, so it is read for the last time before Escape closes it.
    const auto* lines = trace->findChild<QListWidget*>();
    ASSERT_GE(lines->count(), 2);
    EXPECT_EQ(lines->item(0)->text(), "BUTTON-PICKED on OK");
    EXPECT_EQ(lines->item(1)->text().trimmed(), "REFRESH $WINDOW");
    close_played(*played);

    // The person reads the trace on after the run, in front of the painter, until they close it.
    ASSERT_NE(trace, nullptr);
    EXPECT_TRUE(trace->isVisible());
    EXPECT_TRUE(trace->isEnabled());
    EXPECT_EQ(QApplication::activeWindow(), trace);
    EXPECT_EQ(lines->item(lines->count() - 1)->text().trimmed(), "The test run has ended.");
    EXPECT_TRUE(main_window().isEnabled());
    QTest::keyClick(trace, Qt::Key_Escape);
    settle();
    EXPECT_EQ(trace, nullptr);
}

/// A dialog that hides the last window that was shown leaves the person nothing to close: the run ends, the trace and
/// the console say why, and the painter takes its commands again.
TEST_F(TestRunning, ARunWhoseDialogHidesEveryWindowEndsAndSaysWhy) {
    runtime.system.dynamic_memory = false;
    write_screenset(directory / "x.gs", {{"ORDERS", {"OK"}, {{"OK", {"BUTTON-PICKED", "    HIDE $WINDOW"}}}}});
    start({"x"});
    // Both commands run in the same painter, so the second pass also shows that the first left it
    // able to play again.
    for (const char* command : {"Test run", "Test Run with Trace"}) {
        SCOPED_TRACE(command);
        // Dropping the lines of the earlier pass lets the check below demand exactly one line for
        // each run.
        console.lines.clear();
        choose("Screenset", command);
        QMainWindow* played = played_window("ORDERS");
        ASSERT_NE(played, nullptr);
        // The click hides ORDERS, the only window there is. Nothing closes it, so the run has to
        // end by itself.
        played->findChild<QPushButton*>("OK")->click();
        settle();

        EXPECT_EQ(played_window("ORDERS"), nullptr);
        EXPECT_TRUE(main_window().isEnabled());
        EXPECT_THAT(console.lines, ElementsAre(HasSubstr("no window of the run on the screen")));
    }
    QWidget* trace = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "dialog-trace" && widget->isVisible()) trace = widget;
    }
    ASSERT_NE(trace, nullptr);
    const auto* lines = trace->findChild<QListWidget*>();
    // The reason stands just before the closing line, at count - 2, and this check keeps that
    // index from going below 0.
    ASSERT_GE(lines->count(), 2);
    EXPECT_THAT(lines->item(lines->count() - 2)->text().toStdString(), HasSubstr("no window of the run"));
    EXPECT_EQ(lines->item(lines->count() - 1)->text().trimmed(), "The test run has ended.");
    QTest::keyClick(trace, Qt::Key_Escape);
    settle();

    // The next run plays as any other.
    choose("Screenset", "Test run");
    QMainWindow* played = played_window("ORDERS");
    ASSERT_NE(played, nullptr);
    close_played(*played);
    EXPECT_TRUE(running());
}

/// The run-time is called with the image alone only to play a test run.
TEST_F(TestRunning, TheTestSwitchPlaysOnlyAScreensetThatLoaded) {
    std::size_t test_calls = 0;
    runtime.programs.add("QVGRUN", [this, &test_calls](Arguments arguments) {
        if (arguments.size() == 1) ++test_calls;
        return desktop.programs().call("QVGRUN", arguments);
    });
    directory.write("bad.gs", "?");
    start({"-T", "bad"});
    EXPECT_THAT(answer(QMessageBox::Ok), testing::HasSubstr("bad.gs"));
    // The failed load left an untitled screenset, and the switch did not play that in its place.
    EXPECT_EQ(test_calls, 0U);
    EXPECT_TRUE(running());
    EXPECT_EQ(title(), "Quovant - Untitled");

    write_screenset(directory / "x.gs", {{"ORDERS", {"OK"}}});
    // Ends the first painter before the second starts. The counter is not reset: it is still 0, so
    // the 2 below belongs to the second start alone.
    choose("File", "Exit");
    start({"-T", "x"});
    QMainWindow* played = played_window("ORDERS");
    ASSERT_NE(played, nullptr);
    close_played(*played);
    EXPECT_EQ(test_calls, 2U);  // the play and its end
}

}  // namespace
}  // namespace qv::test
