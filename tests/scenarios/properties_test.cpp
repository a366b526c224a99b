#include <fstream>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "amending.h"
#include "database/client/control_client.h"
#include "database/client/screenset_client.h"
#include "database/client/window_client.h"
#include "interfaces/stored_items.h"
#include "interfaces/variable_data.h"
#include "platform/gui_client.h"
#include "runtime/whole_files.h"
#include "store/store_client.h"
#include "support/test_screenset.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;

struct KindCase {
    std::string item;
    QSize size;
    DialogDriver::Values wanted;  ///< For the fields that take not just any value.
};

void PrintTo(const KindCase& kind, std::ostream* out) {
    *out << kind.item;
}

class EveryKind : public Amending, public testing::WithParamInterface<KindCase> {
public:
    void create(const KindCase& kind) {
        if (kind.item == "Dialog Box") {
            start();
            return draw_window({20, 20, 300, 200}, kind.item);
        }
        start_with_window();
        if (kind.item == "Notebook Page") place("Notebook", {200, 150});
        if (kind.item == "Message Box" || kind.item == "Notebook Page") return choose("Create", kind.item);
        if (kind.item == "Bitmap") return place_bitmap();
        if (kind.item == "OLE Object") return insert_object();
        if (kind.item != "Window") place(kind.item, kind.size);
    }

