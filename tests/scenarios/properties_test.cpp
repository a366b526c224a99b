/*
 * Works the property dialogs as a user would and checks what they refuse, keep and hand on. Most
 * tests start the painter, place or draw an object, open its dialog with properties(), set fields
 * by their labels and confirm. A refused or declined confirmation leaves the dialog open, and many
 * steps rely on that by going on with the same dialog. Values are read back from a newly opened
 * dialog, often after saving and opening. Configuration is set before the painter starts, and some
 * tests put their own function in front of a run-time program to see what it is given.
 */
#include "properties.h"

#include <fstream>

#include <QAccessible>
#include <QApplication>

#include "interfaces/painter/control_block.h"
#include "interfaces/painter/data_block.h"
#include "platform/gui_client.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;

/// The box is shown as the dialog has it now, before it is confirmed, over the dialog.
TEST_F(Properties, AMessageBoxThatIsTriedOutBelongsToItsDialog) {
    start_with_window();
    std::vector<GuiHandle> owners;
    std::uint32_t style = 0;
    // Notes the message box calls and passes all calls on under the other name; calling "LATTIS2"
    // from here would come back to this function.
    runtime.programs.add("LATTIS2", [&](Arguments arguments) {
        const auto block = load_padded<Lat2ParmBlock>(arguments.front());
        // The second argument is read as a message box record only for this function, as other
        // functions can bring something else there.
        if (block.function == Lat2Function::message_box) {
            owners.push_back(block.handle_2.value());
            style = load_padded<Lat2MessageBoxRecord>(arguments[1]).style;
        }
        return runtime.programs.call("E-GO-WINDOWS-NT", arguments);
    });
    choose("Create", "Message Box");
    dialog.set("Title", "Trial").set("Message", "Sure?").set("Icon", "Warning");
    dialog.set("Buttons", "Yes, No, Cancel").set("Default button", "Second").press("Try It");
    EXPECT_EQ(answer(QMessageBox::Yes), "Sure?");
    // Yes, No, Cancel (5), the warning (0x20), the second button first (0x100), and movable as every box (0x4000).
    EXPECT_EQ(style, 0x4125U);
    // Guards the front() below and shows that the box was put up just once.
    ASSERT_THAT(owners, testing::SizeIs(1));
    // The handle is that of the dialog: a title given through it is the dialog's.
    GuiClient client(runtime.programs);
    EXPECT_EQ(client.windows.set_title(owners.front(), "Owner"), Lat2Status::ok);
    EXPECT_EQ(dialog.title(), "Owner");
    dialog.cancel();
}

TEST_F(Properties, ANameIsCheckedAndTakenOnlyWithTheRest) {
    start_with_window();
    place("Entry Field");
    // "window1" clashes with WINDOW1 although the case differs; an empty name and one with a space
    // inside have messages of their own.
    const std::pair<std::string, std::string> names[] = {
        {"window1", message(49, {"WINDOW1"})}, {"", message(48)}, {"a b", message(46, {"a b"})}};
    for (const auto& [name, said] : names) {
        properties().set("Name", name);
        EXPECT_EQ(refusal(), said);
    }
    // The leading space is dropped and the letters become capitals, so the entry field is found as
    // AMT afterwards.
    dialog.set("Name", " amt").ok();
    save_and_reopen();
    click("AMT");

    // The new name is valid but the empty picture is not. The refusal must hold back both, so the
    // status line and a new dialog still say AMT.
    properties().set("Name", "OTHER").set("Picture", "");
    EXPECT_EQ(refusal(), message(52));
    dialog.cancel();
    EXPECT_THAT(status(), HasSubstr("AMT"));
    EXPECT_EQ(properties().value("Name"), "AMT");
    type(Qt::Key_Escape);
    choose("File", "Exit");
    EXPECT_FALSE(running()) << "Cancelling leaves nothing to save";
}

