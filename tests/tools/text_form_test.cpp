/*
 * Checks that a screenset exported as text can be imported into an empty one and come back the
 * same, and that a text with a bad line is refused without a trace. A test usually builds one
 * screenset, exports it, perhaps edits the text, and imports it into a second one with its own
 * store and console. Damage in the store takes another path: the export mends it, says so on the
 * console, and must produce a text that the import accepts and a second export repeats silently.
 * The last fixture follows the use counts of font styles through the same two programs.
 */
#include <functional>

#include <gmock/gmock.h>

#include "../database/built_image.h"
#include "database/client/color_client.h"
#include "database/client/control_client.h"
#include "database/client/field_client.h"
#include "database/client/font_client.h"
#include "database/client/validation_client.h"
#include "interfaces/painter/exchange_blocks.h"
#include "interfaces/painter/tool_block.h"
#include "runtime/whole_files.h"

namespace qv::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Runs the exporter and importer by name, as the painter does.
struct Exchanging : TestScreenset {
    // The blocks are handed over as raw bytes in a fixed order: tool, exchange, object, file name.
    // A failed export is recorded here, so callers look only at the text and at the console, where
    // repairs are told. Each call uses the same out.txt, so keep the returned string to compare
    // two exports.
    std::string export_all() {
        PntToolBlock tool;
        ExportBlock exported;
        ToolObjectBlock object;
        ToolFileName name = directory / "out.txt";
        runtime.programs.call("qvexport", {bytes_of(tool), bytes_of(exported), bytes_of(object), bytes_of(name)});
        EXPECT_EQ(exported.failed, 0);
        return directory.read("out.txt");
    }

    ImportBlock import_file(const std::string& text) {
        directory.write("in.txt", text);
        PntToolBlock tool;
        ImportBlock imported;
        ToolObjectBlock object;
        ToolFileName name = directory / "in.txt";
        runtime.programs.call("qvimport", {bytes_of(tool), bytes_of(imported), bytes_of(object), bytes_of(name)});
        return imported;
    }
};

// The fixture itself is the first screenset. Exchanging is kept apart from testing::Test so that a
// test can also create further screensets as plain local objects.
class TextForm : public testing::Test, protected Exchanging {
protected:
    /// A screenset with every kind of object, dialog and menus.
    void fill() {
        change_header([](DbHeadRecord& record) {
            record.screenset_id = "ORDERS";
            record.first_window = "MAIN";
        });
        ASSERT_TRUE(
            FontClient(library.database()).add({.point_size = 12, .attributes = 0x104, .style_name = "CODE"}, "Mono"));
        const auto red = ColorClient(library.database()).add({.value = 0xFF0000, .attributes = 1}, "RED")->record.index;
        // The order matters from here on: name_handle looks up AMOUNT, and later P1, by name, so
        // each must have been added before a control refers to it.
        const StoreHandle amount = *fields.add({FieldType::signed_numeric, 7, 2}, "AMOUNT");
        DbPvaRecord check;
        check.head.kind = ValidationKind::pattern;
        check.data()[0] = 'Z';
        ASSERT_TRUE(ValidationClient(library.database()).store(amount, check));
        const StoreHandle rows = add_field("ROWS", FieldType::group, 3);
        add_field("CODE", FieldType::alphanumeric, 4, rows);
        add_field("PRICE", FieldType::numeric, 5, rows);
        put_dialog({}, {"AC", "  LEAVE"});

        const StoreHandle main = add_window("MAIN");
        ASSERT_TRUE(windows.put_title(main, "Orders \"today\""));
        ASSERT_TRUE(windows.set_color(main, ColorRole::background, red));
        put_texts(main, {"Customer:", "Caf\xE9"});
        put_menus(main, {{0, "~File", "FILE-MENU"}, {1, "~Save", "SAVE", "Ctrl+S"}, {0, "~Help", "HELP"}});
        // Buttons and controls go into the selected window. MAIN is selected here, and again after
        // INSIDE has been put on the page P1; without that second select the notebook would land
        // on its own page.
        ASSERT_TRUE(windows.select(main));
        const StoreHandle ok = add_button("OK", "~OK");
        add_control("PICK", {ControlKind::radio_button, 4, 30}, {.items = LabelItem{"One"}.encode()});
        add_control("TICK", {.kind = ControlKind::check_box, .font = first_font_style},
                    {.items = LabelItem{"Tick"}.encode()});
        // The edited picture takes 11 characters, the same as the capacity: one for the sign,
        // seven digits, the point and two decimals. AMOUNT was added with 7 and 2 to match.
        add_control("AMT", {.kind = ControlKind::entry_field, .bound_field = name_handle("AMOUNT"), .capacity = 11},
                    {.items = FieldFormat{0, 1, 0, "s9(7)v99", "-9(7).9(2)", ""}.encode()});
        add_list_with_columns("LINES", "ROWS", {"CODE", "PRICE"});
        const ScrollRange range;
        add_control("BAR", {ControlKind::scroll_bar}, {.items = {bytes_of(range).begin(), bytes_of(range).end()}});
        add_control("CHOOSE", {ControlKind::selection_box}, {.blobs = {0, *store.write_blob(0, as_bytes("a\nb"))}});
        add_control("NOTES", {ControlKind::multi_line_entry_field}, {.items = {0, 0}});
        add_control("LOGO", {ControlKind::bitmap}, {.items = LabelItem{"logo"}.encode()});
        add_control("FRAME", {ControlKind::user_control}, {.items = LabelItem{"Frame"}.encode()});
        add_control("DOC", {ControlKind::ole_object}, {.items = LabelItem{"doc.ole"}.encode()});
        put_dialog({DialogLevel::control, main, ok}, {"BUTTON-PICKED", "  ASSIGN 7 AMOUNT", "  FOCUS AMT"});
        put_dialog({DialogLevel::window, main}, {"@SAVE", "  LEAVE"});

        const StoreHandle page = add_window("P1", ObjectClass::notebook_page, main);
        ASSERT_TRUE(windows.select(page));
        add_button("INSIDE");
        ASSERT_TRUE(windows.select(main));
        add_control("BOOK", {.kind = ControlKind::notebook, .capacity = 1},
                    {.items = NotebookItems{.pages = {name_handle("P1")}}.encode()});
        const StoreHandle ask = add_window("ASK", ObjectClass::message_box);
        ASSERT_TRUE(windows.put_text_list(ask, MessageBoxTexts{"Leave", "Leave \"the order\"?"}.encode()));
        add_window("DETAIL", ObjectClass::dialog_box, main);
    }
};