    void place_bitmap() {
        const std::string file = directory / "logo.bmp";
        QImage picture(24, 16, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(QString::fromStdString(file), "BMP");
        choose("Create", "Bitmap");
        dialog.press("Browse...");
        choose_file(file);
        dialog.set("Master field", "REMARKS").ok();
        click("WINDOW1", {40, 60});
    }
};

TEST_P(EveryKind, KeepsEveryFieldThroughSavingAndOpening) {
    const std::string& item = GetParam().item;
    create(GetParam());
    const auto before = properties().values();
    dialog.change_all(GetParam().wanted);
    const auto changed = dialog.values();
    ASSERT_NE(changed, before);
    dialog.ok();
    if (item == "Window") {
        EXPECT_EQ(answer(QMessageBox::Yes), message(20));
    }
    ASSERT_EQ(dialog.title(), "") << dialog.problem();

    // A message box is not on the surface, so it could not be picked again.
    item == "Message Box" ? save_as("x") : save_and_reopen();
    if (item == "Text") {
        click("WINDOW1", {46, 66});
    } else if (item == "Group Box" || item == "Notebook") {
        click(changed.at("Name"), {14, 6});
    } else if (item != "Message Box" && item != "Window" && item != "Dialog Box") {
        click(changed.at("Name"));
    }
    EXPECT_EQ(properties().values(), changed);
}

/// However large the scale, a dialog lies within the free part of the screen, with the buttons that end it in sight.
TEST_P(EveryKind, FitsTheScreenWithItsButtonsInSight) {
    create(GetParam());
    properties();
    QWidget* const shown = front_dialog();
    ASSERT_NE(shown, nullptr);
    expect_within_screen(*shown);
    dialog.cancel();
}

/// A numbered switch, which only the run-time reads, says how the screenset keeps it.
TEST_P(EveryKind, EachRunTimeOptionSaysHowTheScreensetKeepsIt) {
    create(GetParam());
    properties();
    QWidget* const shown = front_dialog();
    ASSERT_NE(shown, nullptr);
    for (const QGroupBox* const group : shown->findChildren<QGroupBox*>()) {
        if (group->title() != "Run-time options") continue;
        for (const QCheckBox* const option : group->findChildren<QCheckBox*>()) {
            if (!option->text().remove('&').contains(QRegularExpression("ption \\d"))) continue;
            EXPECT_THAT(option->toolTip().toStdString(), HasSubstr("The screenset keeps it as"))
                << option->text().toStdString();
        }
    }
    dialog.cancel();
}

const QSize box{160, 90};
const DialogDriver::Values remarks{{"Master field", "REMARKS"}, {"Picture", "X(12)"}, {"Blank when zero", "no"}};

INSTANTIATE_TEST_SUITE_P(
    Properties, EveryKind,
    testing::Values(KindCase{"Window", {}, {{"Width", "400"}, {"Height", "300"}}},
                    KindCase{"Dialog Box", {}, {{"The whole system waits", "yes"}, {"Parent", "$WINDOW"}}},
                    KindCase{"Message Box", {}, {{"Buttons", "Yes, No, Cancel"}, {"Default button", "Third"}}},
                    KindCase{"Push Button"}, KindCase{"Radio Button"},
                    KindCase{"Check Box", {}, {{"Master field", "AMOUNT"}}},
                    KindCase{"Entry Field",
                             {},
                             {{"Master field", "ITEM(3)"},
                              {"Picture", "X(4)"},
                              {"Blank when zero", "no"},
                              {"Measured with", "W"},
                              // An apply clears these two; a test of their own shows it.
                              {"Display option 2", "no"},
                              {"Display option 3", "no"}}},
                    KindCase{"Multi-line Field", box, remarks}, KindCase{"Selection Box", box, remarks},
                    KindCase{"List Box", box, {{"Items at first, one on each line", "One\nTwo"}}},
                    KindCase{"Vertical Scroll Bar"}, KindCase{"Horizontal Scroll Bar"},
                    KindCase{"Bitmap", {}, {{"Available", "logo"}, {"Master field", "ITEM(2)"}}},
                    KindCase{"OLE Object"}, KindCase{"Text"}, KindCase{"Group Box", box},
                    KindCase{"User Control", box, {{"Master field", "WIDGET"}}}, KindCase{"Notebook", box},
                    KindCase{"Notebook Page"}),
    [](const auto& test) {
        std::string name = test.param.item;
        std::erase_if(name, [](char c) { return !is_letter(c); });
        return name;
    });

using Properties = Amending;

TEST_F(Properties, AMessageBoxThatIsTriedOutBelongsToItsDialog) {
    start_with_window();
    std::vector<GuiHandle> owners;
    runtime.programs.add("LATTIS2", [this, &owners](Arguments arguments) {
        const auto block = load_padded<Lat2ParmBlock>(arguments.front());
        if (block.function == Lat2Function::message_box) owners.push_back(block.handle_2.value());
        return runtime.programs.call("E-GO-WINDOWS-NT", arguments);
    });
    choose("Create", "Message Box");
    dialog.set("Title", "Trial").press("Try It");
    EXPECT_EQ(answer(QMessageBox::Ok), "");
    ASSERT_THAT(owners, testing::SizeIs(1));
    // The handle is that of the dialog: a title given through it is the dialog's.
    GuiClient client(runtime.programs);
    EXPECT_EQ(client.windows.set_title(owners.front(), "Owner"), Lat2Status::ok);
    EXPECT_EQ(dialog.title(), "Owner");
    dialog.cancel();
}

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
    for (const std::string bad : {"ITEM(6)", "ITEM(0)", "ITEM(x)", "ITEM(65537)"}) {
        dialog.set("Master field", bad);
        EXPECT_EQ(refusal(), message(27, {"5"})) << bad;
    }

    dialog.set("Master field", "amount(x)");
    EXPECT_EQ(dialog.value("Picture"), "-9(7).9(2)");
    const std::pair<std::string, std::string> pictures[] = {
        {"X(10)", message(50, {"X(10)", "AMOUNT"})}, {"", message(52)}, {"9(", message(456, {"9("})}};
    for (const auto& [picture, said] : pictures) {
        dialog.set("Picture", picture);
        EXPECT_EQ(refusal(), said);
        EXPECT_EQ(dialog.value("Picture"), picture);
        EXPECT_EQ(dialog.focus(), "Picture");
    }
    dialog.set("Picture", "$$9.99 and more").ok();
    EXPECT_THAT(properties().values(), IsSupersetOf({Pair("Picture", "$$9.99"), Pair("Master field", "AMOUNT")}));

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
    for (const auto& [picture, rule] : cases) {
        dialog.set("Picture", picture);
        EXPECT_THAT(refusal(), HasSubstr(rule)) << picture;
        EXPECT_EQ(dialog.value("Picture"), picture);
    }
    cancel_dialog();
}

