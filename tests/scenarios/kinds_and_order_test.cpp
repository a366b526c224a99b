/*
 * Drives the designer through its menus, dialogs and surface, then checks what the status line,
 * the dialogs and the saved screensets say about control kinds, tab order, groups and the help.
 * The Editing tests mostly write a small screenset, start on it, click a control and choose a menu
 * item; the ChangingKinds tests place or draw their objects in a fresh window. Reordering goes
 * through a DialogDriver on the Control Order dialog, whose list shows a group of several controls
 * between bracket rows. Saving comes before reading a file back, since saved() and open() work on
 * the file and not on the surface.
 */
#include <set>
#include <sstream>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include "amending.h"
#include "desktop/help/help_pages.h"
#include "editing.h"
#include "interfaces/painter/data/status_line.h"
#include "runtime/whole_files.h"

namespace qv::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Menu texts carry a '&' before their access letter, so names are compared with the '&' taken out
// and the letters are read from the raw texts.
TEST_F(Editing, EachKindToChangeToHasALetterOfItsOwn) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    click("OK");
    EXPECT_THAT(items_of("Edit"), testing::Contains("Change To"));
    const auto bar = main_window().menuBar()->actions();
    const auto edit = std::ranges::find_if(bar, [](const QAction* a) { return a->text().remove('&') == "Edit"; });
    ASSERT_NE(edit, bar.end());
    const auto items = (*edit)->menu()->actions();
    const auto change =
        std::ranges::find_if(items, [](const QAction* a) { return a->text().remove('&') == "Change To"; });
    // Both halves are needed before the loop below: the item must exist, and it must own a submenu
    // to walk through.
    ASSERT_TRUE(change != items.end() && (*change)->menu());

    // Letters are kept in lower case, because an access key ignores case: 'C' and 'c' would clash.
    // A second insert of the same letter returns false, and that fails the test.
    std::set<QChar> letters;
    Names kinds;
    for (const QAction* const kind : (*change)->menu()->actions()) {
        const QString text = kind->text();
        const qsizetype mark = text.indexOf('&');
        // A '&' at the very end would leave no letter to read, so text[mark + 1] is reached only
        // when a character follows the mark. For "&Radio button" the mark is 0 and the letter is
        // 'r'.
        ASSERT_TRUE(mark >= 0 && mark + 1 < text.size()) << text.toStdString();
        EXPECT_TRUE(letters.insert(text[mark + 1].toLower()).second) << text.toStdString();
        kinds.push_back(QString(text).remove('&').toStdString());
    }
    // The picked object is a push button, and its own kind is not among those offered. The order
    // in the menu is left open.
    EXPECT_THAT(kinds, testing::UnorderedElementsAre("Radio button", "Check box"));
}

/// Each of a selection's members keeps its kind, so the selection offers none to change to.
TEST_F(Editing, ASelectionNamesItsKindAndOffersNoOtherKind) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL", "HELP"}}});
    start({"a"});
    click("OK");
    choose("Edit", "Select All");
    EXPECT_THAT(status(), HasSubstr("Selection"));
    EXPECT_THAT(items_of("Change To"), IsEmpty());
}

TEST_F(Editing, AButtonBecomesACheckBoxWithItsNameAndPlace) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    // The bounds are taken before the change, as the reopened screenset is measured against them.
    const QRect place = bounds_of("OK");
    click("OK");
    choose("Edit", "Check box");
    EXPECT_THAT(status(), AllOf(HasSubstr("OK"), HasSubstr("Check box")));
    save_as("changed");
    // Reopening drops the state on the surface, so the place and kind checked next come from the
    // file.
    open("changed.gs");
    EXPECT_EQ(bounds_of("OK"), place);
    click("OK");
    EXPECT_THAT(status(), HasSubstr("Check box"));
    EXPECT_THAT(saved("changed.gs").controls_of("ORDERS"), ElementsAre("OK", "CANCEL"));

    // The click names the screen itself instead of one of its buttons, so the kinds now offered
    // are those of a screen.
    click("ORDERS", {300, 200});
    choose("Edit", "Dialog box");
    EXPECT_THAT(status(), AllOf(HasSubstr("ORDERS"), HasSubstr("Dialog box")));
    EXPECT_THAT(saved("changed.gs").controls_of("ORDERS"), ElementsAre("OK", "CANCEL"));
}