TEST_F(TextForm, AScreensetComesBackAsItWas) {
    fill();
    // Bytes of the data block that no field names.
    ASSERT_TRUE(FieldClient(library.database()).add_data(as_bytes(std::string_view("\x01\x00\x07"))));
    const std::string first = export_all();
    EXPECT_THAT(console.lines, IsEmpty());
    // The text can only show what the exporter writes, so equal texts alone would not reveal
    // something that it leaves out. Building both screensets and comparing the full dumps catches
    // that too.
    const BuiltImage before(*this);
    ASSERT_EQ(before.failure.code, DbError::none);

    Exchanging other;
    const ImportBlock imported = other.import_file(first);
    EXPECT_EQ(imported.failed, 0) << testing::PrintToString(other.console.lines);
    EXPECT_EQ(imported.changed, 1);
    EXPECT_EQ(other.export_all(), first);
    const BuiltImage after(other);
    EXPECT_EQ(after.failure.code, DbError::none);
    // Both screensets are new, so even the header's counters and stamps agree.
    EXPECT_EQ(after.dump(0, after.bytes.size()), before.dump(0, before.bytes.size()));
}

/// So that a text form reads in a review, a field's format stands as its picture, not as bytes.
TEST_F(TextForm, AFieldsFormatIsWrittenAsItsPicture) {
    fill();
    const std::string text = export_all();
    // Cuts out the rest of the line from name=AMT up to its line end. The check that items= is
    // absent must see this line alone, since controls of other kinds may write their data that
    // way.
    const std::string amount =
        text.substr(text.find("name=AMT"), text.find('\n', text.find("name=AMT")) - text.find("name=AMT"));
    EXPECT_THAT(amount,
                AllOf(HasSubstr("picture=-9(7).9(2) picture-class=1 descriptor=s9(7)v99"), Not(HasSubstr("items="))));
    const std::string column =
        text.substr(text.find("kind=column"), text.find('\n', text.find("kind=column")) - text.find("kind=column"));
    EXPECT_THAT(column, AllOf(HasSubstr("picture="), Not(HasSubstr("items="))));
}

TEST_F(TextForm, AMessageBoxAsThePainterStoresItIsExported) {
    // The painter gives a message box no data of its own, and one with neither title nor message has no texts.
    FsiObjectBlock record;
    record.set_object_class(ObjectClass::message_box);
    ASSERT_TRUE(windows.add(record, "ASK"));
    EXPECT_THAT(export_all(), HasSubstr("ASK"));
}

/// The number of the line that holds the words.
std::size_t line_of(const std::string& text, std::string_view words) {
    const std::size_t at = text.find(words);
    return at == std::string::npos ? 0
                                   : 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
}

