/*
 * Scenarios about deleting, clearing, arranging and undoing in the running painter, and about how
 * its status line, questions, menus and help follow. Most write a small screenset, start with it,
 * select by clicking and choose from the menus, then compare the widgets on the screen or the
 * saved file. Those built on Amending also reach into the painter's database through its clients,
 * to plant dialogs and read records. A command that waits for a rectangle holds the test until it
 * ends, so what the person does meanwhile is queued before the command is chosen.
 */
#include "editing.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include "amending.h"
#include "database/client/control_client.h"
#include "database/client/dependency_client.h"
#include "database/client/dialog_client.h"
#include "database/client/name_client.h"
#include "database/client/window_client.h"
#include "database/dialog/line_text.h"

namespace qv::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Deleting = Amending;

TEST_F(Editing, DeletingAButtonThatDialogNamesAsksTwiceAndCancelKeepsIt) {
    // The third part of the window's entry gives CANCEL a dialog of two lines, the second of which
    // names OK. That reference brings up the second question.
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}, {{"CANCEL", {"BUTTON-PICKED", "  FOCUS OK"}}}}});
    start({"a"});
    click("OK");
    choose("Edit", "Delete");
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("Delete OK?"));
    // The two questions follow each other: whether to delete, then the warning about the
    // reference. Cancel at the second must still undo the decision made at the first.
    EXPECT_THAT(answer(QMessageBox::Cancel), HasSubstr("dialog refers to OK"));
    save_as("kept");
    EXPECT_THAT(saved("kept.gs").controls_of("ORDERS"), ElementsAre("OK", "CANCEL"));

    click("OK");
    choose("Edit", "Delete");
    answer(QMessageBox::Ok);
    answer(QMessageBox::Ok);
    // With the button gone, the window that held it becomes the current object.
    EXPECT_THAT(status(), HasSubstr("ORDERS"));
    save_as("gone");
    EXPECT_THAT(saved("gone.gs").controls_of("ORDERS"), ElementsAre("CANCEL"));
}

TEST_F(Deleting, AUserControlThatADialogNamesAsksFirstAndCancelKeepsIt) {
    start_with_window();
    place("User Control", {160, 90});
    const std::string name = "PAD";
    dialog.set("Name", name).set("Master field", "WIDGET").set("Program", "drawer").ok();
    ASSERT_EQ(dialog.title(), "") << dialog.problem();
    std::vector<DbPdaRecord> lines;
    // Turns each written line into the record form that the dialog store takes. The blanks at the
    // front belong to the line, as they set the statement below its event.
    for (const std::string& line : Names{"ESC", "    FOCUS " + name}) lines.push_back(*dialog::split_line(line));
    const StoreHandle window = WindowClient(library.database()).find("WINDOW1")->handle;
    // Planted straight in the painter's database, without the dialog editor. A dialog at window
    // level is keyed by the window alone.
    ASSERT_TRUE(DialogClient(library.database()).replace({DialogLevel::window, window}, lines));

    // Nothing was clicked since the placing, so the user control is still the current object and
    // the one to be deleted.
    choose("Edit", "Delete");
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("Delete " + name));
    EXPECT_THAT(answer(QMessageBox::Cancel), HasSubstr("dialog refers to " + name));
    save_as("kept");
    EXPECT_THAT(saved("kept.gs").controls_of("WINDOW1"), ElementsAre(name));
}

/// Only a user control of a class with a sample has one to take away.
TEST_F(Deleting, AUserControlTakesItsSampleWithIt) {
    std::vector<std::pair<ControlClass, CcpFunction>> calls;
    // Stands in for the program that handles samples and only notes the class and function of
    // every call. It is added before the painter starts.
    runtime.programs.add(
        "ccpainter", entry([&calls](CcpParmBlock& request) { calls.emplace_back(request.type, request.function); }));
    const std::vector<std::pair<std::string, ControlClass>> kinds{{"User Control", ControlClass::user_control},
                                                                  {"Text Entry", ControlClass::text_entry},
                                                                  {"Status Bar", ControlClass::status_bar},
                                                                  {"Progress Bar", ControlClass::progress_bar}};
    start_with_window();
    for (const auto& [item, control_class] : kinds) {
        place(item, {160, 40});
        // Some of these kinds ask for their properties when they are placed, and the same two
        // values complete each of those dialogs.
        if (dialog_is_up()) dialog.set("Master field", "WIDGET").set("Program", "drawer").ok();
        ASSERT_FALSE(dialog_is_up()) << item << ": " << dialog.problem();
        // Drops the calls that the placing made, so that only those of the delete are counted.
        calls.clear();
        choose("Edit", "Delete");
        answer(QMessageBox::Ok);
        const auto removals = std::ranges::count(calls, std::pair(control_class, CcpFunction::remove));
        EXPECT_EQ(removals, control_class == ControlClass::user_control ? 0 : 1) << item;
    }
}

