/*
 * Drives the running painter through the properties dialog of an entry field, and once of a user
 * control, and checks what the dialog refuses, what it takes and what then reaches the database or
 * the saved file. A test opens a window, places a control, calls properties() to bring the dialog
 * up, and then works on the shared `dialog`, which stays the same one until it is confirmed or
 * cancelled. Two helpers go round the painter: set_display_bits() changes a saved screenset on
 * disk, and stored_format() reads a field's size and format back from one.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "database/client/control_client.h"
#include "database/client/screenset_client.h"
#include "database/client/window_client.h"
#include "interfaces/stored_items.h"
#include "interfaces/variable_data.h"
#include "properties.h"
#include "store/store_client.h"
#include "support/test_screenset.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Pair;

TEST_F(Properties, AnEntryFieldTakesThePictureOfItsFieldAndRefusesWhatDoesNotFit) {
    start_with_window();
    place("Entry Field");
    properties().press("Choose...");
    EXPECT_THAT(dialog.items("Fields that suit this control"),
                ElementsAre("AMOUNT                         S  7.2", testing::EndsWith("X  300"), HasSubstr("ITEM"),
                            HasSubstr("UNIT")));
    // "7.2" is seven digits before the point and two after it, and the list says so.
    EXPECT_THAT(dialog.tool_tip("Fields that suit this control"),
                HasSubstr("digits before the point, then \".\" and its digits after it"));
    dialog.set("Fields that suit this control", "ITEM").ok();
    EXPECT_EQ(dialog.value("Master field"), "ITEM(1)");
    // The subscripts tried are one past 5, zero, no number at all, and 65537. The last is 65536 +
    // 1, so cut to 16 bits it would pass for the valid ITEM(1).
    for (const std::string bad : {"ITEM(6)", "ITEM(0)", "ITEM(x)", "ITEM(65537)"}) {
        dialog.set("Master field", bad);
        EXPECT_EQ(refusal(), message(27, {"5"})) << bad;
    }

    // Typed in lower case and with a subscript, the name still finds its field. The S 7.2 of the
    // list becomes a sign, seven digits, a point and two digits, and the values read back further
    // down show plain AMOUNT.
    dialog.set("Master field", "amount(x)");
    EXPECT_EQ(dialog.value("Picture"), "-9(7).9(2)");
    const std::pair<std::string, std::string> pictures[] = {
        {"X(10)", message(50, {"X(10)", "AMOUNT"})}, {"", message(52)}, {"9(", message(456, {"9("})}};
    // A refusal leaves the dialog open with the text as typed and the keyboard in the field at
    // fault, so the next picture can be set without opening it again.
    for (const auto& [picture, said] : pictures) {
        dialog.set("Picture", picture);
        EXPECT_EQ(refusal(), said);
        EXPECT_EQ(dialog.value("Picture"), picture);
        EXPECT_EQ(dialog.focus(), "Picture");
    }
    // The picture ends at the first space: "$$9.99" is kept and " and more" is dropped without a
    // refusal.
    dialog.set("Picture", "$$9.99 and more").ok();
    EXPECT_THAT(properties().values(), IsSupersetOf({Pair("Picture", "$$9.99"), Pair("Master field", "AMOUNT")}));

    // properties() in the check above has opened the dialog again, so these settings go to the
    // field as it was just stored.
    dialog.set("Master field", "").set("Only display a value", "yes").ok();
    EXPECT_EQ(dialog.problem(), message(9));
}

/// A refused picture is told with the rule that it breaks, and with the symbol that breaks it.
TEST_F(Properties, ARefusedPictureSaysWhichRuleItBreaks) {
    start_with_window();
    place("Entry Field");
    properties();
    const std::pair<std::string, std::string> cases[] = {
        {"9(5)V9V9", "9(5)V9V9: a picture has one V or one decimal point."},
        {"99E", "99E: E is not a symbol of a picture."},
        {"9S9", "9S9: S stands once, at the start."},
        {"S(2)9", "S(2)9: S takes no count in parentheses."},
        {"+9-", "+9-: a picture has either + or -, not both."},
        {"Z*", "Z*: a picture has either Z or *, not both."},
        {"XN", "XN: N and G mix neither with each other nor with X or A."},
        {"9C", "9C: C stands only in CR, and D only in DB."},
        {"X9Z", "X9Z: Z cannot stand after what comes before it."},
        {"B", "B: a picture needs a symbol that holds a character, such as 9, X, A or Z."},
        {"9(19)", "9(19): a number has at most 18 digits."},
        {"X(0)", "X(0): a count in parentheses is at least 1."},
    };
    // All pictures go through the one dialog opened above. Each message must quote the picture it
    // refuses, so a message left over from the case before would not pass.
    for (const auto& [picture, rule] : cases) {
        dialog.set("Picture", picture);
        EXPECT_THAT(refusal(), HasSubstr(rule)) << picture;
        EXPECT_EQ(dialog.value("Picture"), picture);
    }
    // No picture was accepted, so the dialog is still up and has to be given up here.
    cancel_dialog();
}

TEST_F(Properties, BothClausesOnAPictureOfLettersNameTheOneThatItCannotTake) {
    start_with_window();
    place("Entry Field");
    properties();
    // Letters may be justified, but never blank when zero.
    dialog.set("Picture", "X(10)").set("Justified right", "yes").set("Blank when zero", "yes");
    // Both clauses are set, yet only the one that X(10) cannot take is named. Clearing that one
    // alone lets the same dialog through, with "Justified right" kept.
    EXPECT_THAT(refusal(), HasSubstr("X(10) does not go with \"Blank when zero\""));
    dialog.set("Blank when zero", "no").ok();
    EXPECT_THAT(properties().values(), IsSupersetOf({Pair("Picture", "X(10)"), Pair("Justified right", "yes")}));
    cancel_dialog();
}

/// The screenset asks for shift characters; the machine need not know double-byte characters for that.
TEST_F(Properties, AScreensetThatAsksForShiftCharactersOffersThemAndAnApplyKeepsThem) {
    start_with_window();
    choose("Screenset", "Properties");
    // This comes before the field is placed: the new field then starts with its own shift option
    // at "yes" though nobody has set it there.
    dialog.set("Shift characters", "SOSICHAR").ok();
    ASSERT_EQ(dialog.title(), "") << dialog.problem();
    place("Entry Field");
    const std::string name = properties().value("Name");
    EXPECT_EQ(dialog.value("Shift-out and shift-in characters"), "yes");
    dialog.set("Picture", "X(10)").ok();
    ASSERT_EQ(dialog.title(), "") << dialog.problem();
    save_and_reopen();
    // The first round confirms what came from the reopened file, the second what the first round
    // stored. An OK that lost the option while writing it back would show only in the second.
    for (int apply = 1; apply <= 2; ++apply) {
        click(name);
        EXPECT_EQ(properties().value("Shift-out and shift-in characters"), "yes") << "apply " << apply;
        dialog.ok();
        ASSERT_EQ(dialog.title(), "") << dialog.problem();
        const ControlRecord stored = ControlClient(library.database()).find_anywhere(name).value_or({});
        EXPECT_EQ(stored.field_option() & 1, 1) << "the shift bit, after apply " << apply;
    }
}

/// What the list offers is what the field takes when its name is typed: an object reference.
TEST_F(Properties, AUserControlsChoiceOfFieldsListsItsObjectReferences) {
    start_with_window();
    place("User Control", {160, 40});
    // Placing a user control brings its dialog up at once, so there is no call of properties()
    // here as there is for an entry field.
    ASSERT_TRUE(dialog_is_up());
    dialog.press("Choose...");
    EXPECT_THAT(dialog.items("Fields that suit this control"), ElementsAre(HasSubstr("WIDGET")));
    dialog.set("Fields that suit this control", "WIDGET").ok();
    EXPECT_EQ(dialog.value("Master field"), "WIDGET");
    dialog.set("Program", "drawer").ok();
    EXPECT_FALSE(dialog_is_up()) << dialog.problem();
}

TEST_F(Properties, AnEntryFieldsDisplayOptionsMustSuitItsPicture) {
    start_with_window();
    place("Entry Field");
    properties();
    // ZZ9.99 is only six characters long and fails for its kind, the other two for their length.
    // X(250)B(6) comes to 250 + 6 = 256 characters, as many as X(256), but is refused with the
    // option off and with a message of its own. X(255), one shorter, passes below.
    const std::tuple<std::string, std::string, unsigned> cases[] = {
        {"ZZ9.99", "yes", 57}, {"X(256)", "yes", 58}, {"X(250)B(6)", "no", 59}};
    for (const auto& [picture, option, number] : cases) {
        dialog.set("Picture", picture).set("Display option 4", option);
        EXPECT_EQ(refusal(), message(number)) << picture;
        EXPECT_EQ(dialog.value("Picture"), picture);
    }
    dialog.set("Picture", "X(255)").set("Display option 4", "yes").ok();
    EXPECT_THAT(properties().values(), IsSupersetOf({Pair("Picture", "X(255)"), Pair("Display option 4", "yes")}));
}

/// Sets bits of an entry field's display byte in a saved screenset, as another program may have written them.
void set_display_bits(const std::string& file, const std::string& name, std::uint8_t bits) {
    // The ASSERT macros need a function that returns void, and a failed one leaves only this
    // function: the calling test runs on, and unless the save was reached, the file is as it was.
    TestScreenset screenset;
    ASSERT_TRUE(screenset.screenset.load(file));
    ASSERT_TRUE(screenset.windows.select(screenset.windows.find("WINDOW1")->handle));
    ControlClient controls(screenset.library.database());
    const auto control = controls.find(name);
    ASSERT_TRUE(control);
    // The display byte lies two layers deep: the control's data holds items, and the items hold
    // the field format. Both are decoded on the way in and encoded in reverse order on the way
    // out, and the file changes only with the save at the end.
    auto data = VariableData::parse(controls.data(control->slot).value_or(ByteBuffer{}));
    ASSERT_TRUE(data);
    auto format = FieldFormat::parse(data->items, false);
    ASSERT_TRUE(format);
    // Bits are added and none is cleared, so options ticked in the dialog before the file was
    // saved survive.
    format->display |= bits;
    data->items = format->encode();
    ASSERT_TRUE(controls.put_data(control->slot, data->encode()));
    ASSERT_TRUE(screenset.screenset.save(file));
}

TEST_F(Properties, AnEntryFieldKeepsItsDisplayOptionsButTheSecondAndThirdAreClearAfterOk) {
    start_with_window();
    place("Entry Field");
    properties();
    for (const char* option : {"Display option 1", "Display option 5"}) dialog.set(option, "yes");
    const std::string name = dialog.value("Name");
    dialog.ok();
    ASSERT_EQ(dialog.title(), "") << dialog.problem();
    // The painter cannot tick the second and third; a screenset file can hold them.
    save_as("x");
    // The painter turns to a new screenset while x.gs is changed on disk, and open() then reads
    // the changed file.
    choose("File", "New");
    // 0x08 is the second display option and 0x10 the third.
    set_display_bits(directory / "x.gs", name, 0x08 | 0x10);
    open("x.gs");
    click(name);
    // Nothing is changed in the dialog: confirming it is enough to clear the two bits.
    properties().ok();
    ASSERT_EQ(dialog.title(), "") << dialog.problem();
    // Saving under another name and reopening makes the checks below read what was stored in the
    // file, not what the dialog last showed.
    save_as("y");
    choose("File", "New");
    open("y.gs");
    click(name);
    EXPECT_THAT(properties().values(),
                IsSupersetOf({Pair("Display option 1", "yes"), Pair("Display option 5", "yes")}));
    EXPECT_EQ(dialog.value("Display option 2"), "no");
    EXPECT_EQ(dialog.value("Display option 3"), "no");
}

TEST_F(Properties, AnEntryFieldShowsItsSecondAndThirdDisplayOptionsAsStoredAndSaysWhyTheyCannotBeTicked) {
    start_with_window();
    place("Entry Field");
    const std::string name = properties().value("Name");
    dialog.ok();
    save_as("x");
    choose("File", "New");
    // Only the bit of the second option is set, so the two boxes must differ, each showing its own
    // bit.
    set_display_bits(directory / "x.gs", name, 0x08);
    open("x.gs");
    click(name);
    properties();
    EXPECT_EQ(dialog.value("Display option 2"), "yes");
    EXPECT_EQ(dialog.value("Display option 3"), "no");
    EXPECT_TRUE(dialog.enabled("Display option 1"));
    // Both are disabled, whether their bit is set or not; the first option above shows that the
    // rest of the dialog is not.
    for (const char* kept : {"Display option 2", "Display option 3"}) {
        EXPECT_FALSE(dialog.enabled(kept)) << kept;
        EXPECT_THAT(dialog.tool_tip(kept), HasSubstr("the painter cannot set it: OK clears it")) << kept;
    }
    EXPECT_THAT(dialog.tool_tip("Display option 2"), HasSubstr("bit 0x8"));
}

/// A field made from a text form may keep no sample character; confirming its dialog unchanged gives it none.
TEST_F(Properties, ConfirmingAnEntryFieldsPropertiesUnchangedKeepsItsSampleCharacter) {
    start_with_window();
    place("Entry Field");
    const std::string name = properties().value("Name");
    dialog.ok();
    WindowClient windows(library.database());
    ASSERT_TRUE(windows.select(windows.find("WINDOW1")->handle));
    ControlClient controls(library.database());
    auto control = controls.find(name);
    ASSERT_TRUE(control);
    // The empty initialiser makes both characters zero, the value that must still be there after
    // OK. The record is changed in the painter's own database, so no file is saved or opened.
    control->record.sample_character = {};
    ASSERT_TRUE(controls.update(control->slot, control->record, DbName(name)));
    ASSERT_TRUE(windows.store_controls());

    click(name);
    properties().ok();
    EXPECT_EQ(ControlClient(library.database()).find_anywhere(name)->sample_character, (std::array<char, 2>{}));
}

/// The size and descriptor of a signed numeric field, read from the saved screenset.
FieldFormat stored_format(Library& library, const std::string& file, const std::string& window, const std::string& name,
                          std::uint16_t& size) {
    // The function returns a value, so it can use EXPECT but not ASSERT. A control that is not
    // found leaves `size` untouched, and that or unreadable data gives an empty format, which the
    // caller's comparison then reports.
    ScreensetClient screenset(library.database());
    EXPECT_TRUE(screenset.load(file));
    WindowClient windows(library.database());
    EXPECT_TRUE(windows.select(windows.find(window)->handle));
    const auto control = ControlClient(library.database()).find(name);
    if (!control) return {};
    size = control->record.capacity;
    StoreClient store(library.store());
    const auto data = VariableData::parse(store.control_data(control->slot).value_or({}));
    return data ? FieldFormat::parse(data->items, false).value_or(FieldFormat{}) : FieldFormat{};
}

TEST_F(Properties, ASignOfANumericPictureTakesACharacterOfItsOwn) {
    // Set before the start, this is the picture that ENTRY1 keeps untouched, while ENTRY2 gets a
    // shorter one in its dialog.
    configure("DEFAULT PICTURE STRING", "S9(5)");
    start_with_window();
    place("Entry Field");
    draw("Entry Field", "WINDOW1", {40, 120});
    properties().set("Picture", "S9(3)").ok();
    ASSERT_EQ(dialog.title(), "") << dialog.problem();
    save_as("signed");
    choose("File", "Exit");
    ASSERT_FALSE(running());

    // A separate sign adds a character, and its bit 0x20 is in the descriptor's second byte.
    const std::pair<std::string, std::pair<std::uint16_t, std::string>> fields[] = {{"ENTRY1", {6, "\xA4\x31"}},
                                                                                    {"ENTRY2", {4, "\xA2\x31"}}};
    // S9(5) takes five digits and the sign, 6 characters; S9(3) takes three and the sign, 4.
    for (const auto& [name, wanted] : fields) {
        // Zeroed for each field, so that one that is missing cannot pass with the size of the one
        // before.
        std::uint16_t size = 0;
        const FieldFormat format = stored_format(library, directory / "signed.gs", "WINDOW1", name, size);
        EXPECT_EQ(size, wanted.first) << name;
        EXPECT_EQ(format.descriptor, wanted.second) << name;
    }
}

TEST_F(Properties, AFieldDefinedBesideAnOpenDialogCanBeChosenThereAndWhatWasTypedStays) {
    // No field is defined in this screenset yet, which is why "Choose..." is disabled until CUST
    // is added below.
    start();
    draw_window();
    place("Entry Field");
    choose("Screenset", "Data Block");
    QWidget* const editor = shown_window("Data definition");
    ASSERT_NE(editor, nullptr);
    // The editor stays open through the test, so it is moved off the main window, where it could
    // cover the control to be clicked.
    editor->move(main_window().geometry().bottomRight());
    click("ENTRY1");
    properties().set("Name", "CUSTNAME");
    ASSERT_FALSE(dialog.enabled("Choose..."));

    editor->findChild<QLineEdit*>("name")->setText("CUST");
    const QList<QPushButton*> buttons = editor->findChildren<QPushButton*>();
    // The ampersand marks the shortcut letter and is part of the button's text, so the search
    // needs it.
    const auto add = std::ranges::find(buttons, QString("&Add"), &QPushButton::text);
    ASSERT_NE(add, buttons.end());
    (*add)->click();
    settle();
    // Without a name to match, findChild() returns the first line edit that it meets in the
    // dialog. Which one does not matter: the click brings the person back from the editor to the
    // dialog.
    QWidget& picture = *front_dialog()->findChild<QLineEdit*>(QString(), Qt::FindChildrenRecursively);
    person.click(picture.mapToGlobal(picture.rect().center()));
    settle();

    EXPECT_TRUE(dialog.enabled("Choose..."));
    // The name was typed before the field was defined and never confirmed, so refreshing the
    // dialog must not put the stored name back.
    EXPECT_EQ(dialog.value("Name"), "CUSTNAME");
    dialog.cancel();
    editor->close();
    settle();
}

TEST_F(Properties, AMasterFieldsNameTypedInTakesItsPictureAsChoosingItDoes) {
    start_with_window();
    place("Entry Field");
    properties();
    // The line edit itself is needed, not dialog.set(), because the test depends on real key
    // strokes and on where the keyboard focus is.
    const QList<QLineEdit*> lines = front_dialog()->findChildren<QLineEdit*>();
    const auto found = std::ranges::find(lines, QString("Master field"), &QLineEdit::accessibleName);
    ASSERT_NE(found, lines.end());
    QLineEdit* const line = *found;
    person.click(line->mapToGlobal(line->rect().center()));
    QTest::keyClicks(line, "AMOUNT");
    // As with a shortcut for OK: the field still has the keyboard, so it has not said that it changed.
    const QList<QPushButton*> buttons = front_dialog()->findChildren<QPushButton*>();
    // click() on the button does not move the focus as a mouse click can, so the line edit never
    // reports that editing has finished, and OK has to take up the typed name by itself.
    const auto ok = std::ranges::find(buttons, QString("OK"), &QPushButton::text);
    ASSERT_NE(ok, buttons.end());
    (*ok)->click();
    settle();
    // The text after << is evaluated only when the check fails; answer() then fetches the message
    // that kept the dialog open.
    EXPECT_FALSE(dialog_is_up()) << answer(QMessageBox::Ok);
    EXPECT_THAT(properties().values(), IsSupersetOf({Pair("Picture", "-9(7).9(2)"), Pair("Master field", "AMOUNT")}));
    dialog.cancel();
}

}  // namespace
}  // namespace qv::test