// Wrong values are refused one at a time, and cancelling gets out of the dialog even while it
// holds them.
TEST_F(Properties, RangesAreCheckedAndCancelAlwaysLeaves) {
    start_with_window();
    place("Vertical Scroll Bar");
    EXPECT_THAT(properties().values(),
                IsSupersetOf({Pair("Minimum", "1"), Pair("Maximum", "100"), Pair("Page step", "10"),
                              Pair("Line step", "1"), Pair("Position", "1"), Pair("Slider size", "10")}));
    dialog.set("Slider size", "0");
    // The slider size stays 0 throughout, yet the first two refusals concern the maximum, so that
    // is checked first. With 32767, the largest signed 16-bit number, the maximum passes and the
    // number changes to 64.
    for (const auto& [maximum, number] : {std::pair{"0", 30U}, {"40000", 56U}, {"32767", 64U}}) {
        dialog.set("Maximum", maximum);
        EXPECT_EQ(refusal(), message(number));
    }
    EXPECT_EQ(dialog.cancel().title(), "");

    draw("Multi-line Field", "WINDOW1", {100, 60}, box);
    // One more than 65535, the largest unsigned 16-bit number.
    properties().set("Greatest length", "65536");
    EXPECT_EQ(refusal(), message(47));
    // A multi-line field refuses AMOUNT, the very field that a check box accepts further down.
    dialog.set("Master field", "AMOUNT").set("Greatest length", "5");
    EXPECT_EQ(refusal(), message(45, {"AMOUNT"}));
    // The button replaces the 5 typed before with the length of REMARKS, which is 300.
    EXPECT_EQ(dialog.set("Master field", "REMARKS").press("Use the Field's").value("Greatest length"), "300");
    dialog.cancel();

    click("WINDOW1", {300, 220});
    properties().set("Scroll over the painted area", "yes").set("Width", "0").ok();
    EXPECT_THAT(dialog.problem(), testing::StartsWith("The width must be"));
}

/// A window that keeps a second size shows that size in its dialog, takes a new one up to its painted size, and keeps
/// what was confirmed.
TEST_F(Properties, AWindowsSecondSizeIsShownAndChangedWithinItsPaintedSize) {
    start_with_window();
    const int painted_width = std::stoi(properties().value("Width"));
    const int painted_height = std::stoi(dialog.value("Height"));
    // Leaves the dialog open on purpose: keep() sets fields without opening it, so a call of this
    // one, or of properties(), has to come before each keep().
    const auto shown = [this] {
        click("WINDOW1", {300, 220});
        properties();
        return dialog.value("Width") + " x " + dialog.value("Height");
    };
    const auto keep = [this](int width, int height) {
        dialog.set("Keep a second size", "yes").set("Width", std::to_string(width));
        dialog.set("Height", std::to_string(height)).ok();
    };

    keep(painted_width / 2, painted_height / 2);
    ASSERT_FALSE(dialog_is_up()) << dialog.problem();
    save_and_reopen();
    EXPECT_EQ(shown(), std::to_string(painted_width / 2) + " x " + std::to_string(painted_height / 2));

    // Larger than the size kept so far, and within the painted one.
    keep(painted_width * 3 / 4, painted_height * 3 / 4);
    ASSERT_FALSE(dialog_is_up()) << dialog.problem();
    choose("File", "Save");
    choose("File", "New");
    open("x.gs");
    EXPECT_EQ(shown(), std::to_string(painted_width * 3 / 4) + " x " + std::to_string(painted_height * 3 / 4));

    // The width is one too large and the height exactly at its limit; the message names both
    // limits.
    keep(painted_width + 1, painted_height);
    EXPECT_EQ(dialog.problem(), message(18, {std::to_string(painted_width), std::to_string(painted_height)}));
    dialog.cancel();
}