TEST_F(TextForm, ABadLineIsReportedAndChangesNothing) {
    fill();
    const std::string good = export_all();
    const struct {
        std::string replace;
        // Several replacements lie just past a limit. A size of 17 with 2 decimals makes 19
        // digits, one more than the 18 allowed. With 250 letters O the title still ends in a blank
        // and "today" in quotation marks, eight more characters, so its value has 258. A decimals
        // of 40 passes the range of 0 to 255 and is refused by the data definition, while 256
        // already fails the range.
        std::string by;
        // The line where the fault is reported, which need not be the line that was changed:
        // renumbering the colour or the font spoils a later line that still uses the old number.
        std::string line;
        std::string reason;
    } cases[] = {
        {"field AMOUNT type=signed-numeric", "field AMOUNT type=decimal", "line 8", "is not a type"},
        {"capacity=11", "capacity=70000", "line 29", "not between"},
        {"label=~OK", "label=\"~OK", "line 23", "closing quotation mark"},
        {"parent=MAIN blobs=1\ncontrol", "parent=MAIN number=2\ncontrol", "line 42", "needs blobs=1 on its line"},
        {"control kind=bitmap name=LOGO", "control kind=bitmap name=OK", "line 38", "used twice"},
        {"dialog \"    FOCUS AMT\"", "dialog \"    FOCUS NOWHERE\"", "line 26", "refused"},
        {"window MAIN class=window", "window MAIN class=window colour=3", "line 15", "colour"},
        {"parent=MAIN blobs=1\ncontrol", "parent=AMOUNT blobs=1\ncontrol", "line 42", "not among the windows"},
        {"flags=4", "flags=0", "line 18", "action bar"},
        // What the data definition refuses, in its words; references to what is not defined.
        {"decimals=2", "decimals=40", "line 8", "the field AMOUNT has more than 9 decimal places"},
        {"type=signed-numeric size=7", "type=signed-numeric size=17", "line 8", "AMOUNT has more than 18 digits"},
        {"field CODE type=alphanumeric size=4", "field CODE type=alphanumeric size=0", "line 11", "CODE has no size"},
        {"first-window=MAIN", "first-window=NOWHERE", "line 2", "the first window NOWHERE is not among the windows"},
        {"color index=1", "color index=2", "line 15", "background=1 names a colour that no color line above"},
        {"font index=3", "font index=4", "line TICK", "font=3 names a font style that no font line above"},
        // The bounds of texts and numbers, each on a line of its own kind.
        {"currency=$", "currency=\"\"", "line 2", "currency must be one character"},
        {"file=qverror.err", "file=\"\"", "line 3", "1 to 255 characters"},
        {"style=CODE", "style=" + std::string(17, 'S'), "line 6", "style or face of the font is too long"},
        {"decimals=2", "decimals=256", "line 8", "not between 0 and 255"},
        {"repeats=3", "repeats=0", "line 10", "not between 1 and 65535"},
        {"title=\"Orders", "title=\"" + std::string(250, 'O'), "line 15", "at most 255 characters"},
        {"font=0 text-number=0 value=Customer:", "font=256 text-number=0 value=Customer:", "line 16",
         "not between 0 and 255"},
        {"value=Customer:", "value=" + std::string(256, 'C'), "line 16", "at most 255 characters"},
        {"name=SAVE", "name=" + std::string(31, 'S'), "line 19", "1 to 30 characters"},
        // A message where none belongs is refused for that before its length is weighed.
        {"window MAIN class=window", "window MAIN class=window message=" + std::string(256, 'M'), "line 15",
         "only a message box has a message"},
        {"message-title=Leave", "message-title=" + std::string(256, 'L'), "line 44", "at most 255 characters each"},
    };
    for (const auto& c : cases) {
        Exchanging other;
        const std::string before = other.export_all();
        std::string text = good;
        // Only the first occurrence is replaced, so the words must be long enough to hit the
        // intended line; "parent=MAIN blobs=1" therefore includes the start of the next line. The
        // assertion stops a case whose words have left the export, as replace would throw on npos.
        ASSERT_NE(text.find(c.replace), std::string::npos) << c.replace;
        text.replace(text.find(c.replace), c.replace.size(), c.by);
        EXPECT_EQ(other.import_file(text).failed, 1);
        // "line TICK" is no number but a request to look the line up in the altered text, by the
        // control's name.
        const std::string line = c.line == "line TICK" ? "line " + std::to_string(line_of(text, "name=TICK")) : c.line;
        EXPECT_THAT(testing::PrintToString(other.console.lines),
                    testing::AllOf(HasSubstr("in.txt, " + line), HasSubstr(c.reason)))
            << c.by;
        // The target has just refused the text, so its export must equal the one taken before the
        // import. This would show a field or window left behind from the lines above the bad one.
        EXPECT_EQ(other.export_all(), before) << c.by;
    }
}

TEST_F(TextForm, AFaultNamesTheValueAsTheLineHasIt) {
    // Blanks at the end of a quoted value are part of it, and a NUL byte ends what the message can show.
    const struct {
        std::string line;
        std::string said;
    } cases[] = {
        {"field \"AB  \" type=numeric size=1\nfield \"AB  \" type=numeric size=1", "the name AB   is used twice."},
        {"field A type=\"numeric  \" size=1", "\"numeric  \" is not a type;"},
        {"field A type=numeric size=1 in=\"NONE \"", "the group NONE  is not defined above."},
        {"field A type=\"nu\\x00meric\" size=1", "in.txt, line 2: \"nu. Nothing"},
    };
    for (const auto& c : cases) {
        Exchanging other;
        EXPECT_EQ(other.import_file("quovant-screenset 1\n" + c.line + "\n").failed, 1);
        // One fault gives exactly one console line, even where the text of a case has two lines.
        ASSERT_EQ(other.console.lines.size(), 1U) << c.line;
        EXPECT_THAT(other.console.lines.front(), HasSubstr(c.said)) << c.line;
    }
}