// B and D each start a group here. B's group holds B and C and gets brackets; D's holds only D, so
// D is listed as a plain row, like A.
TEST_F(Editing, AControlMovedInFrontOfAGroupsLeaderLeadsIt) {
    write_screenset(directory / "a.gs",
                    {{.name = "ORDERS", .buttons = {"A", "B", "C", "D"}, .group_starts = {"B", "D"}}});
    start({"a"});
    click("D");
    choose("Screenset", "Control Order");
    DialogDriver order(*this);
    const Names grouped{"A(Push button) A",   "[ Group",        "  B(Push button) B",
                        "  C(Push button) C", "] End of group", "D(Push button) D"};
    EXPECT_EQ(order.items("Tab order"), grouped);
    // The dialog opens on the row of the control that was picked on the surface.
    EXPECT_EQ(order.value("Tab order"), "D(Push button) D");

    // A group moves as a whole, past its neighbour.
    order.set("Tab order", "[ Group").press("Move Down");
    EXPECT_THAT(order.items("Tab order"), ElementsAre("A(Push button) A", "D(Push button) D", "[ Group",
                                                      "  B(Push button) B", "  C(Push button) C", "] End of group"));
    EXPECT_EQ(order.value("Tab order"), "[ Group");
    order.press("Move Up");
    // Move Up undoes Move Down exactly, and without picking the row again, because the moved group
    // stays picked.
    EXPECT_EQ(order.items("Tab order"), grouped);

    order.set("Tab order", "D(Push button)");
    // Each press crosses one row: first the closing bracket, which takes D into the group behind
    // C, then C, then B. D now stands first inside the brackets and leads the group.
    order.press("Move Up").press("Move Up").press("Move Up");
    EXPECT_THAT(order.items("Tab order"), ElementsAre("A(Push button) A", "[ Group", "  D(Push button) D",
                                                      "  B(Push button) B", "  C(Push button) C", "] End of group"));
    EXPECT_THAT(status(), HasSubstr("D"));
    order.press("Close");
    save_as("moved");
    EXPECT_THAT(saved("moved.gs").controls_of("ORDERS"), ElementsAre("A", "D", "B", "C"));

    // The flat list of controls in the file cannot show where a group begins, so the dialog is
    // opened again on the saved screenset.
    open("moved.gs");
    click("A");
    choose("Screenset", "Control Order");
    // Row 0 is A and row 1 the opening bracket, so row 2 is the group's leader. Its two leading
    // spaces mark it as a member.
    EXPECT_EQ(order.items("Tab order")[2], "  D(Push button) D");
    order.press("Close");
}

// The Control Order dialog stays usable while the help is open, and its picked row must survive
// the trip.
TEST_F(Editing, TheControlOrdersHelpOpensItsPageAndKeepsTheList) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    click("CANCEL");
    choose("Screenset", "Control Order");
    DialogDriver order(*this);
    order.press("Help");
    settle();
    QWidget* const help = help_window();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help_page(), "The order of the controls");

    EXPECT_EQ(order.value("Tab order"), "CANCEL(Push button) CANCEL");
    help->close();
    order.press("Close");
}