/// Nothing refers to a group box by name, so its delete asks nothing more; its own dialog lets go of what it refers
/// to all the same, alone or in a selection.
TEST_F(Deleting, AGroupBoxTakesWhatItsDialogRefersToWithIt) {
    start_with_window();
    // Each box's dialog refers to a field of its own, so the count for one field tells which of
    // the two dialogs has let go.
    const std::map<std::string, std::string> statements{{"GROUP1", "ASSIGN 1 AMOUNT"},
                                                        {"GROUP2", "ASSIGN \"A\" REMARKS"}};
    draw("Group Box", "WINDOW1", {20, 20}, {160, 100});
    draw("Group Box", "WINDOW1", {220, 20}, {160, 100});
    const StoreHandle window = WindowClient(library.database()).find("WINDOW1")->handle;
    // Makes the window the selected one in the store, before controls are looked up in it by name
    // alone.
    ASSERT_TRUE(WindowClient(library.database()).select(window));
    for (const auto& [name, statement] : statements) {
        std::vector<DbPdaRecord> lines;
        for (const std::string& line : Names{"ESC", "    " + statement}) lines.push_back(*dialog::split_line(line));
        const StoreHandle box = ControlClient(library.database()).find(name)->slot;
        // A dialog at control level is keyed by the window and the control's slot together.
        ASSERT_TRUE(DialogClient(library.database()).replace({DialogLevel::control, window, box}, lines)) << name;
    }
    // Counts what still refers to a field. The field's name must stay in the store after its last
    // reference has gone, since it is looked up again then.
    const auto references_to = [&](const std::string& field) {
        const StoreHandle name = NameClient(library.database()).find(field)->handle;
        return DependencyClient(library.database()).list(name)->size();
    };
    // One reference to each field before anything is deleted, so that a later zero is the work of
    // the delete.
    ASSERT_EQ(references_to("AMOUNT"), 1U);
    ASSERT_EQ(references_to("REMARKS"), 1U);

    // Clicks close to the corner, on the frame of the box.
    click("GROUP1", {2, 2});
    choose("Edit", "Delete");
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("Delete GROUP1"));
    EXPECT_EQ(references_to("AMOUNT"), 0U);
    // The dialog of the box that stays must keep its reference.
    EXPECT_EQ(references_to("REMARKS"), 1U);

    // Only GROUP2 is left by now, so this takes the way of a selection where the delete above took
    // that of a single object.
    choose("Edit", "Select All");
    choose("Edit", "Delete");
    answer(QMessageBox::Ok);
    EXPECT_FALSE(dialog_is_up());
    EXPECT_EQ(references_to("REMARKS"), 0U);
    save_as("emptied");
    EXPECT_THAT(saved("emptied.gs").controls_of("WINDOW1"), IsEmpty());
}

TEST_F(Deleting, ASelectionThatHoldsALiveSampleLeavesNothingOfItOnTheScreen) {
    // Counts the visible status bars of the whole application. The main window's own is among
    // them, so the test compares with the count from before the placing and not with zero.
    const auto status_bars_shown = [] {
        const QList<QWidget*> widgets = QApplication::allWidgets();
        return std::ranges::count_if(widgets, [](const QWidget* widget) {
            return qobject_cast<const QStatusBar*>(widget) && widget->isVisible();
        });
    };
    start_with_window();
    const auto before = status_bars_shown();
    place("Status Bar", {160, 40});
    if (dialog_is_up()) dialog.set("Master field", "WIDGET").set("Program", "drawer").ok();
    ASSERT_FALSE(dialog_is_up()) << dialog.problem();
    // Adds a plain control, so that the selection mixes a live sample with an object that has
    // none.
    place("Push button", {40, 40});
    ASSERT_EQ(status_bars_shown(), before + 1);

    choose("Edit", "Select All");
    choose("Edit", "Delete");
    answer(QMessageBox::Ok);
    EXPECT_EQ(status_bars_shown(), before);
}

/// A status bar and a tool bar take their own place in the window, and are stored where they are drawn.
TEST_F(Amending, ABarSampleIsStoredWhereItIsDrawnSoThatAReopenChangesNothing) {
    // Reads the place straight from the store, in quarters of a pixel, so that a change too small
    // to see on the screen still shows.
    const auto stored = [this](const std::string& name) {
        const ControlRecord record = ControlClient(library.database()).find_anywhere(name).value_or({});
        return QRect(record.x, record.y, record.width, record.height);
    };
    start_with_window();
    // Each bar has a window of its own, so that the place of one does not depend on the other.
    const std::vector<std::tuple<std::string, std::string, std::string>> bars{{"Status Bar", "WINDOW1", "STATUS"},
                                                                              {"Tool Bar", "WINDOW2", "TOOLS"}};
    std::map<std::string, QRect> created;
    for (const auto& [item, window, name] : bars) {
        if (window == "WINDOW2") draw_window({480, 20, 300, 200});
        draw(item, window, {40, 60}, {160, 40});
        if (dialog_is_up()) dialog.set("Name", name).set("Master field", "WIDGET").set("Program", "drawer").ok();
        ASSERT_FALSE(dialog_is_up()) << item << ": " << dialog.problem();
        created[name] = stored(name);
        // The bar spans the window, whatever place and size it was drawn with.
        EXPECT_EQ(created[name].width() / 4, bounds_of(window).width())
            << item << ": " << testing::PrintToString(created[name]);
        EXPECT_EQ(bounds_of(name).width(), bounds_of(window).width()) << item;
    }
    // The first round saves under a new name; the second saves what was reopened and opens it once
    // more. A bar that shifted a little with each opening would be found here.
    for (int round = 1; round <= 2; ++round) {
        round == 1 ? save_as("bars") : choose("File", "Save");
        // Closes the screenset before it is opened again, so that the records come from the file.
        choose("File", "New");
        open("bars.gs");
        for (const auto& [item, window, name] : bars) {
            EXPECT_EQ(stored(name), created[name]) << item << " after reopen " << round;
        }
    }
}