/// A dialog line that the screenset refuses is told in the words of the dialog editor, not as a number. SHOW takes
/// a window or a control, and a message box is neither.
TEST_F(TextForm, ARefusedDialogLineIsToldInWords) {
    fill();
    std::string text = export_all();
    // The export indents statements by four blanks, although fill passed this one with two. The
    // search must use the exported form, with the quotation marks around it.
    const std::string statement = "dialog \"    FOCUS AMT\"";
    ASSERT_NE(text.find(statement), std::string::npos);
    text.replace(text.find(statement), statement.size(), "dialog \"    SHOW ASK\"");
    Exchanging other;
    EXPECT_EQ(other.import_file(text).failed, 1);
    EXPECT_THAT(testing::PrintToString(other.console.lines),
                testing::AllOf(HasSubstr("line 26"), HasSubstr("refused"), HasSubstr("cannot take ASK in this place"),
                               testing::Not(HasSubstr("error 1006"))));
}

TEST_F(TextForm, ADamagedScreensetIsExportedSoThatTheImportTakesItBack) {
    // What a damaged file can hold once it loads: header values out of range, names that the dialog refers to but
    // could not name, and a window whose texts no longer parse.
    const StoreHandle main = add_window("MAIN");
    ASSERT_TRUE(windows.select(main));
    const StoreHandle ok = add_button("OK");
    add_button("OXK");  // Already has the name that the damaged one would be given first.
    put_dialog({DialogLevel::control, main, ok}, {"BUTTON-PICKED", "  FOCUS OK"});
    put_dialog({DialogLevel::window, main}, {"WINDOW-CLOSED", "  DISABLE OK", "  SHOW MAIN"});
    put_texts(add_window("SIDE"), {"Side"});
    // The names are spoilt only after the dialogs are stored, because put_dialog takes the names
    // as text. The export puts an X for the byte that a name cannot have: MA, 0x7F, IN becomes
    // MAXIN. The button would become OXK in the same way, but another button has that name, so it
    // gets OXK-2, and the dialog lines must follow.
    ASSERT_EQ(store.rename(name_handle("OK"), "O\xFFK"), FsiStatus::ok);
    ASSERT_EQ(store.rename(name_handle("MAIN"), "MA\x7FIN"), FsiStatus::ok);
    ASSERT_TRUE(windows.put_text_list(windows.find("SIDE")->handle, as_bytes(std::string_view("\x05\x00\x09"))));
    change_header([](DbHeadRecord& record) {
        record.default_font = 300;
        record.shift_handling = ShiftHandling{7};
        record.texts_written = 9;
    });

    const std::string text = export_all();
    const std::string said = testing::PrintToString(console.lines);
    EXPECT_THAT(said, testing::AllOf(HasSubstr("default-font was 300"), HasSubstr("shift was 7"),
                                     HasSubstr("texts-written was 9"), HasSubstr("written as OXK-2"),
                                     HasSubstr("written as MAXIN"), HasSubstr("texts of SIDE")));
    // The repaired name has to appear both where the object is defined and where a dialog refers
    // to it; otherwise the import would refuse the reference.
    EXPECT_THAT(text, testing::AllOf(HasSubstr("default-font=0 shift=0 texts-written=0"), HasSubstr("FOCUS OXK-2"),
                                     HasSubstr("DISABLE OXK-2"), HasSubstr("SHOW MAXIN"), HasSubstr("window MAXIN"),
                                     HasSubstr("name=OXK-2")));

    Exchanging other;
    const ImportBlock imported = other.import_file(text);
    EXPECT_EQ(imported.failed, 0) << testing::PrintToString(other.console.lines);
    EXPECT_TRUE(other.windows.find("MAXIN"));
    // A sound screenset is exported as it is, and nothing is said.
    other.console.lines.clear();
    // The console is cleared first, so that what is checked is the second export alone. Its text
    // must equal the mended one: a repair that needed another repair would show up here.
    EXPECT_EQ(other.export_all(), text);
    EXPECT_THAT(other.console.lines, IsEmpty());
}