TEST_F(Editing, TheHelpsSubjectsTakeTheKeyboardAndTypingATitleFindsItsPage) {
    start();
    choose("Help", "Subjects");
    QWidget* const help = help_window();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help_page(), "Quovant help");
    QWidget* const keyboard = QApplication::focusWidget();
    ASSERT_NE(keyboard, nullptr);
    // The focus has to be on the list of subjects already, since the keys below go to whichever
    // widget holds it.
    EXPECT_EQ(keyboard, help->findChild<QListWidget*>());
    // A Qt item view gathers quickly typed characters into one prefix and moves to the first item
    // that matches, so "Fie" lands on "Fields and lists" with no Enter.
    QTest::keyClicks(keyboard, "Fie");
    settle();
    EXPECT_EQ(help_page(), "Fields and lists");
    help->close();
}

/// The keys that the help's page of keys names: the words before the colon of each item of its list of keys, with
/// Return and Del written as the keyboard has them.
std::set<std::string> keys_of_page(const std::string& page) {
    std::set<std::string> keys;
    const std::size_t list = page.find("<h3>Keys</h3>");
    // A page without the heading yields an empty set, which then differs from the keys bound in
    // the menus.
    if (list == std::string::npos) return keys;
    for (std::size_t item = page.find("<li>", list); item != std::string::npos; item = page.find("<li>", item + 1)) {
        // The 4 is the length of "<li>": an item found at 10 has its text from 14 on.
        const std::size_t start = item + 4;
        const std::size_t colon = page.find(": ", start);
        if (colon == std::string::npos) break;
        std::istringstream named(page.substr(start, colon - start));
        // An item such as "<li>Ctrl+C, Ctrl+Insert: copies" gives two keys. The comma ends each
        // one, and std::ws drops the blank after it, so that " Ctrl+Insert" is not stored with a
        // space in front.
        for (std::string key; std::getline(named >> std::ws, key, ',');) keys.insert(key);
    }
    return keys;
}

// The page and the menus are compared as sets, so a new shortcut needs a line on the page, and a
// dropped shortcut needs its line removed.
TEST_F(Editing, TheHelpsPageOfKeysNamesEveryKeyOfTheMenusAndNoOther) {
    start();
    const auto pages = desktop::read_help_pages(runtime);
    const auto keys = std::ranges::find(pages, std::string("Keyboard and mouse"), &desktop::HelpPage::title);
    ASSERT_NE(keys, pages.end());
    const auto page = read_file(runtime.files, runtime.file_names.locate(keys->file_name).value_or(""));
    ASSERT_TRUE(page);

    std::set<std::string> bound;
    // A hidden command, of a tool that this version lacks, takes no key.
    for (const QAction* const action : main_window().findChildren<QAction*>()) {
        if (!action->isVisible()) continue;
        // An action can have several shortcuts, and each of them has to be on the page, not just
        // the first that the menu shows.
        for (const QKeySequence& key : action->shortcuts()) {
            // Portable text is spelled the same on each platform and in each language, so the page
            // can be matched word for word.
            QString written = key.toString(QKeySequence::PortableText);
            // This works inside combinations too: "Shift+Return" becomes "Shift+Enter". The line
            // below changes only a lone "Del", so "Ctrl+Del" keeps its short form and the page
            // must write it that way.
            written.replace("Return", "Enter");
            if (written == "Del") written = "Delete";
            bound.insert(written.toStdString());
        }
    }
    EXPECT_EQ(keys_of_page(std::string(as_text(*page))), bound) << testing::PrintToString(bound);
}

