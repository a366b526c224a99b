/*
 * Runs screenset.generate with several function codes and checks the files it leaves, the numbers
 * it stores back and the codes it returns. Each fixture adds its first window in a member
 * initialiser, so that window exists before the constructor body adds anything to it. Functions 6,
 * 7, 10 and 11 handle numbered texts, and 8 writes a copybook of object numbers. Results are also
 * checked from outside: object numbers against a built image, the copybook with a COBOL compiler
 * and the text file with gencat.
 */
#include <nl_types.h>

#include <cstdlib>

#include <gmock/gmock.h>

#include "built_image.h"
#include "interfaces/progress_block.h"
#include "interfaces/text_list.h"

namespace qv::test {
namespace {

using namespace ::testing;

struct Generators : Test, TestScreenset {
    // Function 8 writes to the very path given. The functions that write texts use only its folder
    // and name the file after the screenset's id, so orders.gs leads to ORDERS.NLS beside it.
    // Success gives 0.
    int generate(int function, std::string_view file = "orders.gs") {
        return code_of(screenset.generate(static_cast<DbSaveFunction>(function), directory / file));
    }
    // The command runs in the test's directory, so it can use bare file names. For a pipeline the
    // result is that of its last command.
    int run(const std::string& command) { return std::system(("cd '" + directory.path() + "' && " + command).c_str()); }
};

struct Copybooks : Generators {
    // W1 is already there, as members are initialised before this body runs; the objects are
    // therefore numbered W1 = 1, B1 = 2, D1 = 3.
    Copybooks() {
        add_button("B1");
        add_window("D1", ObjectClass::dialog_box);
    }
    std::string number_map() {
        // The image holds the position of the map at 92 and its length at 96; a screenset without
        // a map gives an empty string.
        const BuiltImage image(*this);
        return image.dump(image.dword(92), image.dword(96));
    }