/// The window dialog of the painter's screenset finds the kept size as four digits each, width and then height, at
/// offsets 4000 and 4004 of the data block.
TEST_F(Properties, AWindowsKeptSizeReachesItsDialogWhereTheDataBlockHoldsIt) {
    std::string handed_over;
    // The sizes are tested before the blocks are looked into, since other calls can bring fewer or
    // shorter arguments. The digits are copied before the call is passed on, so they are what the
    // dialog receives. The call goes on through the desktop's own programs and so does not return
    // here.
    runtime.programs.add("QVGRUN", [&](Arguments arguments) {
        if (arguments.size() == 3 && arguments[1].size() >= sizeof(PntDataBlock) &&
            view_as<PntControlBlock>(arguments[0])->procedure_name.str() == "AMEND-WINDOW") {
            handed_over.assign(reinterpret_cast<const char*>(arguments[1].data()) + 4000, 8);
        }
        return desktop.programs().call("QVGRUN", arguments);
    });
    start_with_window();
    properties().set("Keep a second size", "yes").set("Width", "321").set("Height", "123").ok();
    ASSERT_FALSE(dialog_is_up()) << dialog.problem();
    // The dialog must be opened a second time: the first opening came before the change, and only
    // this one hands over the new size. 321 by 123 then arrives as "0321" and "0123".
    EXPECT_EQ(properties().value("Width"), "321");
    EXPECT_EQ(handed_over, "03210123");
    dialog.cancel();
}

/// Reading the object for its dialog can take a while in a large screenset; the dialog itself takes input at once.
TEST_F(Properties, ADialogOpensUnderTheBusyPointerAndIsWorkedWithTheArrow) {
    // The replacement program holds this text too, so it lives as long as that program stays
    // registered.
    const auto last_read = std::make_shared<std::string>();
    runtime.programs.add(
        "fem", entry([this, last_read](FemParmBlock& block, Bytes second, Bytes third, Bytes fourth) {
            if (block.function == FemFunction::window_get || block.function == FemFunction::entry_field_get) {
                // A widget without a cursor of its own reports the one it inherits, so the
                // attribute shows whether the main window itself was given the waiting pointer.
                const bool busy =
                    main_window().testAttribute(Qt::WA_SetCursor) && main_window().cursor().shape() == Qt::WaitCursor;
                *last_read = busy ? "busy" : "not busy";
            }
            library.form_editor()->call(block, second, third, fourth);
        }),
        library.form_editor().canceller());
    start_with_window();
    place("Entry Field");
    for (const std::string object : {"ENTRY1", "WINDOW1"}) {
        // The entry field is still current after being placed; the window has to be picked by a
        // click on its empty part.
        if (object == "WINDOW1") click("WINDOW1", {300, 220});
        // Clearing the text keeps the answer of the round before from counting. If the object were
        // not read at all, the text would stay empty and the check would fail.
        last_read->clear();
        properties();
        EXPECT_EQ(*last_read, "busy") << object;
        EXPECT_NE(main_window().cursor().shape(), Qt::WaitCursor) << object;
        dialog.cancel();
    }
}

// Measures from the top of one field to the bottom of another far from it, before and after a
// width of 0 brings up a problem. If the message pushed the fields apart, the two distances would
// differ.
TEST_F(Properties, AProblemShownInTheDialogTakesNoRoomFromTheFields) {
    start_with_window();
    properties();
    const auto spread = [this] { return dialog.place("Horizontal scroll bar").bottom() - dialog.place("Name").top(); };
    const int usual = spread();
    dialog.set("Keep a second size", "yes").set("Width", "0").ok();
    ASSERT_THAT(dialog.problem(), HasSubstr("width"));
    EXPECT_EQ(spread(), usual);
}

TEST_F(Properties, AListBoxShowsItsColumnsAfterEveryConfirmation) {
    start_with_window();
    place("List Box", box);
    // A missing first line counts as an empty one, so the comparison fails with a readable text.
    const auto line = [this] { return gui.items.text(handle_of("LIST1"), 0).value_or(""); };
    // Adding a column before a field is chosen is answered by message 32.
    properties().press("A group of the data block").press("Columns...").press("Add");
    EXPECT_EQ(answer(QMessageBox::Ok), message(32));
    dialog.set("Field", "UNIT").set("Gap", "3").press("Add");
    // With the line of UNIT selected, the new column goes in front of it. The list then shows a
    // gap of 2, five places for ITEM, a gap of 3 and four places for UNIT.
    dialog.set("Columns, from left to right", "UNIT").set("Field", "ITEM").set("Gap", "2").press("Add");
    // The first ok() closes the columns, the second the properties.
    dialog.ok().set("Option 1", "yes").ok();
    EXPECT_EQ(line(), "  ^^^^^   ^^^^");

    // Cancelling the columns undoes the deletion, although the properties dialog around them is
    // confirmed.
    properties().press("Columns...").set("Columns, from left to right", "ITEM").press("Delete").cancel().ok();
    EXPECT_EQ(line(), "  ^^^^^   ^^^^");
    save_and_reopen();
    click("LIST1");
    EXPECT_EQ(properties().value("Option 1"), "yes");
    // Once ITEM is deleted, the picture goes to UNIT, the column that is left: its gap of 3 stays
    // and its four places shrink to two, giving "   ^^".
    dialog.press("Columns...")
        .set("Columns, from left to right", "ITEM")
        .press("Delete")
        .set("Picture", "XX")
        .ok()
        .ok();
    EXPECT_EQ(line(), "   ^^");
}