// Two groups stand side by side, so one step must carry the first past four rows, both brackets
// included, and never leave it nested in the other.
TEST_F(Editing, AGroupStepsPastAWholeGroupAndNotIntoIt) {
    write_screenset(directory / "a.gs",
                    {{.name = "ORDERS", .buttons = {"A", "B", "C", "D", "E"}, .group_starts = {"B", "D"}}});
    start({"a"});
    click("A");
    choose("Screenset", "Control Order");
    DialogDriver order(*this);
    const Names first_two{"[ Group", "  B(Push button) B", "  C(Push button) C", "] End of group"};
    const Names last_two{"[ Group", "  D(Push button) D", "  E(Push button) E", "] End of group"};
    // Joins blocks of rows into one expected list, so each check reads as an order of whole
    // groups.
    const auto in_order = [](std::initializer_list<Names> parts) {
        Names all;
        for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const Names a{"A(Push button) A"};
    ASSERT_EQ(order.items("Tab order"), in_order({a, first_two, last_two}));

    // Both groups have a row "[ Group"; the checks that follow rely on this picking the upper one.
    order.set("Tab order", "[ Group").press("Move Down");
    EXPECT_EQ(order.items("Tab order"), in_order({a, last_two, first_two}));
    order.press("Move Down");
    // The group is already last, so a further step down changes nothing.
    EXPECT_EQ(order.items("Tab order"), in_order({a, last_two, first_two}));
    order.press("Move Up");
    EXPECT_EQ(order.items("Tab order"), in_order({a, first_two, last_two}));
    order.press("Close");
    save_as("moved");
    // The one step up has undone the one step down, so the file holds the starting order.
    EXPECT_THAT(saved("moved.gs").controls_of("ORDERS"), ElementsAre("A", "B", "C", "D", "E"));
}

TEST_F(Editing, AGroupMovesWholeByItsClosingBracketToo) {
    write_screenset(directory / "a.gs",
                    {{.name = "ORDERS", .buttons = {"A", "B", "C", "D"}, .group_starts = {"B", "D"}}});
    start({"a"});
    click("A");
    choose("Screenset", "Control Order");
    DialogDriver order(*this);
    const Names a{"A(Push button) A"};
    const Names first{"[ Group", "  B(Push button) B", "  C(Push button) C", "] End of group"};
    const Names d{"D(Push button) D"};
    const auto in_order = [](std::initializer_list<Names> parts) {
        Names all;
        for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    ASSERT_EQ(order.items("Tab order"), in_order({a, first, d}));

    order.set("Tab order", "] End of group").press("Move Down");
    EXPECT_EQ(order.items("Tab order"), in_order({a, d, first}));
    order.set("Tab order", "] End of group").press("Move Up");
    EXPECT_EQ(order.items("Tab order"), in_order({a, first, d}));
    // From A, group, D, one more step up takes the group past A to the front. The file then reads
    // B, C, A, D.
    order.set("Tab order", "] End of group").press("Move Up");
    EXPECT_EQ(order.items("Tab order"), in_order({first, a, d}));
    order.press("Close");
    save_as("moved");
    EXPECT_THAT(saved("moved.gs").controls_of("ORDERS"), ElementsAre("B", "C", "A", "D"));
}

TEST_F(Editing, ABitmapCannotJoinAGroup) {
    write_screenset(directory / "a.gs",
                    {{.name = "ORDERS", .buttons = {"A", "B", "C"}, .group_starts = {"B"}, .bitmaps = {"LOGO"}}});
    start({"a"});
    click("A");
    choose("Screenset", "Control Order");
    DialogDriver order(*this);
    // Kept whole, to prove after the refusals that no row has moved.
    const Names listed = order.items("Tab order");
    ASSERT_THAT(listed, ElementsAre("A(Push button) A", "[ Group", "  B(Push button) B", "  C(Push button) C",
                                    "] End of group", testing::StartsWith("LOGO(Bitmap)")));

    // A refused step leaves the bitmap picked, for the next one.
    order.set("Tab order", "LOGO(Bitmap)");
    // The row is picked once, before the loop. The second press can bring up the same message only
    // if the first refusal left the bitmap picked.
    for (int attempt = 0; attempt < 2; ++attempt) {
        order.press("Move Up");
        EXPECT_THAT(answer(QMessageBox::Ok),
                    AllOf(HasSubstr("A bitmap cannot belong to a group"),
                          HasSubstr("pick the group's [ or ] and press Move Up or Move Down")));
    }
    // Any step up would have put the bitmap inside the closing bracket, so a refusal must leave
    // the list exactly as it was.
    EXPECT_EQ(order.items("Tab order"), listed);

    // The way that the message gives: the group moves past the bitmap instead.
    order.set("Tab order", "] End of group");
    order.press("Move Down");
    EXPECT_THAT(order.items("Tab order"),
                ElementsAre("A(Push button) A", testing::StartsWith("LOGO(Bitmap)"), "[ Group", "  B(Push button) B",
                            "  C(Push button) C", "] End of group"));
    order.press("Close");
    save_as("kept");
    EXPECT_THAT(saved("kept.gs").controls_of("ORDERS"), ElementsAre("A", "LOGO", "B", "C"));
}

TEST_F(Editing, MovingDownPastTheLastControlPutsItLast) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"A", "B", "C"}}});
    start({"a"});
    click("B");
    choose("Screenset", "Control Order");
    DialogDriver order(*this);
    order.press("Move Down");
    EXPECT_THAT(order.items("Tab order"), ElementsAre("A(Push button) A", "C(Push button) C", "B(Push button) B"));
    EXPECT_EQ(order.value("Tab order"), "B(Push button) B");
    // B is last by now, so this press leaves the order at A, C, B, as the saved file shows.
    order.press("Move Down");
    save_as("moved");
    EXPECT_THAT(saved("moved.gs").controls_of("ORDERS"), ElementsAre("A", "C", "B"));

    // The list follows what happens on the surface.
    click("A");
    // The dialog is still open while the surface is clicked, and its picked row moves along.
    EXPECT_EQ(order.value("Tab order"), "A(Push button) A");
    choose("Edit", "Delete");
    // Deleting asks first; the row leaves the list once the question is answered.
    answer(QMessageBox::Ok);
    EXPECT_THAT(order.items("Tab order"), ElementsAre("C(Push button) C", "B(Push button) B"));
    order.press("Close");
}