TEST_F(Deleting, ASecondBarInOneWindowIsRefusedWithAMessageThatSaysWhy) {
    start_with_window();
    // Both rounds use the same window, so in the second one the status bar of the first is still
    // there.
    for (const std::string item : {"Status Bar", "Tool Bar"}) {
        place(item, {160, 40});
        if (dialog_is_up()) dialog.set("Master field", "WIDGET").set("Program", "drawer").ok();
        ASSERT_FALSE(dialog_is_up()) << item << ": " << dialog.problem();
        int saves = 0;
        // Counts the controls as a saved file has them. Each call saves under a name of its own,
        // bars1S and bars2S in the first round and bars1T and bars2T in the second, so no save
        // meets a file that is already there.
        const auto controls = [&] {
            const std::string name = "bars" + std::to_string(++saves) + item.substr(0, 1);
            save_as(name);
            return saved(name + ".gs").controls_of("WINDOW1").size();
        };
        // Measured rather than written as a number, because the window keeps the bar of the round
        // before.
        const std::size_t made = controls();
        place(item, {160, 120});
        // The second bar is drawn at another place, so it is refused for its kind and not because
        // something stands there already.
        const std::string said = answer(QMessageBox::Ok);
        EXPECT_THAT(said, HasSubstr("can hold only one")) << item;
        EXPECT_THAT(said, Not(HasSubstr("missing"))) << item;
        EXPECT_EQ(controls(), made) << item << ": the refused one is removed";
    }
    EXPECT_THAT(message(92), HasSubstr("no sample"));
}

TEST_F(Editing, AQuestionShowsTheQuestionIconAndAWarningTheWarningIcon) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    // With no message box up this gives NoIcon, which matches neither icon that is expected.
    const auto icon_of_box = [] {
        const auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box ? box->icon() : QMessageBox::NoIcon;
    };
    click("OK");
    choose("Edit", "Delete");
    EXPECT_EQ(icon_of_box(), QMessageBox::Question);
    answer(QMessageBox::Cancel);
    // A copy with no window to take it.
    choose("Edit", "Copy");
    // The delete was cancelled, so there is nothing to save and New goes through without a
    // question. It leaves no window for the paste.
    choose("File", "New");
    choose("Edit", "Paste");
    EXPECT_EQ(icon_of_box(), QMessageBox::Warning);
    answer(QMessageBox::Ok);
}

TEST_F(Editing, TheDeleteQuestionSaysWhatGoesWithTheObjectAndThatItCannotBeUndone) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    click("OK");
    choose("Edit", "Delete");
    // Cancel lets the text be read while everything is kept, which the saved file confirms at the
    // end.
    const std::string control = answer(QMessageBox::Cancel);
    EXPECT_THAT(control, AllOf(HasSubstr("Delete OK?"), HasSubstr("cannot be undone")));

    // A click on an empty place of the window makes the window itself the object to delete, and
    // the question then lists what it holds.
    click("ORDERS", {200, 200});
    choose("Edit", "Delete");
    const std::string window = answer(QMessageBox::Cancel);
    EXPECT_THAT(window,
                AllOf(HasSubstr("Delete ORDERS"), HasSubstr("its controls, notebook pages, menu bar and dialog"),
                      HasSubstr("cannot be undone")));
    save_as("kept");
    EXPECT_THAT(saved("kept.gs").controls_of("ORDERS"), ElementsAre("OK"));
}

TEST_F(Editing, ACommandThatWaitsForARectangleSaysSoInTheStatusLine) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"A", "B"}}});
    start({"a"});
    const struct {
        std::string menu, item, help;
    } commands[] = {{"Edit", "Select Area", "drag a rectangle around the objects"},
                    {"Screenset", "Group Controls", "drag a rectangle around the controls"}};
    for (const auto& command : commands) {
        click("A");
        choose("Edit", "Select All");
        std::string shown;
        // Queued ahead of the command: while it waits for its rectangle, the status line is read
        // and then Escape gives it up. By the time the choice returns, the hint must have gone
        // again.
        person.then([&] { shown = status(); }).type(Qt::Key_Escape);
        choose(command.menu, command.item);
        EXPECT_THAT(shown, HasSubstr(command.help)) << command.item;
        EXPECT_THAT(status(), Not(HasSubstr(command.help))) << command.item;
    }
}

TEST_F(Editing, DeletingTheFirstWindowMakesTheNextOneFirst) {
    write_screenset(directory / "a.gs", {{"A", {"OK"}}, {"B", {}}});
    start({"a"});
    // Selects the window by an empty place in it; a click on OK would delete only the button.
    click("A", {200, 200});
    choose("Edit", "Delete");
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("Delete A together"));
    save_as("one");
    // The file names the window that opens first. With A gone that must be B, as the name of a
    // deleted window would lead nowhere.
    EXPECT_EQ(saved("one.gs").first_window, "B");

    open("one.gs");
    click("B", {200, 200});
    choose("Edit", "Delete");
    answer(QMessageBox::Ok);
    // A screenset whose last window was deleted can still be saved. It has no windows and an empty
    // name for the first one.
    save_as("none");
    const SavedScreenset empty = saved("none.gs");
    EXPECT_EQ(empty.first_window, "");
    EXPECT_THAT(empty.windows, IsEmpty());
}