TEST_F(Properties, AnEntryFieldsDisplayOptionsMustSuitItsPicture) {
    start_with_window();
    place("Entry Field");
    properties();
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
    TestScreenset screenset;
    ASSERT_TRUE(screenset.screenset.load(file));
    ASSERT_TRUE(screenset.windows.select(screenset.windows.find("WINDOW1")->handle));
    ControlClient controls(screenset.library.database());
    const auto control = controls.find(name);
    ASSERT_TRUE(control);
    auto data = VariableData::parse(controls.data(control->slot).value_or(ByteBuffer{}));
    ASSERT_TRUE(data);
    auto format = FieldFormat::parse(data->items, false);
    ASSERT_TRUE(format);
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
    choose("File", "New");
    set_display_bits(directory / "x.gs", name, 0x08 | 0x10);
    open("x.gs");
    click(name);
    properties().ok();
    ASSERT_EQ(dialog.title(), "") << dialog.problem();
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
    set_display_bits(directory / "x.gs", name, 0x08);
    open("x.gs");
    click(name);
    properties();
    EXPECT_EQ(dialog.value("Display option 2"), "yes");
    EXPECT_EQ(dialog.value("Display option 3"), "no");
    EXPECT_TRUE(dialog.enabled("Display option 1"));
    for (const char* kept : {"Display option 2", "Display option 3"}) {
        EXPECT_FALSE(dialog.enabled(kept)) << kept;
        EXPECT_THAT(dialog.tool_tip(kept), HasSubstr("the painter cannot set it: OK clears it")) << kept;
    }
    EXPECT_THAT(dialog.tool_tip("Display option 2"), HasSubstr("bit 0x8"));
}

/// The size and descriptor of a signed numeric field, read from the saved screenset.
FieldFormat stored_format(Library& library, const std::string& file, const std::string& window, const std::string& name,
                          std::uint16_t& size) {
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
    for (const auto& [name, wanted] : fields) {
        std::uint16_t size = 0;
        const FieldFormat format = stored_format(library, directory / "signed.gs", "WINDOW1", name, size);
        EXPECT_EQ(size, wanted.first) << name;
        EXPECT_EQ(format.descriptor, wanted.second) << name;
    }
}

TEST_F(Properties, AFieldDefinedBesideAnOpenDialogCanBeChosenThereAndWhatWasTypedStays) {
    start();
    draw_window();
    place("Entry Field");
    choose("Screenset", "Data Block");
    QWidget* const editor = shown_window("Data definition");
    ASSERT_NE(editor, nullptr);
    editor->move(main_window().geometry().bottomRight());
    click("ENTRY1");
    properties().set("Name", "CUSTNAME");
    ASSERT_FALSE(dialog.enabled("Choose..."));

    editor->findChild<QLineEdit*>("name")->setText("CUST");
    const QList<QPushButton*> buttons = editor->findChildren<QPushButton*>();
    const auto add = std::ranges::find(buttons, QString("&Add"), &QPushButton::text);
    ASSERT_NE(add, buttons.end());
    (*add)->click();
    settle();
    QWidget& picture = *front_dialog()->findChild<QLineEdit*>(QString(), Qt::FindChildrenRecursively);
    person.click(picture.mapToGlobal(picture.rect().center()));
    settle();

    EXPECT_TRUE(dialog.enabled("Choose..."));
    EXPECT_EQ(dialog.value("Name"), "CUSTNAME");
    dialog.cancel();
    editor->close();
    settle();
}

TEST_F(Properties, ANameIsCheckedAndTakenOnlyWithTheRest) {
    start_with_window();
    place("Entry Field");
    const std::pair<std::string, std::string> names[] = {
        {"window1", message(49, {"WINDOW1"})}, {"", message(48)}, {"a b", message(46, {"a b"})}};
    for (const auto& [name, said] : names) {
        properties().set("Name", name);
        EXPECT_EQ(refusal(), said);
    }
    dialog.set("Name", " amt").ok();
    save_and_reopen();
    click("AMT");

    properties().set("Name", "OTHER").set("Picture", "");
    EXPECT_EQ(refusal(), message(52));
    dialog.cancel();
    EXPECT_THAT(status(), HasSubstr("AMT"));
    EXPECT_EQ(properties().value("Name"), "AMT");
    type(Qt::Key_Escape);
    choose("File", "Exit");
    EXPECT_FALSE(running()) << "Cancelling leaves nothing to save";
}

