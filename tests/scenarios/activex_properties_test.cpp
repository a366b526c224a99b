/*
 * Drives the painter through its menus, mouse and dialogs to check how an ActiveX control is
 * inserted, edited, saved and reopened. The fixture builds up in steps: pick_calendar() makes a
 * window and chooses the tool, start_drawing_calendar() drags the rectangle and leaves the
 * properties dialog up, and place_calendar() fills that in and confirms it. Tests go on from one
 * of these steps, change the calendar through its property viewer or pop-up menu, and compare what
 * a reopened file brings back. Widgets are looked up afresh after a reopen instead of being kept
 * across it.
 */
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolBar>

#include "amending.h"
#include "database/client/dialog_client.h"
#include "database/client/window_client.h"
#include "database/dialog/line_text.h"

namespace qv::test {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Activex : Amending {
    // The editor's title goes on with the object's name, as in "Dialog of ORDERS", so only the
    // part in front of the name is given.
    static bool dialog_editor_shown() { return shown_window("Dialog of") != nullptr; }
    /// The first class of the insert dialog, which is the calendar's, placed in the first window.
    void place_calendar() {
        start_drawing_calendar();
        // WIDGET is the object-reference field that start_with_window() defines.
        dialog.set("Master field", "WIDGET");
        dialog.set("Program", "DATES");
        dialog.ok();
        settle();
    }
    /// Leaves its properties dialog up.
    void start_drawing_calendar() {
        pick_calendar();
        // The tests rely on these numbers: (60, 80) lies inside the calendar drawn here, and (300,
        // 20) lies on the bare window beside it.
        drag("WINDOW1", {40, 60}, {200, 160});
    }
    /// Its tool is chosen, to draw it in the first window.
    void pick_calendar() {
        start_with_window();
        choose("Create", "ActiveX Control");
        auto* const chooser = qobject_cast<QDialog*>(front_dialog());
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_NE(chooser, nullptr);
        chooser->accept();
        settle();
        QAction* tool = nullptr;
        for (QToolBar* const bar : main_window().findChildren<QToolBar*>()) {
            // The check for an empty bar comes first because front() on an empty list is
            // undefined.
            if (bar->windowTitle() == "Control classes" && !bar->actions().isEmpty()) tool = bar->actions().front();
        }
        ASSERT_NE(tool, nullptr);
        tool->trigger();
        settle();
    }

    // Dereferences whatever the search finds, so a calendar must be present in the main window at
    // each call.
    QCalendarWidget& calendar() { return *main_window().findChild<QCalendarWidget*>(); }

    /// Through the property viewer of the calendar, which is current.
    void set_year(int year) {
        QTableWidget* viewer = nullptr;
        for (QTableWidget* const table : main_window().findChildren<QTableWidget*>()) {
            // The viewer is known by a cell that reads exactly "Year"; the visibility check passes
            // over tables in windows that are hidden.
            if (!table->findItems("Year", Qt::MatchExactly).isEmpty() && table->window()->isVisible()) viewer = table;
        }
        ASSERT_NE(viewer, nullptr);
        // Column 1 holds the value beside the name. Setting the item's text makes the table signal
        // a changed item, as an edit by hand does.
        viewer->item(viewer->findItems("Year", Qt::MatchExactly).front()->row(), 1)->setText(QString::number(year));
        ASSERT_EQ(calendar().selectedDate().year(), year);
    }

    /// The pop-up menu that is up.
    QMenu* shown_menu() {
        // A hidden menu can still be among the top-level widgets, so visibility decides; null
        // means that no menu is up.
        for (QWidget* const widget : QApplication::topLevelWidgets()) {
            if (auto* const menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) return menu;
        }
        return nullptr;
    }
};

/// The insert dialog works on the screenset as it is, so dialog that is being typed is stored before it opens.
TEST_F(Activex, ChoosingAnActivexControlFirstStoresTheDialogBeingTyped) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    click("ORDERS", {300, 200});
    choose("Edit", "Object Dialog");
    QWidget* const editor = type_in_editor("Dialog of ORDERS", "ESC\n    FOCUS OK\n");
    ASSERT_NE(editor, nullptr);
    const StoreHandle window = WindowClient(library.database()).find("ORDERS")->handle;
    // Reads the database anew at each call, so the same lambda serves before and after the
    // command. A failed read counts as no lines.
    const auto stored = [&] {
        std::vector<std::string> texts;
        for (const DbPdaRecord& line :
             DialogClient(library.database()).lines({DialogLevel::window, window}).value_or({}))
            texts.push_back(dialog::text_of_line(line));
        return texts;
    };
    // The text is only in the editor so far; without this check the last expectation could pass on
    // lines stored earlier.
    ASSERT_THAT(stored(), testing::IsEmpty());