TEST_F(Editing, ClearingAWindowRemovesAllItHoldsButNotTheWindow) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL", "HELP"}}});
    start({"a"});
    // The current object is the button, yet the command works on the window around it, as the name
    // in the question shows.
    click("OK");
    choose("Edit", "Clear Window");
    EXPECT_THAT(answer(QMessageBox::Cancel), HasSubstr("ORDERS"));
    choose("Edit", "Clear Window");
    answer(QMessageBox::Ok);
    save_as("cleared");
    const SavedScreenset file = saved("cleared.gs");
    // The window outlives the clearing and is still the one that opens first; only its controls
    // are gone.
    EXPECT_EQ(file.first_window, "ORDERS");
    EXPECT_THAT(file.controls_of("ORDERS"), IsEmpty());
}

/// Typing in the dialog editor for the button OK of the window ORDERS, which holds CANCEL too.
class ControlDialogShown : public Editing {
public:
    // Leaves the editor open with the typed text not yet stored, and the painter still at hand for
    // the next command. The callers check for null before they use the editor.
    QWidget* open_dialog_of_ok() {
        write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
        start({"a"});
        click("OK");
        choose("Edit", "Object Dialog");
        return type_in_editor("Dialog of OK", typed);
    }

    /// Storing is refused with the editor's word that OK went, and what was typed stays on the screen.
    void expect_told_that_ok_went(QWidget& editor) {
        // The refusal comes only when storing is tried, so the button is pressed first and its
        // effects are given time to arrive.
        click_button(editor, "Store");
        settle();
        const auto labels = editor.findChildren<QLabel*>();
        // Looks through all labels of the editor, so it does not matter which of them carries the
        // word.
        EXPECT_TRUE(
            std::ranges::any_of(labels, [](const QLabel* label) { return label->text().contains("OK was deleted"); }));
        // Compared to the last character, with the indentation and the final line break.
        EXPECT_EQ(editor.findChild<QPlainTextEdit*>("text")->toPlainText().toStdString(), typed);
    }

    // Shared by the typing and the check, so that both always mean the same text.
    static constexpr const char* typed = "BUTTON-PICKED\n    RETC\n";
};

/// A control's dialog shown in its editor goes with the control when its window is cleared: the editor says so, and
/// keeps what was typed on the screen.
TEST_F(ControlDialogShown, ClearingAWindowTellsTheDialogEditorOfTheControlWhoseDialogItShows) {
    QWidget* const editor = open_dialog_of_ok();
    ASSERT_NE(editor, nullptr);
    // The click into the painter makes the window current again, after the typing went to the
    // editor.
    click("ORDERS", {300, 200});
    choose("Edit", "Clear Window");
    answer(QMessageBox::Ok);
    // Lets the word of the deletion reach the editor before Store is pressed.
    settle();
    expect_told_that_ok_went(*editor);
}

/// So it does when the control goes with others that are selected with it.
TEST_F(ControlDialogShown, DeletingASelectionTellsTheDialogEditorOfAControlInIt) {
    QWidget* const editor = open_dialog_of_ok();
    ASSERT_NE(editor, nullptr);
    click("ORDERS", {300, 200});
    // Takes in CANCEL too, so OK is deleted as a member of a selection and not as the current
    // object.
    choose("Edit", "Select All");
    choose("Edit", "Delete");
    answer(QMessageBox::Ok);
    settle();
    expect_told_that_ok_went(*editor);
}

/// The window and its own dialog stay when it is cleared.
TEST_F(Editing, ClearingAWindowLeavesTheDialogEditorOfTheWindowItselfAsItWas) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    click("ORDERS", {300, 200});
    choose("Edit", "Object Dialog");
    QWidget* const editor = type_in_editor("Dialog of ORDERS", "ESC\n    LEAVE\n");
    ASSERT_NE(editor, nullptr);
    choose("Edit", "Clear Window");
    answer(QMessageBox::Ok);
    settle();
    click_button(*editor, "Store");
    settle();
    // The modified mark goes off when the text is stored, so this shows that Store was accepted
    // and not just that no complaint was made.
    EXPECT_FALSE(editor->isWindowModified()) << "stored";
    const auto labels = editor->findChildren<QLabel*>();
    EXPECT_TRUE(
        std::ranges::none_of(labels, [](const QLabel* label) { return label->text().contains("was deleted"); }));
}

/// With the key held the window keeps its controls, so that nothing that dialog names goes and nothing is checked.
TEST_F(Editing, ClearingAWindowWithControlHeldTakesOnlyItsTexts) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}, {{"CANCEL", {"BUTTON-PICKED", "  FOCUS OK"}}}}});
    start({"a"});
    draw("Text", "ORDERS", {200, 120});
    click("OK");
    // The held key turns the command into another one with a question of its own. Only that one
    // question is answered here, although the dialog of CANCEL names OK.
    choose_holding_control("Edit", "Clear Window");
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("Remove the texts drawn in the window ORDERS?"));
    // Lies 4 pixels inside the place where the text was drawn, so a text that was still there
    // would be selected.
    click("ORDERS", {204, 124});
    EXPECT_THAT(status(), Not(HasSubstr("Text")));
    save_as("cleared");
    EXPECT_THAT(saved("cleared.gs").controls_of("ORDERS"), ElementsAre("OK", "CANCEL"));
}