// A numeric picture is refused for UNIT. The text typed stays for correction, and no column is
// added.
TEST_F(Properties, AColumnsPictureMustSuitItsField) {
    start_with_window();
    place("List Box", box);
    properties().press("A group of the data block").press("Columns...");
    dialog.set("Field", "UNIT").set("Picture", "9(4)").press("Add");
    EXPECT_EQ(answer(QMessageBox::Ok), message(50, {"9(4)", "UNIT"}));
    EXPECT_EQ(dialog.value("Picture"), "9(4)");
    EXPECT_EQ(dialog.items("Columns, from left to right").size(), 1U) << "Only the line for a new column";
}

TEST_F(Properties, AWindowKeepsItsSecondNameAndNoneIsTakenForNoName) {
    start();
    draw_window();
    EXPECT_EQ(properties().value("Second name"), "None");
    // Each round sets the name in the dialog that the round before left open, and reopens it to
    // read the result. The word "None" and an empty text both mean that there is no second name.
    for (const auto& [given, shown] : {std::pair{"ORDERS-2", "ORDERS-2"}, {"None", "None"}, {"", "None"}}) {
        SCOPED_TRACE(given);
        dialog.set("Second name", given).ok();
        ASSERT_FALSE(dialog_is_up());
        EXPECT_EQ(properties().value("Second name"), shown);
    }
    dialog.set("Second name", "ORDERS-2").ok();
    save_and_reopen();
    EXPECT_EQ(properties().value("Second name"), "ORDERS-2");
    dialog.cancel();
}

/// A window stored without an icon shows that it has none and keeps none when its dialog is confirmed; one given an
/// icon can be left without one again.
TEST_F(Properties, AWindowWithoutAnIconKeepsHavingNone) {
    // Taken from the message file, so the test follows the wording that the dialog shows.
    const std::string none = runtime.messages.text("forms", 9).value();
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    // This one closes the dialog again, and its click leaves the window current for the next
    // properties().
    const auto shown = [this] {
        click("ORDERS", {200, 150});
        const std::string icon = properties().value("Icon");
        dialog.cancel();
        return icon;
    };
    EXPECT_EQ(shown(), none);
    // The rounds build on each other: each works on the file that the one before saved, so the
    // last takes away the icon given in the second.
    const std::pair<std::string, std::string> steps[] = {{"kept", none}, {"given", "owicon"}, {"taken", none}};
    for (const auto& [file, given] : steps) {
        SCOPED_TRACE(file);
        properties().set("Icon", given).ok();
        ASSERT_FALSE(dialog_is_up()) << dialog.problem();
        save_as(file);
        choose("File", "New");
        open(file + ".gs");
        EXPECT_EQ(shown(), given);
    }
}