    StoreHandle window = add_window("W1");
};

TEST_F(Copybooks, OldNumbersAreMappedOntoALaterImage) {
    EXPECT_EQ(number_map(), "");
    ASSERT_EQ(generate(8, "ids.cpy"), 0);
    EXPECT_THAT(directory.read("ids.cpy"),
                EndsWith("\n       78 W1-OBJ VALUE 1.\n       78 B1-OBJ VALUE 2.\n       78 D1-OBJ VALUE 3.\n"));

    // With W1 selected, B2 joins its controls and so comes before D1 in the numbering.
    ASSERT_TRUE(windows.select(window));
    add_button("B2");
    ASSERT_TRUE(screenset.save(directory / "orders.gs"));
    ASSERT_TRUE(screenset.load(directory / "orders.gs"));
    // The last three halfwords are the new numbers of the old objects 1, 2 and 3: B2 takes 3, so
    // D1 moves from 3 to 4.
    const std::string map = "DE AD FE ED 00 00 00 01 00 00 00 03 00 00 00 00 00 01 00 02 00 04";
    EXPECT_EQ(number_map(), map);

    EXPECT_EQ(generate(8, "no such folder/ids.cpy"), 291);
    // The same call without code_of, to reach the detail that holds the file system's own status.
    const auto missing = screenset.generate(static_cast<DbSaveFunction>(8), directory / "no such folder/ids.cpy");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().detail, number_of(FileStatus::not_found));
    // When the rename fails, the earlier ids.cpy and the stored map must both stay, or they would
    // no longer agree with each other.
    files.fail_operation("rename");
    EXPECT_EQ(generate(8, "ids.cpy"), 294);
    EXPECT_EQ(number_map(), map);
    EXPECT_THAT(directory.read("ids.cpy"), Not(HasSubstr("B2")));
    // The caller reports each failure, with the file system's reason, once; the generator writes nothing of its own.
    EXPECT_THAT(console.lines, IsEmpty());
}

TEST_F(Copybooks, NumbersAgreeWithTheImage) {
    add_field("A", FieldType::alphanumeric, 1, add_field("ROWS", FieldType::group));
    add_window("PAGE", ObjectClass::notebook_page, window);
    ASSERT_TRUE(windows.select(window));
    add_control("EMBEDDED", {ControlKind::ole_object});
    add_list_with_columns("LIST", "ROWS", {"A"});
    ASSERT_EQ(generate(8, "ids.cpy"), 0);

    const BuiltImage image(*this);
    // The image has W1 1, B1 2, EMBEDDED 3, LIST 4, its column 5, D1 6 and PAGE 7. The embedded
    // object and the column get no line in the copybook, but their numbers are not given to
    // others.
    for (const int number : {1, 2, 4, 6, 7}) {
        EXPECT_THAT(directory.read("ids.cpy"),
                    HasSubstr(image.name(number) + "-OBJ VALUE " + std::to_string(number) + '.'));
    }
    EXPECT_THAT(directory.read("ids.cpy"), Not(AnyOf(HasSubstr("VALUE 3"), HasSubstr("VALUE 5"))));
}

TEST_F(Copybooks, AListThatOutgrowsItsBlobIsRefused) {
    // Adding 10000 keeps every suffix at five digits, so each name has 30 characters and the names
    // alone come to 57900 bytes.
    for (int i = 0; i < 1930; ++i) ASSERT_TRUE(windows.add({}, std::string(25, 'W') + std::to_string(10000 + i)));
    EXPECT_EQ(generate(8, "ids.cpy"), 1902);
    EXPECT_THAT(directory.names(), IsEmpty());
}

TEST_F(Copybooks, ACobolCompilerAcceptsThem) {
    // CANCEL is a COBOL verb; with the suffix it becomes a word that a program may define.
    add_button("CANCEL");
    add_button(std::string(30, 'N'));
    ASSERT_EQ(generate(8, "ids.cpy"), 0);
    // Fixed source format: divisions start in column 8 and statements in column 12.
    directory.write("user.cbl",
                    "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. USER1.\n       DATA DIVISION.\n"
                    "       WORKING-STORAGE SECTION.\n       COPY \"ids.cpy\".\n       PROCEDURE DIVISION.\n"
                    "           DISPLAY D1-OBJ CANCEL-OBJ\n           STOP RUN.\n");
    EXPECT_EQ(run("cobc -fsyntax-only user.cbl"), 0);
}

struct TextResources : Generators {
    // In order of collection the texts are the title 1, the two window texts 2 and 3, the menu
    // items 4 to 6 and the button 7. The separator and the list box have no text and take no
    // number.
    TextResources() {
        change_header([](DbHeadRecord& record) { record.screenset_id = "ORDERS"; });
        EXPECT_TRUE(windows.put_title(window, "Orders"));
        put_texts(window, {"Name", "Say \"a\\b\"\n"});
        put_menus(window, {{0, "File"}, {1, "Open"}, {.level = 1, .flags = MenuItemFlag::separator}, {1, "Exit"}});
        add_button("OK", "Go");
        add_control("LIST", {ControlKind::list_box});
    }
    void add_message_box() {
        ASSERT_TRUE(windows.put_text_list(add_window("M", ObjectClass::message_box),
                                          MessageBoxTexts{"Sure?", "Really"}.encode()));
    }
    std::string file() { return directory.read("ORDERS.NLS"); }
    // The 8 skips the marker itself: six characters and two line ends.
    std::string from_first_set() { return file().substr(file().find("$set 1\n\n") + 8); }