TEST_F(Editing, DeletingASelectionDeletesEachOfItsMembers) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL", "HELP"}}});
    start({"a"});
    click("OK");
    choose("Edit", "Select All");
    choose("Edit", "Delete");
    // One answer covers the whole selection; there is no question for each member.
    answer(QMessageBox::Ok);
    save_as("gone");
    EXPECT_THAT(saved("gone.gs").controls_of("ORDERS"), IsEmpty());
}

TEST_F(Editing, AligningASelectionCanBeTakenBackOnce) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL", "HELP"}}});
    start({"a"});
    // HELP stands farthest from the edge that the others are aligned to, so its place shows both
    // the alignment and its undoing.
    const QRect help = bounds_of("HELP");
    click("OK");
    choose("Edit", "Select All");
    choose("Arrange", "Align Left Edges");
    EXPECT_EQ(bounds_of("CANCEL").x(), bounds_of("OK").x());
    EXPECT_EQ(bounds_of("HELP").x(), bounds_of("OK").x());

    choose("Edit", "Undo");
    EXPECT_EQ(bounds_of("HELP"), help);
    // Choosing an item that cannot be chosen throws, so the throw shows that Undo is off again
    // after one step back.
    EXPECT_THROW(choose("Edit", "Undo"), std::logic_error);
    save_as("undone");
    EXPECT_THAT(saved("undone.gs").controls_of("ORDERS"), ElementsAre("OK", "CANCEL", "HELP"));
}

TEST_F(Editing, UndoWithNothingToTakeBackSaysSo) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    click("OK");
    main_window().activateWindow();
    // Uses the key, since the menu item cannot be chosen while there is nothing to take back. The
    // main window is activated first so that the key reaches it, and Ctrl is let go afterwards.
    person.hold(Qt::ControlModifier).type(Qt::Key_Z).hold({});
    settle();
    EXPECT_THAT(status(), HasSubstr("Nothing to undo"));
}

TEST_F(Editing, AScreensetOpenedWithHiddenWindowsSaysHowManyAndWhereTheyAre) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}, {"DETAIL", {}}, {"TOTALS", {}}});
    start({"a"});
    // Only the first of the three windows is shown when the screenset opens, which leaves two
    // hidden.
    EXPECT_THAT(status(), HasSubstr("Windows hidden: 2 of 3. The Object List (Ctrl+L) shows them."));
    write_screenset(directory / "b.gs", {{"ORDERS", {"OK"}}});
    // The new screenset has a single window, which is shown, so the remark about hidden ones must
    // go.
    open("b.gs");
    EXPECT_THAT(status(), Not(HasSubstr("hidden")));
}

TEST_F(Editing, AnArrangementCanBeTakenBackAfterASaveAndThatIsAChangeToSave) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL", "HELP"}}});
    start({"a"});
    const QRect help = bounds_of("HELP");
    click("OK");
    choose("Edit", "Select All");
    choose("Arrange", "Align Left Edges");
    choose("File", "Save");
    EXPECT_EQ(saved("a.gs").controls_of("ORDERS"), (Names{"OK", "CANCEL", "HELP"}));

    // The save does not drop the step that can be taken back, but the undo then makes the screen
    // differ from the file.
    choose("Edit", "Undo");
    EXPECT_EQ(bounds_of("HELP"), help);
    choose("File", "New");
    // New asks because of the undo after the save. Yes leads on to a file name, and saving as
    // "undone" leaves a.gs with the aligned buttons.
    EXPECT_THAT(answer(QMessageBox::Yes), HasSubstr("a.gs"));
    choose_file("undone");
    open("undone.gs");
    EXPECT_EQ(bounds_of("HELP"), help);

    // Another selection can no longer take it back.
    click("OK");
    choose("Edit", "Select All");
    choose("Arrange", "Align Left Edges");
    // Selecting something else gives up the arrangement that could be taken back, as the throw
    // below shows.
    click("HELP");
    EXPECT_THROW(choose("Edit", "Undo"), std::logic_error);
}

TEST_F(Editing, AnArrangementThatLeavesTheWindowIsTakenBackAtOnce) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"}}});
    start({"a"});
    const QRect last = bounds_of("B8");
    click("B1");
    choose("Edit", "Select All");
    // Eight buttons side by side are wider than the window. The painter says so and puts them all
    // back.
    choose("Arrange", "Pack Across");
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("window"));
    EXPECT_EQ(bounds_of("B8"), last);
    // The arrangement was already taken back, so it must not stand in the menu as a step to undo.
    EXPECT_THROW(choose("Edit", "Undo"), std::logic_error);
}

TEST_F(Editing, DraggingASelectionCanBeUndone) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    const QRect ok = bounds_of("OK");
    click("OK");
    choose("Edit", "Select All");
    // The press falls on a member of the selection, so the whole selection moves and not only OK.
    drag("OK", {10, 10}, {40, 60});
    EXPECT_NE(bounds_of("OK"), ok);
    choose("Edit", "Undo");
    EXPECT_EQ(bounds_of("OK"), ok);
}