TEST_F(TextForm, MenuItemsAreExportedWithTheNamesThatTheirDialogKnows) {
    const StoreHandle main = add_window("MAIN");
    // These names get records of their own, and the dialog refers to them. The put_items call
    // below changes the items only, so the records still tell OPEN and SAVE apart from the damaged
    // names.
    put_menus(main, {{0, "~File", "FILE-MENU"}, {1, "~Open", "OPEN"}, {1, "~Save", "SAVE"}, {1, "~Print", "PRINT"}});
    put_dialog({DialogLevel::window, main}, {"@OPEN", "  DISABLE-ITEM MAIN OPEN", "  ENABLE-ITEM MAIN SAVE"});
    // The menus as a damaged file can hold them beside their name records: one item's name lost a letter, another
    // took an earlier item's, and two more repeat each other with no record to explain them.
    ASSERT_TRUE(menus.put_items(main, std::vector<MenuItem>{{0, "~File", "FILE-MENU"},
                                                            {1, "~Open", "OPXN"},
                                                            {1, "~Save", "FILE-MENU"},
                                                            {1, "~Print", "PRINT"},
                                                            {1, "~Mail", "MAIL"},
                                                            {1, "~Fax", "MAIL"}}));

    const std::string text = export_all();
    const std::string said = testing::PrintToString(console.lines);
    EXPECT_THAT(said, testing::AllOf(HasSubstr("MAIN is named OPXN in its menus, which its dialog does not know; it is "
                                               "written as OPEN"),
                                     HasSubstr("named FILE-MENU in its menus, which its dialog does not know; it is "
                                               "written as SAVE"),
                                     HasSubstr("written as MAIL-2")));
    // PRINT agrees with its record and must not be reported, although the items around it are
    // mended.
    EXPECT_THAT(said, testing::Not(HasSubstr("written as PRINT")));
    EXPECT_THAT(text, testing::AllOf(HasSubstr("text=~Open name=OPEN\n"), HasSubstr("text=~Save name=SAVE\n"),
                                     HasSubstr("text=~Print name=PRINT\n"), HasSubstr("text=~Mail name=MAIL\n"),
                                     HasSubstr("text=~Fax name=MAIL-2\n"), HasSubstr("DISABLE-ITEM MAIN OPEN")));

    Exchanging other;
    const ImportBlock imported = other.import_file(text);
    ASSERT_EQ(imported.failed, 0) << testing::PrintToString(other.console.lines);
    const StoreHandle window = other.windows.find("MAIN")->handle;
    // All six names must be found in the new window, including MAIL-2, which existed in no record
    // before the export made it up.
    for (const char* name : {"FILE-MENU", "OPEN", "SAVE", "PRINT", "MAIL", "MAIL-2"}) {
        EXPECT_TRUE(other.menus.find_name(window, DbName(name))) << name;
    }
    other.console.lines.clear();
    EXPECT_EQ(other.export_all(), text);
    EXPECT_THAT(other.console.lines, IsEmpty());
}