class ChangingKinds : public Amending {};

/// The screen names the chosen kind; a name that the object's kinds do not hold changes nothing.
TEST_F(ChangingKinds, AKindThatIsNotOfferedChangesNothing) {
    // Wraps the program that runs the screens, so that the test can alter what the user's choice
    // looks like to the caller. The real program is called through the desktop's table, since the
    // name in runtime.programs now leads to this wrapper.
    runtime.programs.add("QVGRUN", [this](Arguments arguments) {
        const CallOutcome outcome = desktop.programs().call("QVGRUN", arguments);
        // The second argument is viewed as a PntDataBlock only when it has at least that many
        // bytes; other calls pass through untouched.
        if (arguments.size() == 3 && arguments[1].size() >= sizeof(PntDataBlock)) {
            // A reference into the caller's own block: assigning to it changes the answer that the
            // caller reads after the return.
            Text<22>& chosen = (*view_as<PntDataBlock>(arguments[1]))[pnt::kind_label];
            if (chosen.str().starts_with("Check box")) chosen = "Wheel";
        }
        return outcome;
    });
    start_with_window();
    place("Push Button");
    // Placing may bring up the properties dialog, which has to be closed before the menus are
    // used.
    if (dialog_is_up()) dialog.ok();
    save_as("kept");
    const std::string before = status();
    ASSERT_THAT(before, HasSubstr("Push button"));
    choose("Edit", "Check box");
    EXPECT_EQ(status(), before);
    EXPECT_EQ(properties().title(), "Push Button Properties");
    dialog.cancel();
}