/// A screen reader reads a painted window by its title, and a window whose title is taken away by what it is.
TEST_F(Properties, AScreenReaderNamesAWindowByTheTitleItIsGiven) {
    start();
    draw_window();
    // The widget of the handle may lie inside the frame that carries the title, so the search goes
    // up to the nearest titled one. It must come before the loop that empties the title.
    QWidget* framed = &widget(handle_of("WINDOW1"));
    while (framed && framed->windowTitle().isEmpty()) framed = framed->parentWidget();
    ASSERT_NE(framed, nullptr);
    const auto read_name = [&] {
        // Qt can return null here; the empty name then fails the comparison instead of crashing
        // the test.
        QAccessibleInterface* const read = QAccessible::queryAccessibleInterface(framed);
        return read ? read->text(QAccessible::Name).toStdString() : std::string();
    };
    for (const auto& [title, name] : {std::pair{"Orders", "Orders"}, {"", "Window without a title"}}) {
        properties().set("Title", title).ok();
        ASSERT_FALSE(dialog_is_up()) << title;
        EXPECT_EQ(read_name(), name) << title;
    }
    // What holds the painted windows is read as the design surface, not as one more window without a title.
    QStringList holders;
    for (QWidget* holder = framed->parentWidget(); holder; holder = holder->parentWidget()) {
        if (!holder->accessibleName().isEmpty()) holders.push_back(holder->accessibleName());
    }
    EXPECT_TRUE(holders.contains("Design surface")) << holders.join('|').toStdString();
    EXPECT_FALSE(holders.contains("Window without a title")) << holders.join('|').toStdString();
}

// Three windows are set up: A, its child C, and B beside them.
TEST_F(Properties, AWindowCannotBelongToItsOwnChild) {
    start();
    draw_window({20, 20, 200, 150});
    properties().set("Name", "A").ok();
    draw_window({20, 220, 200, 100}, "Child Window");
    EXPECT_EQ(properties().value("Parent"), "A");
    dialog.set("Name", "C").ok();
    draw_window({300, 20, 200, 150});
    properties().set("Name", "B").ok();

    click("A", {100, 60});
    // Neither A nor C is offered, since A below its own child would close a circle. B and the
    // desktop remain.
    EXPECT_THAT(properties().items("Parent"), ElementsAre("DESKTOP", "B"));
    dialog.set("Menu bar", "no").ok();
    // Declining the question leaves the dialog up, so it still has to be cancelled before saving.
    answer(QMessageBox::No);
    dialog.cancel();
    save_as("x");
    EXPECT_EQ(saved("x.gs").first_window, "A");

    draw_window({300, 220, 200, 100}, "Dialog Box");
    // A dialog box for which the application waits cannot have the desktop as its parent; message
    // 15 refuses the pair.
    properties().set("Parent", "DESKTOP").press("The application waits").ok();
    EXPECT_EQ(dialog.problem(), message(15));
}

TEST_F(Properties, ADialogBoxKeepsFollowingTheCurrentWindowThroughSavingAndOpening) {
    struct Case {
        std::string file;
        std::string modality;
        std::string parent;
    };
    // $WINDOW stands for whichever window is current. Waiting is paired with $WINDOW alone,
    // because the desktop is refused for it, as the test above shows.
    const Case cases[] = {{"free", "Other windows can be used", "$WINDOW"},
                          {"alone", "Other windows can be used", "DESKTOP"},
                          {"waiting", "The application waits", "$WINDOW"}};
    start();
    for (const Case& wanted : cases) {
        draw_window({20, 20, 200, 150}, "Dialog Box");
        properties().press(wanted.modality).set("Parent", wanted.parent).ok();
        ASSERT_EQ(dialog.title(), "") << wanted.file << ": " << dialog.problem();
        save_as(wanted.file);
        choose("File", "New");
        open(wanted.file + ".gs");
        EXPECT_EQ(properties().value("Parent"), wanted.parent) << wanted.file;
        dialog.cancel();
        // Clears the surface, so that the next dialog box is again the only window and
        // properties() needs no click to find it.
        choose("File", "New");
    }
}

TEST_F(Properties, ANewObjectsDialogShowsWhatItsKindStartsWith) {
    struct Case {
        std::string item;
        QPoint place;
        std::string property;
        std::string value;
    };
    // Fields take the configured picture; a message box made while a window is current belongs to it.
    const Case cases[] = {{"Entry Field", {40, 40}, "Picture", "S9(5)"},
                          {"Selection Box", {40, 100}, "Picture", "S9(5)"},
                          {"Message Box", {}, "Parent", "WINDOW1"}};
    configure("DEFAULT PICTURE STRING", "S9(5)");
    start_with_window();
    for (const Case& wanted : cases) {
        // A message box is not drawn on the window, so its place stays unused.
        if (wanted.item == "Message Box") {
            choose("Create", wanted.item);
        } else {
            draw(wanted.item, "WINDOW1", wanted.place, box);
        }
        EXPECT_EQ(properties().value(wanted.property), wanted.value) << wanted.item;
        dialog.cancel();
    }
}