TEST_F(TextForm, DamageThatTheImportWouldStillRefuseIsMendedAndListed) {
    // One kind of damage: make builds a screenset and spoils it, said holds pieces of the messages
    // expected on the console, and written holds pieces of the expected text. The pieces are
    // searched for separately, so their order does not matter.
    struct Damage {
        const char* what;
        std::function<void(Exchanging&)> make;
        std::vector<std::string> said;
        std::vector<std::string> written;
    };
    // Gives back the window's handle so that a case can go on to spoil its menus. Since it returns
    // a value, gtest's ASSERT macros cannot be used in it; the cases themselves return void and do
    // use them.
    const auto menus_of_main = [](Exchanging& s) {
        const StoreHandle main = s.add_window("MAIN");
        s.put_menus(main, {{0, "~File", "FILE-MENU"}, {1, "~Open", "OPEN"}, {1, "~Save", "SAVE"}});
        s.put_dialog({DialogLevel::window, main}, {"@SAVE", "  DISABLE-ITEM MAIN OPEN", "  ENABLE-ITEM $WINDOW SAVE"});
        return main;
    };
    const Damage damages[] = {
        {"a menu item pushed deeper than one below the item above, and the next one below it",
         [&](Exchanging& s) {
             // An item may be at most one level below the item above it, counted from the mended
             // level. OPEN comes after level 0, so 7 becomes 1; SAVE comes after that 1, so 9
             // becomes 2.
             ASSERT_TRUE(s.menus.put_items(
                 menus_of_main(s),
                 std::vector<MenuItem>{{0, "~File", "FILE-MENU"}, {7, "~Open", "OPEN"}, {9, "~Save", "SAVE"}}));
         },
         {"the level of the menu item OPEN of MAIN was 7, which the import does not read; it is written as 1",
          "the level of the menu item SAVE of MAIN was 9, which the import does not read; it is written as 2"},
         {"menu level=1 text=~Open name=OPEN\n", "menu level=2 text=~Save name=SAVE\n"}},
        {"menus whose window lost its action bar flag",
         [&](Exchanging& s) {
             // The object is read back, changed and stored whole, so that only the flag differs.
             // Without it the menu items can no longer be referred to: the two statements become
             // comments, while the event line @SAVE stays.
             const StoreHandle main = menus_of_main(s);
             StoredObject object = *s.windows.read(main);
             object.block.flags.clear(ObjectFlag::action_bar);
             ASSERT_TRUE(s.windows.update(main, object.block, object.name));
         },
         {"a line of the dialog of MAIN refers to what is not there, and is kept as a comment:     DISABLE-ITEM MAIN "
          "OPEN",
          "kept as a comment:     ENABLE-ITEM $WINDOW SAVE"},
         {"dialog @SAVE\n"}},
        {"a menu item that lost its name",
         [&](Exchanging& s) {
             // Only the statement about OPEN loses its target. The one about SAVE must still be
             // written as a statement, which shows that one bad reference does not spoil the rest
             // of the dialog.
             ASSERT_TRUE(s.menus.put_items(
                 menus_of_main(s),
                 std::vector<MenuItem>{{0, "~File", "FILE-MENU"}, {1, "~Open", ""}, {1, "~Save", "SAVE"}}));
         },
         {"kept as a comment:     DISABLE-ITEM MAIN OPEN"},
         {"dialog \"    ENABLE-ITEM $WINDOW SAVE\"\n"}},
        {"a control of a kind that the painter does not know, which dialog above and below it refers to",
         [](Exchanging& s) {
             const StoreHandle main = s.add_window("MAIN");
             const StoreHandle amount = s.add_control("AMOUNT", {ControlKind::entry_field});
             const StoreHandle ok = s.add_button("OK");
             // Both dialogs are stored while AMOUNT is still an entry field that they can refer
             // to. Its kind is changed last, so the references lead nowhere only at the export.
             // LEAVE, in the same dialog as the lost REFRESH, must survive.
             s.put_dialog({DialogLevel::window, main}, {"WINDOW-SHOWN", "  FOCUS AMOUNT"});
             s.put_dialog({DialogLevel::control, main, ok}, {"BUTTON-PICKED", "  REFRESH AMOUNT", "  LEAVE"});
             ASSERT_TRUE(s.windows.select(main));
             StoredControl control = *s.store.control(amount);
             control.record.kind = ControlKind{242};
             ASSERT_EQ(s.store.update_control(amount, control.record, control.name), FsiStatus::ok);
             ASSERT_TRUE(s.windows.store_controls());
         },
         {"a control of MAIN is of a kind that the painter does not know (242)",
          "a line of the dialog of MAIN refers to what is not there, and is kept as a comment:     FOCUS AMOUNT",
          "a line of the dialog of OK refers to what is not there, and is kept as a comment:     REFRESH AMOUNT"},
         {"dialog \"    LEAVE\"\n"}},
        {"a check whose data names another kind",
         [](Exchanging& s) {
             const StoreHandle amount = *s.fields.add({FieldType::signed_numeric, 7, 2}, "AMOUNT");
             DbPvaRecord check;
             check.head.kind = ValidationKind::pattern;
             check.data()[0] = 'Z';
             ASSERT_TRUE(ValidationClient(s.library.database()).store(amount, check));
             const StoreHandle blob = load_padded<RecordHandle>(*s.store.field_data(amount), 1);
             ByteBuffer stored = *s.store.blob(blob);
             // Only the pattern is stored: its head follows that of the blob, and its kind is the head's third byte.
             constexpr std::size_t kind_byte = 16 + 2;
             // Makes sure that the offset, byte 18 of the blob, really holds the kind before it is
             // overwritten. If the layout changes, the case stops here instead of spoiling some
             // other byte.
             ASSERT_EQ(stored.at(kind_byte), number_of(ValidationKind::pattern));
             stored[kind_byte] = 11;
             // The blob must keep its handle, because the field's data is not updated here and
             // still refers to the old one. In the expected text the third byte is 03 again, and
             // the last, 5A, is the Z of the pattern.
             ASSERT_EQ(*s.store.write_blob(blob, stored), blob);
         },
         {"the kind that the pattern check of AMOUNT holds was 11, which the import does not read; it is written as 3"},
         {"check kind=pattern data=#0000030000000000005A"}},
        {"a control held by one that is not a group",
         [](Exchanging& s) {
             s.add_window("MAIN");
             const StoreHandle amount = s.add_control("AMOUNT", {ControlKind::entry_field});
             s.add_control("DOC", {ControlKind::ole_object}, {.items = LabelItem{"doc.ole"}.encode()}, amount);
             // Confirms that the store took an entry field as the parent; otherwise the case would
             // test a control that was never damaged.
             ASSERT_EQ(s.controls.find("DOC")->parent, amount);
         },
         {"a control of MAIN (DOC) lies in a control that is not a group, and is written on the window itself"},
         {"control kind=ole-object name=DOC blobs=1 label=doc.ole\n"}},
    };
    // Each damage gets a screenset of its own, and the trace adds its description to whatever
    // fails inside the loop, including failures within make.
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        Exchanging damaged;
        damage.make(damaged);
        const std::string text = damaged.export_all();
        const std::string said = testing::PrintToString(damaged.console.lines);
        for (const std::string& change : damage.said) EXPECT_THAT(said, HasSubstr(change));
        for (const std::string& line : damage.written) EXPECT_THAT(text, HasSubstr(line));

        Exchanging other;
        const ImportBlock imported = other.import_file(text);
        EXPECT_EQ(imported.failed, 0) << testing::PrintToString(other.console.lines) << text;
        // Being accepted by the import is not enough: the mended screenset must also build without
        // an error, and then export to the same text with nothing said.
        const BuiltImage saved(other);
        EXPECT_EQ(saved.failure.code, DbError::none);
        other.console.lines.clear();
        EXPECT_EQ(other.export_all(), text);
        EXPECT_THAT(other.console.lines, IsEmpty());
    }
}