    choose("Create", "ActiveX Control");
    auto* const chooser = qobject_cast<QDialog*>(front_dialog());
    ASSERT_NE(chooser, nullptr);
    // Cancelling inserts nothing, so the lines found afterwards were stored by choosing the
    // command and not by confirming its dialog.
    chooser->reject();
    settle();
    EXPECT_THAT(stored(), testing::ElementsAre(HasSubstr("ESC"), HasSubstr("FOCUS OK")));
}

TEST_F(Activex, AnInsertedClassIsPlacedFromItsToolAndItsDataSurvivesASave) {
    place_calendar();
    ASSERT_NE(main_window().findChild<QCalendarWidget*>(), nullptr);
    // The first click takes the selection off the calendar and the second puts it back, so the
    // viewer that set_year() looks for is the calendar's.
    click("WINDOW1", {300, 20});
    click("WINDOW1", {60, 80});
    set_year(1999);

    save_and_reopen();
    const auto* const reopened = main_window().findChild<QCalendarWidget*>();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->selectedDate().year(), 1999);
}

/// The program's name and the class are stored as one text of at most 255 characters.
TEST_F(Activex, AProgramNameMustLeaveRoomForTheClass) {
    start_drawing_calendar();
    // With the 18 characters of "Quovant.Calendar.1", the room is 255 - 1 - 18 = 236: a name of
    // 237 is refused and one of 236 is accepted.
    const std::size_t room = 255 - 1 - dialog.value("ActiveX class").size();
    dialog.set("Master field", "WIDGET").set("Program", std::string(room + 1, 'P'));
    EXPECT_EQ(refusal(), message(74));
    // The refusal leaves the dialog up with the long name still in it, so it can be corrected in
    // place.
    EXPECT_EQ(dialog.value("Program"), std::string(room + 1, 'P'));
    dialog.set("Program", std::string(room, 'P')).ok();
    settle();
    // Compares titles instead of asking whether a dialog is up, because the control's viewer may
    // be in front by now.
    EXPECT_NE(dialog.title(), "User Control Properties");
    EXPECT_THAT(status(), testing::HasSubstr("ActiveX"));
    // The control's own property viewer follows it.
    if (QWidget* const viewer = front_dialog()) viewer->close();
    settle();
}

TEST_F(Activex, AVerbFromTheControlsMenuChangesItAndTheChangeIsSaved) {
    place_calendar();
    ASSERT_NE(main_window().findChild<QCalendarWidget*>(), nullptr);
    // Moves the date away from today, so that the Today verb has a change to make.
    calendar().setSelectedDate(QDate(1999, 5, 1));
    click("WINDOW1", {300, 20});
    choose("Edit", "Object Dialog");
    ASSERT_TRUE(dialog_editor_shown());
    click("WINDOW1", {60, 80}, Qt::RightButton);
    QMenu* const menu = shown_menu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.back()->text().toStdString(), "&Today");
    EXPECT_TRUE(std::ranges::any_of(items, [](const QAction* item) { return item->text() == "Proper&ties..."; }));
    // The action is triggered directly and not by a click, so the menu has to be taken down by
    // hand.
    menu->hide();
    items.back()->trigger();
    settle();
    EXPECT_EQ(calendar().selectedDate(), QDate::currentDate());
    // The dialog editor is closed before the verb runs.
    EXPECT_FALSE(dialog_editor_shown());

    choose("Edit", "Copy Class Name");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Quovant.Calendar.1");

    save_and_reopen();
    EXPECT_EQ(calendar().selectedDate(), QDate::currentDate());
}

TEST_F(Activex, AChangeInThePropertyViewerIsAChangeOfTheScreenset) {
    place_calendar();
    save_as("x");
    click("WINDOW1", {300, 20});
    click("WINDOW1", {60, 80});
    // Selecting the control must not count as a change, or the later "Not saved" would prove
    // nothing about the viewer.
    ASSERT_THAT(status(), Not(HasSubstr("Not saved")));
    set_year(1999);
    settle();
    EXPECT_THAT(status(), HasSubstr("Not saved"));

    choose("File", "Exit");
    // Yes saves on the way out. The painter is then started again, so the year can only come from
    // the file.
    EXPECT_THAT(answer(QMessageBox::Yes), HasSubstr("x.gs"));
    EXPECT_FALSE(running());
    start();
    open("x.gs");
    EXPECT_EQ(calendar().selectedDate().year(), 1999);
}