TEST_F(Properties, RangesAreCheckedAndCancelAlwaysLeaves) {
    start_with_window();
    place("Vertical Scroll Bar");
    EXPECT_THAT(properties().values(),
                IsSupersetOf({Pair("Minimum", "1"), Pair("Maximum", "100"), Pair("Page step", "10"),
                              Pair("Line step", "1"), Pair("Position", "1"), Pair("Slider size", "10")}));
    dialog.set("Slider size", "0");
    for (const auto& [maximum, number] : {std::pair{"0", 30U}, {"40000", 56U}, {"32767", 64U}}) {
        dialog.set("Maximum", maximum);
        EXPECT_EQ(refusal(), message(number));
    }
    EXPECT_EQ(dialog.cancel().title(), "");

    draw("Multi-line Field", "WINDOW1", {100, 60}, box);
    properties().set("Greatest length", "65536");
    EXPECT_EQ(refusal(), message(47));
    dialog.set("Master field", "AMOUNT").set("Greatest length", "5");
    EXPECT_EQ(refusal(), message(45, {"AMOUNT"}));
    EXPECT_EQ(dialog.set("Master field", "REMARKS").press("Use the Field's").value("Greatest length"), "300");
    dialog.cancel();

    click("WINDOW1", {300, 220});
    properties().set("Scroll over the painted area", "yes").set("Width", "0").ok();
    EXPECT_THAT(dialog.problem(), testing::StartsWith("The width must be"));
}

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
    const auto line = [this] { return gui.items.text(handle_of("LIST1"), 0).value_or(""); };
    properties().press("A group of the data block").press("Columns...").press("Add");
    EXPECT_EQ(answer(QMessageBox::Ok), message(32));
    dialog.set("Field", "UNIT").set("Gap", "3").press("Add");
    dialog.set("Columns, from left to right", "UNIT").set("Field", "ITEM").set("Gap", "2").press("Add");
    dialog.ok().set("Option 1", "yes").ok();
    EXPECT_EQ(line(), "  ^^^^^   ^^^^");

    properties().press("Columns...").set("Columns, from left to right", "ITEM").press("Delete").cancel().ok();
    EXPECT_EQ(line(), "  ^^^^^   ^^^^");
    save_and_reopen();
    click("LIST1");
    EXPECT_EQ(properties().value("Option 1"), "yes");
    dialog.press("Columns...")
        .set("Columns, from left to right", "ITEM")
        .press("Delete")
        .set("Picture", "XX")
        .ok()
        .ok();
    EXPECT_EQ(line(), "   ^^");
}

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

/// A screen reader reads a painted window by its title, and a window whose title is taken away by what it is.
TEST_F(Properties, AScreenReaderNamesAWindowByTheTitleItIsGiven) {
    start();
    draw_window();
    QWidget* framed = &widget(handle_of("WINDOW1"));
    while (framed && framed->windowTitle().isEmpty()) framed = framed->parentWidget();
    ASSERT_NE(framed, nullptr);
    const auto read_name = [&] {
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
    EXPECT_THAT(properties().items("Parent"), ElementsAre("DESKTOP", "B"));
    dialog.set("Menu bar", "no").ok();
    answer(QMessageBox::No);
    dialog.cancel();
    save_as("x");
    EXPECT_EQ(saved("x.gs").first_window, "A");

    draw_window({300, 220, 200, 100}, "Dialog Box");
    properties().set("Parent", "DESKTOP").press("The application waits").ok();
    EXPECT_EQ(dialog.problem(), message(15));
}

TEST_F(Properties, ADialogBoxKeepsFollowingTheCurrentWindowThroughSavingAndOpening) {
    struct Case {
        std::string file;
        std::string modality;
        std::string parent;
    };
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
        choose("File", "New");
    }
}