/// A field written by hand names its master field and nothing more; it shows the field as choosing it in its
/// properties would. One that brings its own picture keeps it.
/// A reference that leads nowhere would be refused by the import: the export mends it and says so.
TEST_F(TextForm, TheExportMendsWhatTheImportWouldRefuseAndSaysSo) {
    change_header([](DbHeadRecord& record) { record.first_window = "GONE"; });
    const StoreHandle main = add_window("MAIN");
    ASSERT_TRUE(windows.select(main));
    // Style 9 was never added, so the reference leads nowhere. The export drops the number and
    // writes the missing first window as an empty value, and the import takes both.
    add_control("OK", {.kind = ControlKind::push_button, .font = 9}, {.items = LabelItem{"OK"}.encode()});
    const std::string text = export_all();
    EXPECT_THAT(text, AllOf(HasSubstr("first-window=\"\""), Not(HasSubstr("font=9"))));
    EXPECT_THAT(testing::PrintToString(console.lines),
                AllOf(HasSubstr("the first window GONE is not among the windows"),
                      HasSubstr("OK uses font style 9, which the screenset's table does not hold")));
    Exchanging other;
    EXPECT_EQ(other.import_file(text).failed, 0) << testing::PrintToString(other.console.lines);
}

TEST_F(TextForm, AFieldWithoutAPictureTakesThePictureOfItsMasterField) {
    std::string own = "items=#";
    // Writes each encoded byte as two hexadecimal digits, the high half first, in the form that
    // items=# takes: 0x5A gives 5, then A.
    for (const std::uint8_t byte : FieldFormat{0, 1, 0, "", "Z(6)9.99", ""}.encode()) {
        constexpr std::string_view digits = "0123456789ABCDEF";
        own += {digits[byte >> 4], digits[byte & 0xF]};
    }
    // The three fields differ in what they bring along: EF-BALANCE has neither picture nor blobs,
    // EF-NAME has blobs=1 but no picture and names its master field in lower case, and EF-OWN has
    // its own items. The signed field with size 7 and 2 decimals gives -9(7).9(2), and the one
    // with size 20 gives X(20).
    const ImportBlock imported = import_file(
        "quovant-screenset 1\n"
        "field CUST-BAL type=signed-numeric size=7 decimals=2\n"
        "field CUST-NAME type=alphanumeric size=20\n"
        "window MAIN class=window x=0 y=0 width=800 height=400\n"
        "control kind=entry-field name=EF-BALANCE field=CUST-BAL x=40 y=40 width=400 height=96\n"
        "control kind=entry-field name=EF-NAME field=cust-name x=40 y=200 width=400 height=96 blobs=1\n"
        "control kind=entry-field name=EF-OWN field=CUST-BAL x=40 y=300 width=400 height=96 options=16 blobs=1 " +
        own + "\n");
    ASSERT_EQ(imported.failed, 0) << testing::PrintToString(console.lines);
    ASSERT_TRUE(windows.select(windows.find("MAIN")->handle));
    ControlClient stored(library.database());
    for (const auto& [name, picture] :
         {std::pair{"EF-BALANCE", "-9(7).9(2)"}, {"EF-NAME", "X(20)"}, {"EF-OWN", "Z(6)9.99"}}) {
        SCOPED_TRACE(name);
        const auto control = stored.find(DbName(name));
        ASSERT_TRUE(control);
        // 0x10 is the 16 that only EF-OWN has in its text, so for the other two the import must
        // have set it along with the picture.
        EXPECT_TRUE(control->record.options & 0x10) << "no picture is said to be there";
        const auto bytes = stored.data(control->slot);
        ASSERT_TRUE(bytes);
        const auto data = VariableData::parse(*bytes);
        ASSERT_TRUE(data);
        // A format that does not parse becomes an empty one, so the comparison fails with a plain
        // message instead of reading an empty result.
        EXPECT_EQ(FieldFormat::parse(data->items, false).value_or(FieldFormat{}).picture, picture);
    }
}