TEST_F(Editing, TheNextWindowBecomesCurrentAndAHiddenOneStaysInTheScreenset) {
    start();
    // Drawn side by side, from 20 to 320 and from 340 to 640, so neither window covers the other.
    draw_window({20, 20, 300, 200});
    draw_window({340, 20, 300, 200});
    EXPECT_THAT(status(), HasSubstr("WINDOW2"));
    // There are two windows, so the step after the last one leads round to the first.
    choose("View", "Next Window");
    EXPECT_THAT(status(), HasSubstr("WINDOW1"));
    choose("View", "Hide Window");
    // A hidden window has no real window until it is shown again.
    EXPECT_EQ(handle_of("WINDOW1"), GuiHandle::none);
    EXPECT_TRUE(widget(handle_of("WINDOW2")).isVisible());
    choose("View", "Next Window");
    EXPECT_THAT(status(), HasSubstr("WINDOW2"));
    // Hiding a window takes it off the screen but not out of the screenset, so the file must hold
    // both.
    save_as("hidden");
    EXPECT_EQ(saved("hidden.gs").windows.size(), 2U);
}

/// The status line counts in quarters of a pixel, as the property dialogs do, and follows a selection that is
/// rearranged.
TEST_F(Editing, TheStatusLineNamesItsUnitsAndFollowsARearrangedSelection) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL", "HELP"}}});
    start({"a"});
    click("OK");
    const QRect ok = bounds_of("OK");
    // A button of 80 by 24 pixels would read as "Size 320 x 96".
    const std::string size = std::to_string(4 * ok.width()) + " x " + std::to_string(4 * ok.height());
    EXPECT_THAT(status(), HasSubstr("Size " + size + ", in quarter pixels"));

    choose("Edit", "Select All");
    choose("Arrange", "Rows and Columns");
    // Two objects to a column put OK and CANCEL in the first and HELP in the second.
    DialogDriver(*this).press("In columns").set("Objects per line", "2").ok();
    // Two columns of two and one: the selection now spans the first two in height and a column of each in width.
    const QRect spanned = bounds_of("OK").united(bounds_of("CANCEL")).united(bounds_of("HELP"));
    // Makes sure that there really are two columns; in a single one the size would not test the
    // width of both.
    ASSERT_NE(bounds_of("CANCEL").x(), bounds_of("HELP").x());
    const std::string arranged = std::to_string(4 * spanned.width()) + " x " + std::to_string(4 * spanned.height());
    EXPECT_THAT(status(), HasSubstr("Size " + arranged + ", in quarter pixels"));
}

/// A window's size reads the same in the status line as in the window's properties.
TEST_F(Editing, TheStatusLineGivesAWindowsSizeAsItsPropertiesDo) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    click("ORDERS", {200, 150});
    choose("Edit", "Properties");
    DialogDriver dialog(*this);
    dialog.set("Keep a second size", "yes");
    const std::string size = dialog.value("Width") + " x " + dialog.value("Height");
    // Leaves without keeping the setting made above, so the window is as it was when the status
    // line is read.
    dialog.cancel();
    EXPECT_THAT(status(), HasSubstr("Size " + size + ", in quarter pixels"));
}

/// Aligning, packing and centring each leave the status line with where the selection now stands.
TEST_F(Editing, TheStatusLineFollowsASelectionThatIsAlignedOrCentred) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL", "HELP"}}});
    start({"a"});
    choose("Edit", "Select All");
    // The three commands run one after the other, each on what the one before left.
    for (const std::string item : {"Align Left Edges", "Pack Down", "Centre Across Window"}) {
        const QRect before = bounds_of("OK").united(bounds_of("CANCEL")).united(bounds_of("HELP"));
        choose("Arrange", item);
        const QRect spanned = bounds_of("OK").united(bounds_of("CANCEL")).united(bounds_of("HELP"));
        // The selection has to move or change its extent with every command, or a status line that
        // was not brought up to date would pass too. The comma in the check below closes the
        // number, so a left edge of 30 is found as "Position 120," and not inside a longer number.
        ASSERT_NE(spanned, before) << item;
        // The buttons' rectangles all stand on their base lines, so only the left edge is compared.
        EXPECT_THAT(status(), HasSubstr("Position " + std::to_string(4 * spanned.x()) + ",")) << item;
        EXPECT_THAT(status(), HasSubstr("Size " + std::to_string(4 * spanned.width()) + " x " +
                                        std::to_string(4 * spanned.height())))
            << item;
    }
}