TEST_F(Properties, CancellingANewObjectsDialogRemovesIt) {
    start_with_window();
    place("Notebook", box);
    // From here on a new object opens its dialog by itself, which is why cancel() follows each
    // creation without properties(). The notebook was placed earlier and so is not affected.
    choose("Options", "Auto Properties");
    choose("Create", "Notebook Page");
    dialog.cancel();
    EXPECT_THAT(properties().press("Pages...").items("Pages"), IsEmpty());
    // Closes the list of pages first, then the properties of the notebook.
    dialog.cancel().cancel();
    draw("Push Button", "WINDOW1", {250, 60});
    dialog.cancel();
    choose("Create", "Bitmap");
    dialog.cancel();
    save_as("x");
    // The page, the push button and the bitmap are gone; only the notebook made before the option
    // was switched on is stored.
    EXPECT_THAT(saved("x.gs").controls_of("WINDOW1"), ElementsAre("NOTEBOOK1"));
}

TEST_F(Properties, APortabilityWarningCanKeepTheDialogOpen) {
    configure("ISSUE PORTABILITY WARNINGS", "YES");
    start_with_window();
    place("Entry Field");
    properties().set("Alignment", "Right").ok();
    // No returns to the dialog with the setting still in it; confirming again asks again, and Yes
    // then keeps "Right".
    EXPECT_THAT(answer(QMessageBox::No), HasSubstr("alignment"));
    dialog.ok();
    answer(QMessageBox::Yes);
    EXPECT_EQ(properties().value("Alignment"), "Right");
}

/// A window warns of the first of its settings that not every run-time has: the double-byte status line, a menu bar
/// in a window kept inside another, a title bar without a border, scrolling by itself, and a place in the task list.
TEST_F(Properties, AWindowWarnsOfTheFirstUnportableSetting) {
    configure("ISSUE PORTABILITY WARNINGS", "YES");
    start_with_window();
    draw_window({460, 20, 300, 200});
    // All five settings are made at once, so that the order of the warnings can be seen.
    properties().set("Status line for double-byte input", "yes").set("Parent", "WINDOW1");
    dialog.set("Keep it inside its parent", "yes").set("Menu bar", "yes").set("In the task list", "yes");
    dialog.set("Scroll over the painted area", "yes").set("Sizing border", "no").set("Thin border", "no");
    // The entries stand in the order in which the warnings are expected. Each round confirms,
    // declines the warning and undoes the setting behind it, which uncovers the next one.
    const std::pair<std::string, unsigned> steps[] = {{"Status line for double-byte input", 17},
                                                      {"Keep it inside its parent", 2},
                                                      {"Thin border", 6},
                                                      {"Scroll over the painted area", 11},
                                                      {"In the task list", 16}};
    for (const auto& [undone, number] : steps) {
        dialog.ok();
        EXPECT_THAT(answer(QMessageBox::No), HasSubstr(runtime.messages.text("GENERIC", number).value())) << undone;
        // Here the lack of a border causes the warning, so it is undone by switching the thin
        // border on; the others are switched off.
        dialog.set(undone, undone == "Thin border" ? "yes" : "no");
    }
    // With all five undone, the dialog closes without a question.
    dialog.ok();
    EXPECT_EQ(dialog.title(), "") << dialog.problem();

    draw_window({20, 340, 300, 150}, "Dialog Box");
    properties().set("Status line for double-byte input", "yes").ok();
    EXPECT_THAT(answer(QMessageBox::No), HasSubstr(runtime.messages.text("GENERIC", 17).value()));
    dialog.cancel();
}