/// How much of a button's label its style leaves room for, in pixels.
int room_for_label(const QAbstractButton& button) {
    QStyleOptionButton option;
    // Fills in the state, the rectangle and the font of the widget, but not its text, which is why
    // the label is set separately.
    option.initFrom(&button);
    option.text = button.text();
    const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(&button)      ? QStyle::SE_CheckBoxContents
                                        : qobject_cast<const QRadioButton*>(&button) ? QStyle::SE_RadioButtonContents
                                                                                     : QStyle::SE_PushButtonContents;
    const int room = button.style()->subElementRect(contents, &option, &button).width();
    // The '&' is taken out because it is not drawn. With contents 80 wide and a label of 72 the
    // result is 8; a negative result means that the label is cut off.
    return room - button.fontMetrics().horizontalAdvance(QString(button.text()).remove('&'));
}

/// A button keeps its box when it changes kind, unless the new kind would then cut its label off.
TEST_F(ChangingKinds, AButtonThatChangesKindShowsItsWholeLabel) {
    start_with_window();
    // Two buttons are tried, one sized to its label and one narrowed by hand. The second is drawn
    // lower down, at 120 instead of 60, to keep clear of the first.
    for (const bool fitted : {true, false}) {
        SCOPED_TRACE(fitted ? "sized to its label" : "of the size drawn");
        draw("Push Button", "WINDOW1", {40, fitted ? 60 : 120});
        if (!dialog_is_up()) choose("Edit", "Properties");
        dialog.set("Label", "Third label").set("Size it to fit its label", fitted ? "yes" : "no").ok();
        const std::string name = fitted ? "BUTTON1" : "BUTTON2";
        if (!fitted) {
            // Narrowed by its right handle, so that the label still just fits the push button.
            const QRect box = bounds_of(name);
            const QPoint handle = at(handle_of("WINDOW1"), box.right(), box.center().y());
            person.drag(handle, handle - QPoint(16, 0));
            settle();
            // Shows that the drag caught the handle: a box 100 wide must now be 84. Otherwise the
            // checks below would run on a button with room to spare.
            ASSERT_EQ(bounds_of(name).width(), box.width() - 16);
        }
        // The round ends at the push button again, so the way back is checked as well as the way
        // out.
        for (const std::string kind : {"Check box", "Radio button", "Push button"}) {
            choose("Edit", kind);
            // The widget is looked up again after each change, as the one for the earlier kind may
            // be gone. The cast to a reference throws if the object is not a button.
            const auto& button = dynamic_cast<const QAbstractButton&>(widget(handle_of(name)));
            EXPECT_GE(room_for_label(button), 0) << kind;
        }
    }
}

TEST_F(ChangingKinds, AnEntryFieldBecomesAMultiLineFieldWithATextField) {
    start_with_window();
    place("Entry Field");
    properties().set("Master field", "AMOUNT").ok();
    choose("Edit", "Multi-line field");
    EXPECT_THAT(status(), HasSubstr("Multi-line field"));
    // The check goes to the library's database, because the change of kind has to reach the master
    // field as well as the object on the surface.
    const auto amount = FieldClient(library.database()).find("AMOUNT");
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->record.type, FieldType::alphanumeric);

    choose("Edit", "Entry field");
    // Going back to an entry field does not bring back another type: the field stays alphanumeric,
    // with an X picture.
    EXPECT_THAT(properties().value("Picture"), HasSubstr("X("));
    dialog.cancel();
}

/// Of the kinds with a typed field, only an entry field and a list box can become a selection box.
TEST_F(ChangingKinds, AMultiLineFieldCanBecomeOnlyAnEntryField) {
    start_with_window();
    place("Multi-line Field", {160, 90});
    properties().set("Master field", "REMARKS").ok();
    // The match is exact, so a further kind in this menu fails the test.
    EXPECT_THAT(items_of("Change To"), ElementsAre("Entry field"));
    choose("Edit", "Entry field");
    EXPECT_THAT(status(), HasSubstr("Entry field"));
    EXPECT_EQ(properties().title(), "Entry Field Properties");
    // The object keeps its tie to the master field through the change of kind.
    EXPECT_EQ(dialog.value("Master field"), "REMARKS");
    dialog.cancel();
}

}  // namespace
}  // namespace qv::test