TEST_F(Properties, CancellingANewObjectsDialogRemovesIt) {
    start_with_window();
    place("Notebook", box);
    choose("Options", "Auto Properties");
    choose("Create", "Notebook Page");
    dialog.cancel();
    EXPECT_THAT(properties().press("Pages...").items("Pages"), IsEmpty());
    dialog.cancel().cancel();
    draw("Push Button", "WINDOW1", {250, 60});
    dialog.cancel();
    choose("Create", "Bitmap");
    dialog.cancel();
    save_as("x");
    EXPECT_THAT(saved("x.gs").controls_of("WINDOW1"), ElementsAre("NOTEBOOK1"));
}

TEST_F(Properties, APortabilityWarningCanKeepTheDialogOpen) {
    configure("ISSUE PORTABILITY WARNINGS", "YES");
    start_with_window();
    place("Entry Field");
    properties().set("Alignment", "Right").ok();
    EXPECT_THAT(answer(QMessageBox::No), HasSubstr("alignment"));
    dialog.ok();
    answer(QMessageBox::Yes);
    EXPECT_EQ(properties().value("Alignment"), "Right");
}

TEST_F(Properties, ACheckBoxTakesOnlyANumericField) {
    start_with_window();
    place("Check Box");
    properties().set("Master field", "REMARKS");
    EXPECT_EQ(refusal(), message(45, {"REMARKS"}));
    EXPECT_EQ(dialog.value("Master field"), "REMARKS");
    dialog.set("Master field", "AMOUNT").ok();
    EXPECT_EQ(dialog.title(), "") << dialog.problem();
}

TEST_F(Properties, AUserControlNeedsItsFieldAndItsProgram) {
    start_with_window();
    place("User Control", box);
    EXPECT_EQ(refusal(), message(73));
    dialog.set("Master field", "WIDGET");
    EXPECT_EQ(refusal(), message(74));
}

/// The program is named by its base name, from any of the kinds of file that a program can be.
TEST_F(Properties, AUserControlsProgramCanBeBrowsedFor) {
    std::ofstream(directory / "drawer.gnt") << "program";
    start_with_window();
    place("User Control", box);
    dialog.press("Browse...");
    choose_file(directory / "drawer.gnt");
    EXPECT_EQ(dialog.value("Program"), "drawer");

    // A name that the chooser reports as new is no program.
    std::optional<FileChooserBlock> asked;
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
    EXPECT_EQ(std::string(as_text(bytes_of(asked->extensions))), "calcblintgntlbrdll*" + std::string(11, ' '));
    EXPECT_EQ(asked->title_length, 0);
    EXPECT_EQ(asked->used_before, 1U);

    runtime.programs.add("qvvxdir", entry([](FileChooserBlock& chooser) {
                             chooser.name = "\"/elsewhere/my painter.cbl\"";
                             chooser.result = ChooserResult::resource_chosen;
                         }));
    dialog.press("Browse...");
    EXPECT_EQ(dialog.value("Program"), "my painter");
    dialog.set("Master field", "WIDGET").ok();
    EXPECT_EQ(dialog.title(), "") << dialog.problem();
}

TEST_F(Properties, AMasterFieldsNameTypedInTakesItsPictureAsChoosingItDoes) {
    start_with_window();
    place("Entry Field");
    properties();
    const QList<QLineEdit*> lines = front_dialog()->findChildren<QLineEdit*>();
    const auto found = std::ranges::find(lines, QString("Master field"), &QLineEdit::accessibleName);
    ASSERT_NE(found, lines.end());
    QLineEdit* const line = *found;
    person.click(line->mapToGlobal(line->rect().center()));
    QTest::keyClicks(line, "AMOUNT");
    // As with a shortcut for OK: the field still has the keyboard, so it has not said that it changed.
    const QList<QPushButton*> buttons = front_dialog()->findChildren<QPushButton*>();
    const auto ok = std::ranges::find(buttons, QString("OK"), &QPushButton::text);
    ASSERT_NE(ok, buttons.end());
    (*ok)->click();
    settle();
    EXPECT_FALSE(dialog_is_up()) << answer(QMessageBox::Ok);
    EXPECT_THAT(properties().values(), IsSupersetOf({Pair("Picture", "-9(7).9(2)"), Pair("Master field", "AMOUNT")}));
    dialog.cancel();
}

}  // namespace
}  // namespace qv::test