/// Of several settings that not every run-time has, a list box warns of one: the row height before the option, the
/// option before the horizontal scroll bar, and that before the extended selection.
TEST_F(Properties, AListBoxWarnsOfOneUnportableSettingAtATime) {
    configure("ISSUE PORTABILITY WARNINGS", "YES");
    start_with_window();
    place("List Box", box);
    properties().set("Selection", "Extended").set("Horizontal scroll bar", "no").set("Option 1", "yes");
    dialog.set("Any height", "yes");
    const std::pair<std::string, unsigned> steps[] = {
        {"Any height", 21}, {"Option 1", 20}, {"Horizontal scroll bar", 19}, {"Selection", 12}};
    for (const auto& [undone, number] : steps) {
        dialog.ok();
        EXPECT_THAT(answer(QMessageBox::No), HasSubstr(runtime.messages.text("GENERIC", number).value())) << undone;
        // The scroll bar warns when it is missing and so is undone with "yes"; the selection goes
        // back to a single item, and the other two are switched off.
        dialog.set(undone, undone == "Selection" ? "One item" : undone == "Horizontal scroll bar" ? "yes" : "no");
    }
    dialog.ok();
    EXPECT_EQ(dialog.title(), "") << dialog.problem();
}

TEST_F(Properties, ACheckBoxTakesOnlyANumericField) {
    start_with_window();
    place("Check Box");
    properties().set("Master field", "REMARKS");
    EXPECT_EQ(refusal(), message(45, {"REMARKS"}));
    // The refused field stays in the dialog to be corrected.
    EXPECT_EQ(dialog.value("Master field"), "REMARKS");
    dialog.set("Master field", "AMOUNT").ok();
    EXPECT_EQ(dialog.title(), "") << dialog.problem();
}

TEST_F(Properties, AUserControlNeedsItsFieldAndItsProgram) {
    start_with_window();
    place("User Control", box);
    // Placing a user control brings up its dialog at once, so properties() is not called. The
    // missing field is reported before the missing program.
    EXPECT_EQ(refusal(), message(73));
    dialog.set("Master field", "WIDGET");
    EXPECT_EQ(refusal(), message(74));
}

/// The program is named by its base name, from any of the kinds of file that a program can be.
TEST_F(Properties, AUserControlsProgramCanBeBrowsedFor) {
    // The temporary stream is closed at the end of this statement, so the file is there before the
    // chooser opens. Its content does not matter, only its name.
    std::ofstream(directory / "drawer.gnt") << "program";
    start_with_window();
    place("User Control", box);
    dialog.press("Browse...");
    choose_file(directory / "drawer.gnt");
    EXPECT_EQ(dialog.value("Program"), "drawer");

    // A name that the chooser reports as new is no program.
    std::optional<FileChooserBlock> asked;
    // Takes the place of the chooser and copies the request before writing its answer, so that the
    // checks below see what the dialog asked for.
    runtime.programs.add("qvvxdir", entry([&asked](FileChooserBlock& chooser) {
                             asked = chooser;
                             chooser.name = "/elsewhere/painter.cbl";
                             chooser.result = ChooserResult::new_resource_chosen;
                         }));
    dialog.press("Browse...");
    EXPECT_EQ(dialog.value("Program"), "drawer");
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->mode, ChooserMode::resource);
    EXPECT_EQ(asked->name.str(), "*.*");
    // Six endings of three letters and a "*" make 19 characters; 11 spaces fill the field up to
    // 30.
    EXPECT_EQ(std::string(as_text(bytes_of(asked->extensions))), "calcblintgntlbrdll*" + std::string(11, ' '));
    EXPECT_EQ(asked->title_length, 0);
    EXPECT_EQ(asked->used_before, 1U);

    runtime.programs.add("qvvxdir", entry([](FileChooserBlock& chooser) {
                             // The name comes in quotes because it holds a space. Quotes,
                             // directory and ending are dropped, and the space within the name
                             // stays.
                             chooser.name = "\"/elsewhere/my painter.cbl\"";
                             chooser.result = ChooserResult::resource_chosen;
                         }));
    dialog.press("Browse...");
    EXPECT_EQ(dialog.value("Program"), "my painter");
    // With both the field and the program given, the two refusals of the test above no longer
    // apply.
    dialog.set("Master field", "WIDGET").ok();
    EXPECT_EQ(dialog.title(), "") << dialog.problem();
}

}  // namespace
}  // namespace qv::test