/// Before an export, as before every save, each control's data is stored; a control that holds what the screenset
/// has for it leaves the screenset unchanged.
TEST_F(Activex, AControlThatIsOnlySelectedLeavesTheScreensetUnchanged) {
    place_calendar();
    save_and_reopen();
    click("WINDOW1", {60, 80});
    ASSERT_THAT(status(), HasSubstr("ActiveX"));
    if (QWidget* const viewer = front_dialog()) viewer->close();
    settle();
    choose("File", "Export");
    EXPECT_THAT(status(), Not(HasSubstr("Not saved")));
    // The window goes without any question having been answered, which shows that nothing was
    // waiting to be saved.
    choose("File", "New");
    EXPECT_EQ(handle_of("WINDOW1"), GuiHandle::none);
}

TEST_F(Activex, AVerbKeepsTheControlsProgram) {
    place_calendar();
    click("WINDOW1", {300, 20});
    click("WINDOW1", {60, 80}, Qt::RightButton);
    QMenu* const menu = shown_menu();
    ASSERT_NE(menu, nullptr);
    menu->hide();
    menu->actions().back()->trigger();
    settle();
    ASSERT_EQ(calendar().selectedDate(), QDate::currentDate());

    save_and_reopen();
    click("WINDOW1", {60, 80});
    if (QWidget* const viewer = front_dialog()) viewer->close();
    settle();
    choose("Edit", "Properties");
    // The verb changed the control's data; the program and class stored with it must come through
    // that unchanged.
    EXPECT_EQ(dialog.value("Program"), "DATES");
    EXPECT_EQ(dialog.value("ActiveX class"), "Quovant.Calendar.1");
    dialog.ok();
    EXPECT_FALSE(dialog_is_up());
}

TEST_F(Activex, DataThatFindsNoHeapIsReportedByItsClassAndTheEarlierDataIsSaved) {
    place_calendar();
    click("WINDOW1", {300, 20});
    click("WINDOW1", {60, 80});
    set_year(1999);
    save_as("x");
    set_year(2005);

    // Sets the limit to the number of heaps open now, so the next attempt to open one fails: with
    // 7 open, the limit is 7 and an eighth is refused.
    runtime.heaps.set_open_limit(static_cast<std::uint16_t>(runtime.heaps.open_count()));
    choose("File", "Save");
    // Lifted before the message is answered, so that only the save runs short.
    runtime.heaps.set_open_limit(UINT16_MAX);
    EXPECT_EQ(answer(QMessageBox::Ok), message(78, {"Quovant.Calendar.1"}));

    // The viewer's change was stored as it was made: that is the data that the save keeps.
    choose("File", "New");
    open("x.gs");
    EXPECT_EQ(calendar().selectedDate().year(), 2005);
}

/// A control whose data cannot be kept when it is made stays with its class alone, and is made from that again.
TEST_F(Activex, AControlWhoseFirstDataFindsNoHeapIsPlacedWithItsClass) {
    pick_calendar();
    // Set only after the tool is chosen, so that the shortage falls on making the control and not
    // on the steps before it.
    runtime.heaps.set_open_limit(static_cast<std::uint16_t>(runtime.heaps.open_count()));
    drag("WINDOW1", {40, 60}, {200, 160});
    runtime.heaps.set_open_limit(UINT16_MAX);
    EXPECT_EQ(answer(QMessageBox::Ok), message(78, {"Quovant.Calendar.1"}));
    // The failure is reported but does not stop the placing: the properties dialog still follows.
    ASSERT_TRUE(dialog_is_up());
    dialog.set("Master field", "WIDGET").set("Program", "DATES").ok();
    settle();
    if (QWidget* const viewer = front_dialog()) viewer->close();
    settle();

    save_and_reopen();
    ASSERT_NE(main_window().findChild<QCalendarWidget*>(), nullptr);
    click("WINDOW1", {60, 80});
    if (QWidget* const viewer = front_dialog()) viewer->close();
    settle();
    choose("Edit", "Properties");
    EXPECT_EQ(dialog.value("ActiveX class"), "Quovant.Calendar.1");
    EXPECT_EQ(dialog.value("Program"), "DATES");
    dialog.cancel();
}

TEST_F(Activex, AnyOtherControlKeepsItsOwnMenu) {
    start_with_window();
    place("Push Button");
    if (dialog_is_up()) dialog.ok();
    // place() draws at (40, 60), so this point is 4 pixels inside the button's corner and hits it
    // even if the button is small.
    click("WINDOW1", {44, 64}, Qt::RightButton);
    QMenu* const menu = shown_menu();
    ASSERT_NE(menu, nullptr);
    // An action's data is an invalid QVariant until it is set, so this holds only if no item of
    // the menu carries data.
    EXPECT_TRUE(std::ranges::none_of(menu->actions(), [](const QAction* item) { return item->data().isValid(); }));
    menu->hide();
}

}  // namespace
}  // namespace qv::test
