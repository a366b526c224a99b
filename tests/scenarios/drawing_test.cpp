/*
 * Drives the running painter as a person would, through menus, drags, clicks and keys, and checks
 * what it then shows and stores. The fixture takes its driving from Painting: a test starts the
 * painter, acts on objects by name, and reads the result from the status line, from the widgets
 * behind the names or from the saved screenset. Configuration, environment and screenset files are
 * put in place before the start, since the painter is started with them. Several scenarios end
 * with Exit and take a painter that no longer runs as proof that nothing was left to save, because
 * unsaved changes bring up a question.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "dialog_driver.h"
#include "painting.h"
#include "runtime/whole_files.h"
#include "support/batch_run.h"

namespace qv::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Drawing : public Painting {
public:
    // Stores one window with three buttons and opens it, so that a test begins with nothing
    // unsaved. The file has to be written before the start, which names it without its extension.
    void start_with_buttons() {
        write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL", "HELP"}}});
        start({"a"});
    }
};

// Follows one button through naming, saving, leaving and opening again in a second run.
TEST_F(Drawing, AWindowWithAButtonIsSavedAndFoundAgain) {
    start();
    EXPECT_EQ(title(), "Quovant - Untitled");
    EXPECT_THAT(status(), HasSubstr("None selected"));
    draw_window();
    EXPECT_THAT(status(), Not(HasSubstr("None selected")));
    draw("Push button", "WINDOW1", {40, 60});
    // Kept from before the save, to be compared with where the button stands after the file is
    // opened in the second run.
    const QRect drawn = bounds_of("BUTTON1");
    save_as("my file 1");

    // The name is given without an extension: "my file 1" is stored as "my file 1.gs" and shown so
    // in the title, while the File menu lists it without the extension, after its number.
    EXPECT_EQ(title(), "Quovant - my file 1.gs");
    EXPECT_THAT(items_of("File"), testing::Contains("1 my file 1"));
    const SavedScreenset file = saved("my file 1.gs");
    // The id is made from the file's name without its blanks and in capitals, so "my file 1" gives
    // MYFILE1.
    EXPECT_EQ(file.id, "MYFILE1");
    EXPECT_EQ(file.first_window, "WINDOW1");
    EXPECT_THAT(file.controls_of("WINDOW1"), ElementsAre("BUTTON1"));

    // Leaving right after a save must ask nothing. The check is fatal because the second start
    // needs the first run to be over.
    choose("File", "Exit");
    ASSERT_FALSE(running());
    EXPECT_TRUE(succeeded());
    start();
    // The second run is started without a file and reaches it through the File menu, so the list
    // of recent files has to outlive the first run.
    choose("File", "1 my file 1");
    EXPECT_TRUE(widget(handle_of("BUTTON1")).isVisible());
    EXPECT_EQ(bounds_of("BUTTON1"), drawn);
}

TEST_F(Drawing, EveryPlainControlGetsItsNameAndIsSelectedByAClick) {
    // A row that gives no size passes an invalid QSize on to the drawing; the larger controls name
    // theirs.
    struct Row {
        std::string item, name;
        QSize size;
    };
    const Row rows[] = {{"Push button", "BUTTON1"},
                        {"Radio button", "OPTION1"},
                        {"Check box", "CHECK1"},
                        {"Entry field", "ENTRY1"},
                        {"Multi-line field", "MEMO1", {120, 60}},
                        {"List box", "LIST1", {120, 60}},
                        {"Selection box", "CHOICE1", {120, 60}},
                        {"Vertical scroll bar", "VSCROLL1"},
                        {"Horizontal scroll bar", "HSCROLL1"},
                        {"Group box", "GROUP1", {120, 60}}};
    start();
    draw_window({10, 10, 720, 480});
    Names names;
    // Lays the controls out in rows of four, 160 pixels apart across and 130 down, so that none
    // covers another. The sixth, with i = 5, falls in column 1 of row 1 and is drawn at {220,
    // 180}.
    for (int i = 0; const Row& row : rows) {
        draw(row.item, "WINDOW1", {60 + 160 * (i % 4), 50 + 130 * (i / 4)}, row.size);
        EXPECT_THAT(status(), AllOf(HasSubstr(row.name), HasSubstr(row.item)));
        names.push_back(row.name);
        ++i;
    }

    // Saving renumbers the records under the selection.
    save_as("all");
    // Compared as an ordered list: the window must hold its controls in the order in which they
    // were drawn.
    EXPECT_EQ(saved("all.gs").controls_of("WINDOW1"), names);
    for (const Row& row : rows) {
        // Each control is picked by a point just inside its top left corner. If the painter still
        // went by the record numbers from before the save, the status line would name the wrong
        // control.
        click(row.name, {8, 8});
        EXPECT_THAT(status(), AllOf(HasSubstr(row.name), HasSubstr(row.item)));
    }
}

TEST_F(Drawing, ATextIsSelectedAndMovedInAWindowAndInADialogBox) {
    start();
    for (const auto& [item, name] : {std::pair{"Window", "WINDOW1"}, {"Dialog box", "DIALOG1"}}) {
        draw_window({20, 20, 420, 300}, item);
        draw("Text", name, {80, 80});
        // Clicking the empty part of the window takes the selection off the text, so that the drag
        // below has to find the text by itself.
        click(name, {300, 200});
        EXPECT_THAT(status(), HasSubstr(name));

        // The press lies 4 pixels inside the text drawn at {80, 80}. Moved by {80, 40}, that point
        // comes to {164, 124}, where the last click looks for the text after the selection was
        // taken off it again.
        drag(name, {84, 84}, {80, 40});
        click(name, {300, 200});
        click(name, {164, 124});
        EXPECT_THAT(status(), AllOf(HasSubstr("Text"), Not(HasSubstr(name))));
    }
}

/// Where the dark pixels of a picture lie.
QRect ink_of(const QImage& picture) {
    // Begins as a null rectangle, which adds nothing to a union, so a picture without dark pixels
    // gives an empty result.
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The pale pixels at the rim of smoothed letters stay above this limit, so the result
            // can be a little tighter than the letters. The comparison that uses it widens it by
            // one pixel on every side.
            if (qGray(picture.pixel(x, y)) < 100) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

/// The handles of a selected text stand clear of its letters, drawn or a control of their own.
TEST_F(Drawing, TheHandlesOfASelectedTextLeaveItsLettersWhole) {
    start();
    for (const auto& [item, name] : {std::pair{"Window", "WINDOW1"}, {"Dialog box", "DIALOG1"}}) {
        SCOPED_TRACE(item);
        draw_window({20, 20, 420, 300}, item);
        draw("Text", name, {80, 80});
        // Takes the selection off the text, so that the plain picture shows the letters without
        // the handles of the text.
        click(name, {300, 200});
        const QImage plain = picture_of(handle_of(name));
        const QRect letters = ink_of(plain);
        // With no letters found there would be next to nothing to compare, and the test would pass
        // without having looked at any.
        ASSERT_FALSE(letters.isEmpty());

        click(name, letters.center());
        ASSERT_THAT(status(), HasSubstr("Text"));
        const QImage selected = picture_of(handle_of(name));
        // The pictures must differ somewhere, which shows that handles were drawn at all;
        // otherwise unchanged letters would prove nothing.
        EXPECT_NE(selected, plain);
        EXPECT_EQ(selected.copy(letters.adjusted(-1, -1, 1, 1)), plain.copy(letters.adjusted(-1, -1, 1, 1)));
    }
}

/// A check box and a radio button fill their height with their words and have their mark at their left edge: the
/// handles of either, selected alone, stand around it and cover none of it.
TEST_F(Drawing, TheHandlesOfASelectedCheckBoxOrRadioButtonLeaveItWhole) {
    start();
    draw_window();
    draw("Check box", "WINDOW1", {40, 40});
    draw("Radio button", "WINDOW1", {40, 120});
    click("WINDOW1", {300, 200});
    QWidget& window = widget(handle_of("WINDOW1"));
    // The window is pictured rather than the control, since the handles stand around the control
    // and would be missing from a picture of it alone. Grabbing a widget draws its children too.
    const QImage plain = window.grab().toImage();
    for (const std::string name : {"CHECK1", "OPTION1"}) {
        SCOPED_TRACE(name);
        const QWidget& control = widget(handle_of(name));
        // The control's rectangle in the window's coordinates, which are those of the pictures.
        const QRect own(control.mapTo(&window, QPoint()), control.size());
        // A click is given relative to the control that it names, so the middle is brought back
        // from the window's coordinates.
        click(name, own.center() - own.topLeft());
        ASSERT_THAT(status(), HasSubstr(name));
        const QImage selected = window.grab().toImage();
        EXPECT_NE(selected, plain);
        EXPECT_EQ(selected.copy(own), plain.copy(own));
    }
}

/// A screen reader reads a window's texts, and names each entry field by the text beside it or above it.
TEST_F(Drawing, TextsAndTheFieldsThatTheyLabelHaveNamesForAScreenReader) {
    start();
    // Counts on through both rounds, because the painter numbers entry fields across the
    // screenset: ENTRY1 to ENTRY3 stand in the window, ENTRY4 to ENTRY6 in the dialog box.
    int fields = 0;
    for (const auto& [item, name] : {std::pair{"Window", "WINDOW1"}, {"Dialog box", "DIALOG1"}}) {
        SCOPED_TRACE(item);
        draw_window({20, 20, 420, 300}, item);
        // Draws one object and gives it its text. Some objects bring up their dialog when they are
        // drawn; for the others it is opened through Properties, but only when there is a text to
        // set.
        const auto add = [&](const std::string& kind, QPoint place, const std::string& text = {}) {
            draw(kind, name, place);
            if (!text.empty() && !dialog_is_up()) choose("Edit", "Properties");
            if (!dialog_is_up()) return;
            DialogDriver dialog(*this);
            if (!text.empty()) dialog.set("Text", text);
            dialog.ok();
        };
        add("Text", {40, 40}, "Name");
        add("Entry field", {120, 40});
        add("Text", {40, 120}, "Amount");
        add("Entry field", {120, 120});
        // Has no text beside it, and the nearest one above it, "Amount", is 80 pixels away. It is
        // expected to fall back on the name of its kind.
        add("Entry field", {40, 200});
        const auto name_of = [&](int number) {
            return widget(handle_of("ENTRY" + std::to_string(number))).accessibleName().toStdString();
        };
        EXPECT_EQ(name_of(++fields), "Name");
        EXPECT_EQ(name_of(++fields), "Amount");
        EXPECT_EQ(name_of(++fields), "Entry field");

        QStringList texts;
        for (const QWidget* const child : widget(handle_of(name)).findChildren<QWidget*>()) {
            // Entry fields have accessible names as well and would mix with the texts, so they are
            // left out.
            if (!child->accessibleName().isEmpty() && !qobject_cast<const QLineEdit*>(child))
                texts.push_back(child->accessibleName());
        }
        // In a window the texts are read as one name with a line break between them. In a dialog
        // box each text is a widget of its own, and the join puts the bar between their names.
        EXPECT_EQ(texts.join('|').toStdString(), item == std::string("Window") ? "Name\nAmount" : "Name|Amount");
    }
}

TEST_F(Drawing, ANewWindowAndANewDialogBoxAreTitledForTheirKind) {
    start();
    for (const auto& [item, name] : {std::pair{"Window", "WINDOW1"}, {"Dialog box", "DIALOG1"}}) {
        draw_window({20, 20, 420, 300}, item);
        // The title stands on the frame that the workspace draws around the window.
        const QWidget* framed = &widget(handle_of(name));
        while (framed && framed->windowTitle().isEmpty()) framed = framed->parentWidget();
        // The climb through the parents ends at null when none of them has a title, and the next
        // line would then read through a null pointer.
        ASSERT_NE(framed, nullptr) << name;
        EXPECT_EQ(framed->windowTitle().toStdString(), item);
    }
}

/// A screen reader names a painted window by its title, as it reads the title bar that the workspace draws.
TEST_F(Drawing, APaintedWindowIsNamedByItsTitleForAScreenReader) {
    // Asks Qt's accessibility layer, as a screen reader does. A widget without an interface reads
    // as an empty name, which fails the comparison instead of stopping the run.
    const auto read_name = [](QWidget& widget) {
        QAccessibleInterface* const read = QAccessible::queryAccessibleInterface(&widget);
        return read ? read->text(QAccessible::Name).toStdString() : std::string();
    };
    start();
    for (const auto& [item, name] : {std::pair{"Window", "WINDOW1"}, {"Dialog box", "DIALOG1"}}) {
        draw_window({20, 20, 420, 300}, item);
        QWidget* framed = &widget(handle_of(name));
        while (framed && framed->windowTitle().isEmpty()) framed = framed->parentWidget();
        ASSERT_NE(framed, nullptr) << name;
        EXPECT_FALSE(framed->isWindow()) << name;
        EXPECT_EQ(read_name(*framed), item);
    }
}

TEST_F(Drawing, WithoutAPrefixForMessageBoxesANewOneIsRefusedWithTheReason) {
    // Starts from the shipped configuration and takes out a single line, so that every other
    // setting stays in force. The result goes into the test directory before the painter starts.
    const auto shipped = read_file(files, *runtime.file_names.locate("$QVGDIR/qv.cfg"));
    std::string configuration(as_text(*shipped));
    const std::size_t line = configuration.find("MESSAGE BOX PREFIX");
    ASSERT_NE(line, std::string::npos);
    // The count includes the line break: a line that begins at 100 and has its break at 130 loses
    // 31 characters, and no blank line is left behind.
    configuration.erase(line, configuration.find('\n', line) + 1 - line);
    directory.write("qv.cfg", configuration);
    start();
    draw_window();
    choose("Create", "Message Box");
    EXPECT_THAT(status(), Not(HasSubstr("Click"))) << "a message box is not placed";
    const std::string said = answer(QMessageBox::Ok);
    EXPECT_THAT(said, AllOf(HasSubstr("MESSAGE BOX PREFIX"), HasSubstr("qv.cfg"))) << said;
    EXPECT_FALSE(dialog_is_up());
    save_as("boxes");
    EXPECT_THAT(saved("boxes.gs").windows, testing::SizeIs(1)) << "no nameless message box is kept";
}

// Escape has to end the waiting for a place, so that the click on OK selects the button and puts
// no check box there. A check box would make Exit ask about saving, and the painter would still be
// running.
TEST_F(Drawing, GivingUpThePlacingLeavesNothingToSave) {
    start_with_buttons();
    choose("Create", "Check box");
    type(Qt::Key_Escape);
    click("OK");
    choose("File", "Exit");
    EXPECT_FALSE(running());
}

TEST_F(Drawing, ADragMovesAndAHandleSizes) {
    start_with_buttons();
    const QRect before = bounds_of("OK");
    // A movement this short counts as a click with an unsteady hand, not as a drag.
    drag("OK", {20, 10}, {2, 3});
    EXPECT_EQ(bounds_of("OK"), before);

    drag("OK", {20, 10}, {16, 80});
    EXPECT_EQ(bounds_of("OK"), before.translated(16, 80));
    // The button is still selected after the move, so its handles are there. The press falls just
    // outside its bottom right corner, on the handle that sizes it.
    drag("OK", {before.width() + 1, before.height() + 1}, {40, 16});
    EXPECT_EQ(bounds_of("OK").size(), before.size() + QSize(40, 16));

    // This time there are changes, so Exit asks and Yes saves them. The second run shows that the
    // new place went into the file.
    choose("File", "Exit");
    answer(QMessageBox::Yes);
    start({"a"});
    EXPECT_EQ(bounds_of("OK").topLeft(), before.topLeft() + QPoint(16, 80));
}

TEST_F(Drawing, ShiftAddsToTheSelectionWhichMovesAsOne) {
    start_with_buttons();
    const QRect cancel = bounds_of("CANCEL");
    const QRect help = bounds_of("HELP");
    click("OK", {20, 10});
    // Held for the one click and let go before the drag, which is to be a plain one.
    person.hold(Qt::ShiftModifier);
    click("CANCEL", {20, 10});
    person.hold({});
    EXPECT_THAT(status(), HasSubstr("Selection"));

    // Only OK is dragged, but CANCEL must move by the same 80 pixels, while HELP, which is not
    // selected, stays.
    drag("OK", {20, 10}, {0, 80});
    EXPECT_EQ(bounds_of("CANCEL"), cancel.translated(0, 80));
    EXPECT_EQ(bounds_of("HELP"), help);
}

TEST_F(Drawing, TheSelectButtonDragsARectangleAroundObjects) {
    // With this setting the drag with the default button spans a rectangle, and the right button
    // moves what is selected.
    configure("MOUSE BUTTON CONFIGURATION", "PM");
    start_with_buttons();
    const QRect ok = bounds_of("OK");
    const QRect help = bounds_of("HELP");
    // Spans from {4, 4} to {188, 84} in the window, which takes in OK and CANCEL but not HELP, as
    // the checks below show.
    drag("ORDERS", {4, 4}, {184, 80});
    drag("CANCEL", {20, 10}, {0, 80}, Qt::RightButton);
    EXPECT_EQ(bounds_of("OK"), ok.translated(0, 80));
    EXPECT_EQ(bounds_of("HELP"), help);
}

TEST_F(Drawing, DesktopModeKeepsTheWindowCurrentAndUnchanged) {
    start_with_buttons();
    // The menu item is a switch: the first choice puts the window on the desktop, the second
    // brings it back. In the workspace the window's top-level widget is the main window, on the
    // desktop it is another.
    for (const bool on_desktop : {true, false}) {
        choose("View", "Desktop Mode");
        EXPECT_EQ(widget(handle_of("ORDERS")).window() != &main_window(), on_desktop);
        EXPECT_THAT(status(), HasSubstr("ORDERS"));
    }
    choose("File", "Exit");
    EXPECT_FALSE(running());
}

/// A window can be stored smaller than any that can be drawn. Standing on the desktop, it is still that size.
TEST_F(Drawing, DesktopModeLeavesAWindowSmallerThanAnyThatCanBeDrawnAsItIs) {
    directory.write("tiny.txt",
                    "quovant-screenset 1\nscreenset id=TINY first-window=TINY\n"
                    "window TINY class=window title=Tiny x=400 y=400 width=40 height=20 style=63 blobs=1\n");
    // The batch run turns the text into the screenset that the painter opens next, so a failing
    // exit code ends the test here.
    ASSERT_EQ(BatchRun(directory.path(), {"-I", "tiny.txt", "tiny"}).wait(), 0);
    start({"tiny"});
    choose("View", "Desktop Mode");
    ASSERT_NE(widget(handle_of("TINY")).window(), &main_window());
    // Gives the window system's answers time to arrive, so that a size forced on the window would
    // already show in the status line.
    settle();
    EXPECT_THAT(status(), HasSubstr("Size 40 x 20"));
    choose("File", "Exit");
    EXPECT_FALSE(running()) << "nothing was changed";
}

/// A window stored where no screen is, as one made on a larger desktop may be, is brought onto the screen by the window
/// manager when it is shown: that is no change of the person's. A move once it stands there is one.
TEST_F(Drawing, DesktopModeTakesTheWindowManagersPlacingOfAWindowStoredOffTheScreenForNoChange) {
    directory.write("far.txt",
                    "quovant-screenset 1\nscreenset id=FAR first-window=FAR\n"
                    "window FAR class=window title=Far x=-3000 y=-2000 width=200 height=100 style=63 blobs=1\n");
    ASSERT_EQ(BatchRun(directory.path(), {"-I", "far.txt", "far"}).wait(), 0);
    start({"far"});
    choose("View", "Desktop Mode");
    QWidget* const frame = widget(handle_of("FAR")).window();
    ASSERT_NE(frame, &main_window());
    // The test plays the window manager's part: the first move after the window is shown counts as
    // its placing and must not mark the screenset as changed. The second move counts as the
    // person's.
    frame->move(120, 90);
    settle();
    EXPECT_THAT(status(), Not(HasSubstr("Not saved")));

    frame->move(160, 110);
    settle();
    EXPECT_THAT(status(), HasSubstr("Not saved"));
}

TEST_F(Drawing, InPortableModeDesktopModeMovesThePaintedWindowsButLeavesTheMainWindowAsItIs) {
    runtime.environment.set("QV-PORTABLE", "true");
    start_with_buttons();
    const QSize before = main_window().size();
    for (const bool on_desktop : {true, false}) {
        choose("View", "Desktop Mode");
        EXPECT_EQ(widget(handle_of("ORDERS")).window() != &main_window(), on_desktop);
        EXPECT_EQ(main_window().size(), before) << on_desktop;
    }
    choose("File", "Exit");
    EXPECT_FALSE(running());
}

/// The painted window stands on the desktop then, and the workspace says nothing of hidden windows.
TEST_F(Drawing, InPortableModeDesktopModeDoesNotCallAShownWindowHidden) {
    // Searches every widget of the application, so it does not depend on where the label stands. A
    // label that exists but is not visible does not count.
    const auto says_hidden = [] {
        const QList<QWidget*> widgets = QApplication::allWidgets();
        return std::ranges::any_of(widgets, [](const QWidget* widget) {
            const auto* const label = qobject_cast<const QLabel*>(widget);
            return label && label->isVisible() && label->text() == "All windows are hidden";
        });
    };
    runtime.environment.set("QV-PORTABLE", "true");
    start_with_buttons();
    // Goes to the desktop a second time after coming back, so that a state left over from the
    // first round would show.
    for (const bool on_desktop : {true, false, true}) {
        choose("View", "Desktop Mode");
        ASSERT_EQ(widget(handle_of("ORDERS")).window() != &main_window(), on_desktop);
        EXPECT_TRUE(widget(handle_of("ORDERS")).isVisible());
        EXPECT_FALSE(says_hidden()) << on_desktop;
    }
}

TEST_F(Drawing, OnTheDesktopAPaintedWindowPassesTheMainWindowsKeysOn) {
    start_with_buttons();
    choose("View", "Desktop Mode");
    click("ORDERS", {200, 150});
    // The keys must start out at the painted window. If the main window had the focus, the test
    // would pass without anything being passed on.
    ASSERT_NE(QGuiApplication::focusWindow(), main_window().windowHandle());

    person.hold(Qt::ControlModifier);
    type(Qt::Key_Q);
    EXPECT_FALSE(running());
}

}  // namespace
}  // namespace qv::test