    StoreHandle window = add_window("W");
};

TEST_F(TextResources, AllTextsAreNumberedAndWritten) {
    add_message_box();
    ASSERT_TRUE(header.write_text(HeaderText::base_library, "APP"));
    std::vector<int> shown;
    // This program is called with the progress; the lambda fills shown by reference, so shown has
    // to outlive the generation.
    runtime.programs.add("qvindicp", entry([&](ProgressBlock& progress) { shown.push_back(progress.percentage); }));

    ASSERT_EQ(generate(10), 0);
    const std::string rule = "$ " + std::string(35, '*') + '\n';
    // The / binds tighter than +, so the full path is formed before it is appended. The two texts
    // of the message box share number 8, one in each set.
    EXPECT_EQ(file(), "$quote \"\n" + rule + "$ * Text resource file for ORDERS\n" + rule +
                          "\n$ *  SCREENSET LNG FILE : " + directory / "ORDERS.NLS" + R"(
$ *  BASE LIBRARY NAME  : APPXX.LBR

$set 1

1     "Orders"
2     "Name"
3     "Say \"a\\b\"\n"
4     "File"
5     "Open"
6     "Exit"
7     "Go"
8     "Sure?"

$
$set 2
$

8     "Really"
)");
    EXPECT_EQ(header.read()->texts_written, 1);
    EXPECT_EQ(controls.find_anywhere("LIST")->text_number, 0);
    EXPECT_THAT(shown, ElementsAre(0, 25, 50, 50, 75, 100, 100, 200));
}

TEST_F(TextResources, NewTextsGetTheLowestFreeNumbers) {
    // The numbers 5, 2 and 1 are taken beforehand, while the title, New and Item have none.
    // Function 7 writes what is numbered already; function 11 first fills the gaps in order of
    // collection: title 3, New 4, Item 6.
    ASSERT_TRUE(windows.put_text_list(
        window, encode_text_list(std::array{TextItem{{.text_number = 5}, "Five"}, TextItem{{}, "New"}})));
    ASSERT_TRUE(
        menus.put_items(window, std::array{MenuItem{.text = "Two", .text_number = 2}, MenuItem{.text = "Item"}}));
    ASSERT_TRUE(controls.update(1, {.kind = ControlKind::push_button, .text_number = 1}, "OK"));
    ASSERT_EQ(generate(7), 0);
    EXPECT_EQ(from_first_set(), "1     \"Go\"\n2     \"Two\"\n5     \"Five\"\n");

    ASSERT_EQ(generate(11), 0);
    EXPECT_EQ(from_first_set(),
              "1     \"Go\"\n2     \"Two\"\n3     \"Orders\"\n4     \"New\"\n5     \"Five\"\n6     \"Item\"\n");
}

TEST_F(TextResources, OnlyControlsThatShowATextContributeOne) {
    const std::string quotes(255, '"');
    // The label of this button and of the next control names a bitmap or a class, so neither is
    // written as a text.
    add_control({}, {.kind = ControlKind::push_button, .style = 0x200}, {.items = LabelItem{"bitmap"}.encode()});
    add_control({}, {.kind = ControlKind::user_control, .style = 1}, {.items = LabelItem{"class"}.encode()});
    add_control({}, {.kind = ControlKind::entry_field, .options = 0x4000},
                {.items = FieldFormat{.descriptor = "d", .picture = "X", .display_text = "Initial"}.encode()});
    add_control({}, {ControlKind::user_control}, {.items = LabelItem{quotes}.encode()});
    // The old numbers 7 and 4 are dropped: both texts get 11, the status text in set 1 and the tab
    // text in set 2.
    const PageData page{.status_text = {"Status", 7}, .tab_text = {"Tab", 4}};
    ASSERT_TRUE(windows.put_data(add_window("PAGE", ObjectClass::notebook_page),
                                 VariableData{.items = page.encode()}.encode()));

    ASSERT_EQ(generate(10), 0);
    // The lines go from 7 to 9, so a number can be used up without a line being written. Each of
    // the 255 quotes comes out with a backslash before it.
    EXPECT_THAT(
        file(),
        MatchesRegex(
            ".*\n7     \"Go\"\n9     \"Initial\"\n10    \"(\\\\\"){255}\"\n11    \"Status\"\n.*\n11    \"Tab\"\n"));
}

TEST_F(TextResources, TextsBeyondTheLastNumberGetNone) {
    // Every window takes 4001 numbers, one for its title and 4000 for its texts, even though these
    // are empty. T16 starts at 7 + 64016 + 1 = 64024, and its texts run past the last number.
    for (int i = 0; i < 17; ++i) put_texts(add_window("T" + std::to_string(i)), std::vector<std::string>(4000));
    const StoreHandle last = add_window("LAST");
    // The old number 9 must be cleared as well, or it would now belong to another text.
    put_menus(last, {{.text = "Item", .text_number = 9}});
    ASSERT_EQ(generate(6), 0);
    EXPECT_EQ(windows.find("T16")->block.text_number, 7 + 16 * 4001 + 1);
    EXPECT_EQ(windows.read(last)->block.text_number, 0);
    EXPECT_EQ(menus.items(last)->front().text_number, 0);
}

/// The numbering stops at a damaged text list and changes nothing; the file then written holds the texts read before
/// it, in place of what an earlier one said.
TEST_F(TextResources, ADamagedTextListStopsTheCollectionAndWhatWasReadReplacesTheOldFile) {
    ByteBuffer list(20);
    list[4] = 10;
    const StoreHandle broken = add_window("BROKEN");
    ASSERT_TRUE(windows.put_text_list(broken, list));
    EXPECT_EQ(generate(11), 1812);
    EXPECT_EQ(windows.read(window)->block.text_number, 0);
    EXPECT_EQ(generate(7), 1812);
    EXPECT_EQ(from_first_set(), "");

    put_texts(broken, {"Mended"});
    // Now W's texts have the numbers 1 to 7, so the next write has something to put out before it
    // meets the damaged list again.
    ASSERT_EQ(generate(10), 0);
    directory.write("ORDERS.NLS", "1     \"Before\"\n");
    ASSERT_TRUE(windows.put_text_list(broken, list));
    EXPECT_EQ(generate(7), 1812);
    EXPECT_THAT(from_first_set(), AllOf(HasSubstr("1     \"Orders\"\n"), HasSubstr("7     \"Go\"\n")));
    EXPECT_THAT(file(), Not(HasSubstr("Before")));
}

TEST_F(TextResources, AFailureKeepsTheOldFileAndTheFlag) {
    directory.write("ORDERS.NLS", "old");
    files.fail_operation("write");
    EXPECT_EQ(generate(10), 294);
    files.mend();
    EXPECT_EQ(generate(10, "absent/orders.gs"), 291);
    // The id becomes the file name, so one with a path separator or a colon is refused with 1081.
    for (const char* id : {"", "../X", "A\\B", "C:X"}) {
        change_header([&](DbHeadRecord& record) { record.screenset_id = id; });
        EXPECT_EQ(generate(7), 1081) << id;
    }
    EXPECT_EQ(file(), "old");
    EXPECT_EQ(header.read()->texts_written, 0);
}

TEST_F(TextResources, TheDocumentedCommandCompilesACatalogueThatGivesTheTextsBack) {
    add_message_box();
    ASSERT_EQ(generate(10), 0);
    // gencat expects a single blank between number and text, so sed cuts the padding to one; it
    // also deletes the lines that hold just a dollar sign.
    ASSERT_EQ(run(R"(sed -E '/^\$$/d; s/^([0-9]+) +/\1 /' ORDERS.NLS | gencat orders.cat -)"), 0);

    const nl_catd catalogue = catopen((directory / "orders.cat").c_str(), 0);
    // A message that is not found comes back as the empty default and fails the comparison.
    EXPECT_STREQ(catgets(catalogue, 1, 1, ""), "Orders");
    EXPECT_STREQ(catgets(catalogue, 1, 3, ""), "Say \"a\\b\"\n");
    EXPECT_STREQ(catgets(catalogue, 2, 8, ""), "Really");
    catclose(catalogue);
}

}  // namespace
}  // namespace qv::test