/// The black marks of a selection stand on the corners and the middles of the edges of what it spans, also after the
/// selection has been rearranged.
TEST_F(Editing, TheMarksOfASelectionFollowItWhenItIsRearranged) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL", "HELP"}}});
    start({"a"});
    QWidget& window = widget(handle_of("ORDERS"));
    // The button's rectangle in the window's coordinates, in which the picture is read.
    const auto button_at = [&](const char* name) {
        const QWidget& button = widget(handle_of(name));
        return QRect(button.mapTo(&window, QPoint()), button.size());
    };
    // The smallest rectangle around all three buttons; the marks are reckoned from it.
    const auto spanned = [&] { return button_at("OK") | button_at("CANCEL") | button_at("HELP"); };
    // The right and bottom edges of a QRect are its last pixels and not the line behind them,
    // hence the added 1: a box at x = 10 with a width of 80 has right() = 89, and its mark stands
    // at 90.
    const auto marks_of = [](const QRect& box) {
        const QPoint centre = box.center();
        return std::vector<QPoint>{box.topLeft(),
                                   {centre.x(), box.top()},
                                   {box.right() + 1, box.top()},
                                   {box.left(), centre.y()},
                                   {box.right() + 1, centre.y()},
                                   {box.left(), box.bottom() + 1},
                                   {centre.x(), box.bottom() + 1},
                                   box.bottomRight() + QPoint(1, 1)};
    };
    // Takes a fresh picture on every call, so it shows the marks as they are at that moment.
    const auto black_at = [&](const std::vector<QPoint>& places) {
        const QImage picture = window.grab().toImage();
        std::vector<bool> black;
        for (const QPoint place : places) black.push_back(picture.pixelColor(place) == Qt::black);
        return black;
    };
    click("OK");
    choose("Edit", "Select All");
    const QRect before = spanned();
    EXPECT_EQ(black_at(marks_of(before)), std::vector<bool>(8, true));

    choose("Arrange", "Rows and Columns");
    DialogDriver(*this).press("In columns").set("Objects per line", "2").ok();
    const QRect after = spanned();
    ASSERT_NE(after, before);
    // The far marks stand one pixel beyond the box, and a place outside the picture could not be
    // read.
    ASSERT_TRUE(window.rect().contains(after.adjusted(0, 0, 1, 1)));
    EXPECT_EQ(black_at(marks_of(after)), std::vector<bool>(8, true));
    // Where a mark stood before, on nothing that is black of itself.
    std::vector<QPoint> left_behind;
    for (const QPoint place : marks_of(before)) {
        // Places within 8 pixels of a new mark, counted across plus down, are left out, since the
        // new mark may cover them. Places on a button are left out because its text may be black.
        const auto near = [&](QPoint mark) { return (mark - place).manhattanLength() <= 8; };
        const bool on_button = std::ranges::any_of(std::array{"OK", "CANCEL", "HELP"},
                                                   [&](const char* name) { return button_at(name).contains(place); });
        if (std::ranges::none_of(marks_of(after), near) && !on_button) left_behind.push_back(place);
    }
    // With no place left to look at, the last comparison would be between two empty lists and
    // always hold.
    ASSERT_FALSE(left_behind.empty());
    EXPECT_EQ(black_at(left_behind), std::vector<bool>(left_behind.size(), false));
}

/// The menus follow what a window is; of a dialog box that the form editor cannot read nothing is known.
TEST_F(Editing, ADialogBoxThatCannotBeReadLeavesTheMenusAsTheyWere) {
    // The stand-ins outlive the test's body, since the painter's ending calls them too: what they keep is shared.
    const auto refusing = std::make_shared<bool>(false);
    // Passes every call on to the real form editor, except that reading a dialog box is refused
    // while the flag is set. The flag is off during the drawing, which goes on as usual.
    runtime.programs.add("fem", entry([this, refusing](FemParmBlock& block, Bytes second, Bytes third, Bytes fourth) {
                             if (*refusing && block.function == FemFunction::dialog_get) {
                                 block.status = FemStatus::record_unreadable;
                                 return;
                             }
                             library.form_editor()->call(block, second, third, fourth);
                         }),
                         library.form_editor().canceller());
    const auto procedures = std::make_shared<Names>();
    // Notes the name of each procedure that is run and then calls the real program, so the painter
    // works as without it. Only calls with three arguments are noted, the first of which is read
    // as the control block.
    runtime.programs.add("QVGRUN", [this, procedures](Arguments arguments) {
        if (arguments.size() == 3) procedures->push_back(view_as<PntControlBlock>(arguments[0])->procedure_name.str());
        return desktop.programs().call("QVGRUN", arguments);
    });
    start();
    draw_window({20, 20, 300, 200}, "Dialog Box");
    draw_window({360, 20, 300, 200});
    ASSERT_FALSE(dialog_is_up());
    for (const bool refused : {false, true}) {
        // Makes the window current first, so that the click on the dialog box is a change of the
        // current object in both rounds.
        click("WINDOW1", {150, 100});
        *refusing = refused;
        // Emptied between the two clicks, so that only what the click on the dialog box runs is
        // counted.
        procedures->clear();
        click("DIALOG1", {150, 100});
        *refusing = false;
        // The procedure that sets the menus runs once when the dialog box was read, and not at all
        // when it was refused.
        EXPECT_EQ(std::ranges::count(*procedures, "ENABLE-ACT"), refused ? 0 : 1) << (refused ? "refused" : "read");
    }
}