/// A list box that a text places in a control group naming a group of the data block shows that group, as its
/// properties make it when the group is chosen there; one in a group of other controls does not.
TEST_F(TextForm, AListBoxInTheGroupOfADataGroupShowsThatGroup) {
    const ImportBlock imported = import_file(
        "quovant-screenset 1\n"
        "group ROWS repeats=3\n"
        "field CODE type=alphanumeric size=4 in=ROWS\n"
        "window MAIN class=window x=0 y=0 width=1600 height=1200 blobs=1\n"
        "control kind=control-group field=ROWS\n"
        "control kind=list-box name=LINES in=1 x=40 y=80 width=800 height=400 blobs=1\n"
        "control kind=column in=1 field=CODE picture=X(4)\n"
        "control kind=control-group field=ROWS\n"
        "control kind=list-box name=BARE in=4 x=40 y=500 width=800 height=200 blobs=1\n"
        "control kind=control-group\n"
        "control kind=list-box name=PLAIN in=6 x=900 y=80 width=400 height=400 blobs=1\n"
        "control kind=push-button name=OK in=6 x=900 y=500 width=160 height=56 blobs=1 label=~OK\n"
        "control kind=list-box name=ASKED x=900 y=600 width=400 height=200 options=128 blobs=1\n");
    ASSERT_EQ(imported.failed, 0) << testing::PrintToString(console.lines);
    // Tests the option 0x80, the 128 that the export writes. The lookup needs no selected window,
    // unlike the control checks of other tests.
    const auto shows_group = [&](const char* name) {
        const auto list = ControlClient(library.database()).find_anywhere(name);
        return list && (list->options & 0x80) != 0;
    };
    EXPECT_TRUE(shows_group("LINES"));
    EXPECT_TRUE(shows_group("BARE"));
    EXPECT_FALSE(shows_group("PLAIN"));
    EXPECT_TRUE(shows_group("ASKED"));
    EXPECT_THAT(export_all(), HasSubstr("name=LINES in=1 x=40 y=80 width=800 height=400 options=128"));
}

TEST_F(TextForm, TheExampleImports) {
    const auto text = read_file(files, std::string(QV_EXAMPLES_DIR) + "/orders.txt");
    ASSERT_TRUE(text);
    const ImportBlock imported = import_file(std::string(as_text(*text)));
    ASSERT_EQ(imported.failed, 0) << testing::PrintToString(console.lines);
    ASSERT_TRUE(windows.select(windows.find("ORDERS")->handle));
    // The match is exact, so the example must have these three controls in this order, and no
    // others.
    EXPECT_THAT(control_names(), testing::ElementsAre("CUSTOMER-FIELD", "QUANTITY-FIELD", "DETAILS"));
    EXPECT_EQ(header.read()->first_window.view(), "ORDERS");
    const BuiltImage image(*this);
    EXPECT_EQ(image.failure.code, DbError::none);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

struct FontUses : testing::Test, Exchanging {
    /// A screenset whose style "CODE" is used by one button.
    static void use_style_once(Exchanging& screenset) {
        // The entry field is the one control given the style here, so the count starts at 1. The
        // function takes the screenset as a parameter because it has to prepare the fixture as
        // well as a local one.
        ASSERT_TRUE(FontClient(screenset.library.database())
                        .add({.point_size = 12, .attributes = 0x104, .style_name = "CODE"}, "Mono"));
        screenset.add_window("MAIN");
        screenset.add_button("OK");
        ASSERT_TRUE(screenset.windows.select(screenset.windows.find("MAIN")->handle));
        screenset.add_control("CODE-FIELD", {.kind = ControlKind::entry_field, .font = first_font_style});
    }
    static unsigned uses_of_style(Exchanging& screenset) {
        return FontClient(screenset.library.database()).find("CODE")->record.use_count;
    }
};

TEST_F(FontUses, AnImportCountsEachUseOnceAndARefusalTakesThemBack) {
    use_style_once(*this);
    // The dialog and the text are there to be edited below: the LEAVE line will be spoilt, and the
    // text line will be given the style.
    put_dialog({}, {"AC", "  LEAVE"});
    put_texts(windows.find("MAIN")->handle, {"Code:"});
    std::string text = export_all();
    // Replaces the six characters font=0 on the text line, so the style now has two users, the
    // entry field and the text. A new screenset must therefore count 2.
    text.replace(text.find("font=0 text-number"), 6, "font=3");

    Exchanging fresh;
    ASSERT_EQ(fresh.import_file(text).failed, 0) << testing::PrintToString(fresh.console.lines);
    EXPECT_EQ(uses_of_style(fresh), 2);

    Exchanging used;
    use_style_once(used);
    // This target already has MAIN and one use of the style. Renaming the window avoids a clash
    // with MAIN, so the unknown name in the FOCUS line is what gets the text refused. The count
    // must be 1 again, the target's own use, without those that the refused text would have added.
    std::string refused = text;
    refused.replace(refused.find("MAIN"), 4, "SIDE");
    refused.replace(refused.find("\"    LEAVE\""), 11, "\"    FOCUS NOWHERE\"");
    ASSERT_EQ(used.import_file(refused).failed, 1);
    EXPECT_EQ(uses_of_style(used), 1);
}

}  // namespace
}  // namespace qv::test