/// On a short status line its message keeps the room that it needs, and the fields of the current object give way,
/// down to the width of a screen of 1280 pixels at twice the scale; what they leave out is in their tool tips.
class FittingTheScreen : public Painting {
public:
    /// That the message is whole, that the fields cover none of it and are not cut, and that the units are named
    /// where there is room for a field.
    void expect_whole_hint(const std::string& hint) {
        // Layout changes wait as posted events. Handling them now makes the widths below those of
        // the present text and not of the one before.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QStatusBar& bar = *main_window().statusBar();
        const QLabel* message = nullptr;
        std::vector<const QLabel*> fields;
        for (const QLabel* const label : bar.findChildren<QLabel*>()) {
            if (!label->isVisible()) continue;
            // The label that holds the hint is the message, and every other visible label counts
            // as a field. The cast gives both branches the type void.
            label->text().contains(QString::fromStdString(hint)) ? void(message = label) : fields.push_back(label);
        }
        // Ends only this function, not the test that calls it.
        ASSERT_NE(message, nullptr) << status();
        const auto in_bar = [&](const QLabel& label) { return QRect(label.mapTo(&bar, QPoint()), label.size()); };
        const auto text_width = [](const QLabel& label) { return label.fontMetrics().horizontalAdvance(label.text()); };
        // A label narrower than its text would show it cut off.
        EXPECT_GE(message->width(), text_width(*message));
        EXPECT_LE(in_bar(*message).right(), bar.rect().right());
        bool units_named = false;
        for (const QLabel* const field : fields) {
            EXPECT_FALSE(in_bar(*field).intersects(in_bar(*message))) << field->text().toStdString();
            EXPECT_GE(field->width(), text_width(*field)) << field->text().toStdString();
            // The units may stand in the field itself or in its tool tip, where what does not fit
            // is kept.
            units_named = units_named || (field->text() + field->toolTip()).contains("in quarter pixels");
        }
        // When the message takes the whole line and no field is left, there is nothing that would
        // need its units named.
        EXPECT_TRUE(fields.empty() || units_named) << status();
    }
};

TEST_F(FittingTheScreen, TheStatusLineShowsAWaitingCommandsHintWholeAndItsFieldsGiveWay) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"A", "B"}}});
    start({"a"});
    click("A");
    QMainWindow& window = main_window();
    const QRect screen = window.screen()->availableGeometry();
    // Each shape is a function run on the main window just before both commands are tried in it.
    // The first does nothing and keeps the size of the start.
    const struct {
        std::string how;
        std::function<void()> shape;
    } shapes[] = {{"as it starts", [] {}},
                  {"maximised", [&] { window.showMaximized(); }},
                  // The size that it starts with on a screen of 1280 by 900 pixels at twice the scale.
                  {"at 576 by 405", [&] {
                       // The round before left the window maximised, so it is first brought back
                       // to a normal one that takes the given size.
                       window.showNormal();
                       window.resize(576, 405);
                   }}};
    const struct {
        std::string menu, item, hint;
    } commands[] = {{"Edit", "Select Area", "drag a rectangle around the objects"},
                    {"Screenset", "Group Controls", "drag a rectangle around the controls"}};
    for (const auto& [how, shape] : shapes) {
        shape();
        settle();
        for (const auto& [menu, item, hint] : commands) {
            SCOPED_TRACE(how + ", " + item);
            choose("Edit", "Select All");
            // The check runs from the queue while the command waits, the only time at which the
            // hint is shown.
            person.then([&] { expect_whole_hint(hint); }).type(Qt::Key_Escape);
            choose(menu, item);
            // The hint must not win its room by pushing the main window out beyond the width of
            // the screen.
            EXPECT_LE(window.frameGeometry().width(), screen.width());
        }
    }
}

/// However narrow the window and however long the message, the line says that there are changes to save.
TEST_F(FittingTheScreen, TheStatusLineAlwaysShowsThatThereIsSomethingToSave) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"A", "B"}}});
    start({"a"});
    click("A");
    // Any change would do here; the delete gives the status line something to report as not saved.
    choose("Edit", "Delete");
    answer(QMessageBox::Ok);
    QMainWindow& window = main_window();
    const QStatusBar& bar = *main_window().statusBar();
    // Finds the mark by its exact text and checks that it is visible, not cut, and wholly inside
    // the bar. It is used both at rest and while a command shows its long hint.
    const auto expect_mark = [&](const std::string& how) {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const auto labels = bar.findChildren<QLabel*>();
        const auto mark = std::ranges::find(labels, QString("Not saved"), &QLabel::text);
        // Fatal, because the lines below read through what was found.
        ASSERT_NE(mark, labels.end()) << how;
        const QRect place((*mark)->mapTo(&bar, QPoint()), (*mark)->size());
        EXPECT_TRUE((*mark)->isVisible()) << how;
        EXPECT_GE((*mark)->width(), (*mark)->fontMetrics().horizontalAdvance((*mark)->text())) << how;
        EXPECT_TRUE(bar.rect().contains(place)) << how;
    };
    for (const int width : {800, 576, 360}) {
        window.showNormal();
        window.resize(width, 405);
        window.activateWindow();
        settle();
        expect_mark(std::to_string(width) + " pixels wide");
        choose("Edit", "Select All");
        // Queued before the command is chosen, so that the mark is checked beside the long hint.
        // Escape then ends the waiting, and the next width can be tried.
        person.then([&] { expect_mark(std::to_string(width) + " pixels wide, with a long message"); })
            .type(Qt::Key_Escape);
        choose("Edit", "Select Area");
    }
}

TEST_F(FittingTheScreen, TheHelpOpensWithinTheScreen) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    type(Qt::Key_F1);
    settle();
    QWidget* const help = help_window();
    ASSERT_NE(help, nullptr);
    const QRect screen = help->screen()->availableGeometry();
    // Compares the window with its frame and title bar against the part of the screen that panels
    // leave free. The parts of the message give the place and size when it does not fit.
    EXPECT_TRUE(screen.contains(help->frameGeometry()))
        << "help at " << help->frameGeometry().x() << "," << help->frameGeometry().y() << " sized "
        << help->frameGeometry().width() << "x" << help->frameGeometry().height();
    // The help is a window of its own and is closed here, so that it does not stay open past the
    // test.
    help->close();
}

}  // namespace
}  // namespace qv::test
