/*
 * Builds run-time images from small screensets and compares their bytes with expected dumps.
 * BuiltImage does the building, and its accessors find fields, entries and records by number,
 * counted from 1. Objects, fields and procedures are linked by those numbers rather than by store
 * handles, so most tests check that a stored reference has become the right number. The later
 * fixture adds dialogs and damages their stored tables to check how a build fails.
 */
#include <gmock/gmock.h>

#include "built_image.h"
#include "database/client/color_client.h"
#include "database/client/font_client.h"
#include "database/client/validation_client.h"
#include "database/dialog/dialog_table.h"
#include "interfaces/fem_records.h"

namespace qv::test {
namespace {

using namespace ::testing;
using enum FieldType;

std::string zeros(std::size_t count) {
    // There is no blank at either end, so callers put one where the zeros meet other bytes.
    return hex(ByteBuffer(count));
}

struct RunTimeImages : Test, TestScreenset {
    BuiltImage build() {
        BuiltImage image(*this);
        // A failed build is reported with its code and name, but the image is still returned and
        // the test goes on.
        EXPECT_EQ(image.failure.code, DbError::none) << image.failure.name;
        return image;
    }
    std::pair<int, std::string> failure() {
        // A failed build must close the heaps it opened, so the count before and after has to
        // match.
        const std::size_t heaps = runtime.heaps.open_count();
        const DbFailure failure = BuiltImage(*this).failure;
        EXPECT_EQ(runtime.heaps.open_count(), heaps);
        return {number_of(failure.code), failure.name};
    }
};

TEST_F(RunTimeImages, ANewScreensetIsThreeBlocks) {
    const BuiltImage image = build();
    // Three blocks of 128 bytes.
    ASSERT_EQ(image.bytes.size(), 384u);
    EXPECT_EQ(image.dump(0, 16), "00 00 00 00 00 02 00 00 00 00 00 00 00 00 01 25");
    // The positions 0x100, 0x10C and 0x119 belong to three texts, each one length byte and its
    // characters: 256 + 12 = 268, 268 + 13 = 281, and 281 + 12 = 293, where the next part starts.
    EXPECT_EQ(image.dump(16, 59), zeros(20) + " 00 00 01 00 00 00 01 0C 00 00 01 19 " + zeros(8) +
                                      " 00 08 00 10 24 2E 2C 20 20 20 20 20 20 20 20 03 00 01 05");
    EXPECT_EQ(image.word(134), 22u);
    EXPECT_EQ(image.text(256, 12), "\x0Bqverror.err");
    EXPECT_EQ(image.dump(293, 22), "04 00 02 01 00 00 31 41 00 39 03 00 00 01 00 0E 00 01 00 0F 01 01");
    // The parts end at 293 + 22 = 315, and the last block is filled up to 384. The 100 asked for
    // is more than is left; the text stops at the end of the image.
    EXPECT_EQ(image.text(315, 100), std::string(69, '\xB5'));
}

TEST_F(RunTimeImages, GroupsAreSizedWithTheirRepetitions) {
    // ROWS holds 20 bytes 5 times, which makes 100. C has 4 bytes, INNER repeats it 3 times for
    // 12, and OUTER repeats that twice for 24.
    const StoreHandle rows = add_field("ROWS", group, 5);
    add_field("A", alphanumeric, 10, rows);
    add_field("B", alphanumeric, 10, rows);
    const StoreHandle outer = add_field("OUTER", group, 2);
    add_field("C", binary, 4, add_field("INNER", group, 3, outer));
    ASSERT_TRUE(fields.add({numeric, 7, 2}, "LAST"));
    change_header([](DbHeadRecord& record) { record.run_time_field = "LAST"; });

    const BuiltImage image = build();
    // A row starts with the place of the name, where each name takes its length plus one, then the
    // position in the data and the full size. The parent and the next field of the same parent
    // follow. A group ends with its repetitions, the size of one repetition and its first member;
    // ROWS has 5, 20 and field 2.
    const std::vector<std::string> expected = {
        "00 01 00 00 00 01 00 00 00 64 00 00 00 00 00 00 04 00 05 00 00 00 14 00 02",
        "00 06 00 00 00 01 00 00 00 0A 00 00 32 00 01 00 03 00 00 00 00 0A 00 00 00",
        "00 08 00 00 00 0B 00 00 00 0A 00 00 32 00 01 00 00 00 00 00 00 0A 00 00 00",
        "00 0A 00 00 00 65 00 00 00 18 00 00 00 00 00 00 07 00 02 00 00 00 0C 00 05",
        "00 10 00 00 00 65 00 00 00 0C 00 00 00 00 04 00 00 00 03 00 00 00 04 00 06",
        "00 16 00 00 00 65 00 00 00 04 00 00 36 00 05 00 00 00 00 00 00 04 00 00 00",
        "00 18 00 00 00 7D 00 00 00 09 00 00 34 00 00 00 00 00 00 00 00 07 02 00 00",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(image.dump(image.field(i + 1), 25), expected[i]) << i;
    // 100 for ROWS, 24 for OUTER and 9 for LAST, whose 7 and 2 digits add up.
    EXPECT_EQ(image.dword(139), 133u);
    // The name in the header has become the number of the field.
    EXPECT_EQ(image.word(54), 7u);
}

TEST_F(RunTimeImages, AFieldOfATypeWithoutACharacterTakesNoRoom) {
    add_field("A");
    // Type 7 is added straight to the store. The field keeps its number and links but has size 0,
    // so B starts at 11, just where ODD does, and the total is 20.
    ASSERT_TRUE(store.add_field(FsiFieldKey::of(FieldDefinition{.type_code = 7, .size = 5}), "ODD"));
    add_field("B");

    const BuiltImage image = build();
    EXPECT_EQ(image.dump(image.field(2), 25), "00 03 00 00 00 0B 00 00 00 00 00 00 00 00 00 00 03 " + zeros(8));
    EXPECT_EQ(image.dump(image.field(3), 25), "00 07 00 00 00 0B 00 00 00 0A 00 00 32 " + zeros(8) + " 0A 00 00 00");
    EXPECT_EQ(image.dword(139), 20u);
}

TEST_F(RunTimeImages, ARangeOfValuesBecomesTwoItems) {
    DbPvaRecord values{.head = {.kind = ValidationKind::values, .value_count = 2}};
    // The values are longer than the field, which has 2 characters; the x must not reach the
    // image.
    values.values[0] = {ValueTableEntry::Kind::range, {'A', 'A', 'x'}, {'C', 'C', 'x'}};
    values.values[1] = {ValueTableEntry::Kind::single, {'Z', 'Z'}};
    add_field("PLAIN");
    const StoreHandle code = add_field("CODE", alphanumeric, 2);
    ValidationClient checks(library.database());
    ASSERT_TRUE(checks.store(code, values));
    // The marker adds nothing that shows in the image: the field still refers to check 1.
    ASSERT_TRUE(checks.store(code, {.head = {.kind = ValidationKind::marker}}));

    const BuiltImage image = build();
    EXPECT_EQ(image.word(image.field(1) + 17), 0u);
    EXPECT_EQ(image.word(image.field(2) + 17), 1u);
    // The range gives an item tagged 1 for its start and one tagged 2 for its end, and the single
    // value one tagged 3, so two stored values become three items.
    EXPECT_EQ(image.dump(image.dword(32), image.word(137)),
              "02 00 09 01 00 00 00 00 00 00 00 12 02 00 00 00 00 03 00 01 41 41 02 43 43 03 5A 5A");
}

TEST_F(RunTimeImages, ColoursAndFontsAreIndexedAsInTheStore) {
    FontClient fonts(library.database());
    ASSERT_TRUE(fonts.add({.style_name = "GONE"}, "x"));
    ASSERT_TRUE(fonts.add({.point_size = 12, .attributes = 0x104, .style_name = "CODE"}, "Mono"));
    // The first of the added fonts is removed again, which leaves a gap before CODE.
    ASSERT_TRUE(fonts.remove(3));
    const auto red = ColorClient(library.database()).add({.value = 0xFF0000, .attributes = 1}, "RED")->record.index;
    ASSERT_TRUE(windows.set_color(add_window("W"), ColorRole::background, red));

    const BuiltImage image = build();
    EXPECT_EQ(image.dump(image.dword(24), 23), "00 01 00 03 00 00 01 39 00 FF 00 00 " + zeros(8) + " 52 45 44");
    EXPECT_EQ(image.bytes[image.entry(1) + 33], 1);
    EXPECT_EQ(image.bytes[136], 2);
    // The gap stays as 40 zero bytes, so the font after it keeps its index.
    EXPECT_EQ(image.dump(image.dword(20), 46), zeros(40) + " 00 01 43 4F 44 45");
    EXPECT_EQ(image.dump(image.dword(20) + 58, 10), "00 00 01 04 00 01 00 0C 00 04");
    // The face name lies elsewhere; its position is stored in the font's entry.
    EXPECT_EQ(image.text(image.dword(image.dword(20) + 68), 4), "Mono");
}

TEST_F(RunTimeImages, ObjectsAreLinkedToTheirParentsSiblingsAndControls) {
    const StoreHandle main = add_window("MAIN");
    add_button("B1");
    add_control("TICK", {ControlKind::check_box});
    add_button("B2");
    // The page is added before CHILD and SECOND but is numbered after them: MAIN is 1, its
    // controls 2 to 4, CHILD 5, SECOND 6 and PAGE 7.
    add_window("PAGE", ObjectClass::notebook_page, main);
    add_window("CHILD", ObjectClass::window, main);
    add_window("SECOND");
    change_header([](DbHeadRecord& record) { record.first_window = "SECOND"; });

    const BuiltImage image = build();
    EXPECT_EQ(image.name(2) + image.name(5) + image.name(7), "B1CHILDPAGE");
    // The parent's number, or 0 for a top window.
    EXPECT_THAT(image.of_all_entries(13), ElementsAre(0, 1, 1, 1, 1, 0, 1));
    // The next object of the same kind under the same parent: B1 leads past TICK to B2, and MAIN
    // to SECOND. The line after this one checks the way back.
    EXPECT_THAT(image.of_all_entries(15), ElementsAre(6, 4, 0, 0, 0, 0, 0));
    EXPECT_THAT(image.of_all_entries(17), ElementsAre(0, 0, 0, 2, 0, 1, 0));
    // A window and its controls form a ring, 1 to 2 to 3 to 4 and back to 1; a window without
    // controls points to itself. The backward ring in the next line has 0 for such a window
    // instead.
    EXPECT_THAT(image.of_all_entries(19), ElementsAre(2, 3, 4, 1, 5, 6, 7));
    EXPECT_THAT(image.of_all_entries(21), ElementsAre(4, 1, 2, 3, 0, 0, 0));
    // A window's size includes the records of its controls, here 81 + 33 + 31 + 33 = 178. A page
    // has 8 bytes more than another window.
    EXPECT_THAT(image.of_all_entries(7), ElementsAre(81 + 33 + 31 + 33, 33, 31, 33, 81, 81, 89));
    // The first of each kind below MAIN: window 5, push button 2 and check box 3.
    EXPECT_EQ(image.dump(image.record(1) + 35, 12), "00 05 00 00 00 00 00 02 00 00 00 03");
    // Totals for the whole image: four windows, two push buttons and one check box.
    EXPECT_EQ(image.dump(145, 10), "00 04 00 00 00 00 00 02 00 01");
    EXPECT_EQ(image.word(52), 6u);
}

TEST_F(RunTimeImages, WindowsAndMessageBoxesCarryTheirTexts) {
    FsiObjectBlock box{.x = 1, .y = 2, .width = 3, .height = 4, .style = 0x10, .run_time_option = 9};
    box.flags = Flags<ObjectFlag>::from_bits(0xE1);
    const StoreHandle dialog_box = *windows.add(box, "BOX");
    ASSERT_TRUE(windows.put_title(dialog_box, "Hi"));
    ASSERT_TRUE(windows.put_data(dialog_box, VariableData{.items = WindowItems{"ico"}.encode()}.encode()));
    put_texts(dialog_box, {"T"});
    ASSERT_TRUE(
        windows.put_text_list(add_window("ASK", ObjectClass::message_box), MessageBoxTexts{"A", "BC"}.encode()));
    add_window("SILENT", ObjectClass::message_box);

    const BuiltImage image = build();
    // The title has 2 bytes at 0x51 = 81, right after the fixed part; the text list has 17 bytes
    // at 83, and the icon name follows at 0x64 = 100.
    EXPECT_EQ(image.dump(image.record(1), 35),
              "00 00 00 01 00 00 00 02 00 03 00 04 00 00 00 00 00 00 00 10 00 09 "
              "00 02 00 11 03 00 51 00 53 00 00 00 64");
    // The byte before the title is the length of the icon name, and the T is the last byte of the
    // text list, just before that name.
    EXPECT_EQ(image.text(image.record(1) + 80, 3) + image.text(image.record(1) + 99, 4), "\x03HiTico");
    // With these flags the place of the parent's number holds 0xFFFF rather than 0.
    EXPECT_EQ(image.word(image.entry(1) + 13), 0xFFFFu);
    // The two lengths 1 and 2 come first and the texts stand at the end without a separator. The
    // box without texts keeps the same 20 bytes, all zero.
    EXPECT_EQ(image.record_dump(2), "00 00 00 00 00 01 00 02 " + zeros(12) + " 41 42 43");
    EXPECT_EQ(image.record_dump(3), zeros(20));
}

TEST_F(RunTimeImages, EachKindOfControlHasItsRecord) {
    // Handle 0 asks for a new blob, so each case gets one of its own.
    const auto blob = [&](std::string_view text) -> RecordHandle { return *store.write_blob(0, as_bytes(text)); };
    const ByteBuffer format = FieldFormat{0xF0, 0x0C, 0x40, "p", "X", "D"}.encode();
    const ScrollRange range;
    const std::string at = "00 00 00 01 00 00 00 02 ";
    // Most records start with the position, then width 4 and height 3 as halfwords; user controls
    // store both as four bytes.
    const std::string box = at + "00 04 00 03 ";
    using Kind = ControlKind;
    // Each case sets what differs between the kinds; the values they share are filled in by the
    // loop below. The expected bytes therefore show which of the shared values a kind keeps.
    const struct {
        Kind kind;
        std::uint32_t style;
        std::uint16_t options;
        VariableData data;
        int entry_kind;
        std::string record;
    } cases[] = {
        {Kind::push_button,
         8,
         1,
         {.items = LabelItem{"A"}.encode()},
         4,
         box + "00 00 00 08 01 00 01 " + zeros(12) + " 41"},
        {Kind::radio_button, 8, 1, {}, 3, box + "00 00 00 08 " + zeros(15)},
        {Kind::entry_field,
         8,
         0x4210,
         {.items = format},
         2,
         at + "00 24 00 23 00 00 00 08 00 05 0C 00 01 F0 40 01 02 07 00 00 00 00 01 " + zeros(5) + " 70 01 44"},
        {Kind::entry_field, 0, 0, {}, 2, box + "00 00 00 00 00 05 " + zeros(7) + " 07 00 00 00 00 01 " + zeros(5)},
        {Kind::multi_line_entry_field,
         8,
         4,
         {.items = {0, 0}},
         2,
         box + "00 00 00 08 00 05 0F " + zeros(6) + " 07 00 00 00 00 01 " + zeros(5)},
        {Kind::list_box,
         8,
         0x8006,
         {.blobs = {0, blob("ab")}},
         6,
         box + "02 00 00 00 08 00 00 00 00 00 1D " + zeros(6) + " 00 00 00 02 61 62"},
        {Kind::scroll_bar,
         8,
         1,
         {.items = {bytes_of(range).begin(), bytes_of(range).end()}},
         7,
         box + "01 00 00 00 08 00 01 00 64 00 0A 00 01 00 01 00 0A " + zeros(12)},
        {Kind::selection_box,
         8,
         0x800A,
         {.blobs = {0, blob("c")}, .items = format},
         12,
         box + "00 00 00 08 00 05 0C 02 00 00 48 01 00 00 00 25 F0 00 01 07 00 00 00 00 70 00 00 00 01 63"},
        {Kind::user_control,
         1,
         0,
         {.blobs = {0, blob("d"), blob("e")}, .items = LabelItem{"A\xFF"}.encode()},
         10,
         at + "00 00 00 04 00 00 00 03 00 02 00 01 07 00 00 02 " + zeros(6) + " 41 FF 64 65"},
        {Kind::user_control,
         0,
         0,
         {.items = LabelItem{"G"}.encode()},
         10,
         at + "00 00 00 04 00 00 00 03 00 01 " + zeros(12) + " 47"},
        {Kind::bitmap, 8, 0, {.items = LabelItem{"B"}.encode()}, 13, at + "01 " + zeros(15) + " 42"},
        {Kind::ole_object, 0, 8, {.items = LabelItem{"F"}.encode()}, 16, box + zeros(11) + " 01 " + zeros(16) + " 46"},
        {Kind::ole_object, 0, 0, {.blobs = {0, blob("o")}}, 16, box + zeros(8) + " 07 00 00 02 " + zeros(16) + " 6F"},
    };
    add_window("W");
    for (const auto& c : cases) {
        add_control({},
                    {.kind = c.kind,
                     .x = 1,
                     .y = 2,
                     .style = c.style,
                     .height = 3,
                     .width = 4,
                     .capacity = 5,
                     .options = c.options,
                     .run_time_options = 1,
                     .display_option = 2,
                     .saved_data_length = 0x07000002},
                    c.data);
    }
    const BuiltImage image = build();
    // The window is object 1, so case i is object i + 2.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(image.bytes[image.entry(i + 2)], cases[i].entry_kind) << i;
        EXPECT_EQ(image.record_dump(i + 2), cases[i].record) << i;
    }
}

TEST_F(RunTimeImages, ColumnsBelongToTheirListBoxWhichShowsTheGroup) {
    const StoreHandle rows = add_field("ROWS", group, 3);
    add_field("A", alphanumeric, 7, rows);
    add_field("B", alphanumeric, 7, rows);
    add_window("W");
    // The columns are given in the order B, A, unlike the fields.
    add_list_with_columns("LIST", "ROWS", {"B", "A"});
    add_control("PLAIN", {ControlKind::list_box});

    const BuiltImage image = build();
    // The field numbers: the list box refers to the group ROWS, field 1, and its columns to fields
    // 3 and 2. The columns are objects 3 and 4 and have the list box as parent, so PLAIN becomes
    // 5.
    EXPECT_THAT(image.of_all_entries(1), ElementsAre(0, 1, 3, 2, 0));
    EXPECT_THAT(image.of_all_entries(13), ElementsAre(0, 1, 2, 2, 1));
    EXPECT_THAT(image.of_all_entries(15), ElementsAre(0, 5, 4, 0, 0));
    // The list box takes the 3 repetitions of its group.
    EXPECT_EQ(image.word(image.record(2) + 17), 3u);
    EXPECT_EQ(image.record_dump(3), "02 00 07 08 02 " + zeros(8) + " 78 78");

    // A group field added on its own, not as a column of a list, fails the build. It has no name,
    // so the failure names the window.
    add_control({}, {ControlKind::group_field});
    EXPECT_THAT(failure(), Pair(325, "W"));
}

TEST_F(RunTimeImages, ANotebookAndItsPagesKnowEachOthersNumbers) {
    const StoreHandle window = add_window("W");
    const StoreHandle first = add_window("FIRST", ObjectClass::notebook_page, window);
    FsiObjectBlock tabbed{.flags = Flags<ObjectFlag>::from_bits(number_of(PageFlag::minor_tab) | 3)};
    ASSERT_TRUE(windows.update(first, tabbed, "FIRST"));
    ASSERT_TRUE(windows.put_data(
        first, VariableData{.items = PageData{.status_text = "s", .tab_text = "tt"}.encode()}.encode()));
    // The notebook lists its pages by name handle, so even an unnamed page needs the handle of its
    // own.
    const StoreHandle nameless = *windows.name_handle(add_window(unnamed_record, ObjectClass::notebook_page, window));
    ASSERT_TRUE(windows.select(window));
    add_control("BOOK", {.kind = ControlKind::notebook, .capacity = 2},
                {.items = NotebookItems{.pages = {nameless, name_handle("FIRST")}}.encode()});

    const BuiltImage image = build();
    // The pages keep the notebook's order, not that of their numbers: the unnamed page is object 4
    // and FIRST is object 3. The word at 44 is counted from the start of the record.
    EXPECT_EQ(image.dump(image.record(2) + image.word(image.record(2) + 44), 4), "00 04 00 03");
    EXPECT_EQ(image.dump(image.record(3) + 81, 11), "00 02 00 04 80 00 00 01 73 74 74");
    EXPECT_EQ(image.name(4), "");
}

TEST_F(RunTimeImages, AFailureNamesTheControl) {
    add_window("W");
    // Added without data, the button has no label to read. It is removed afterwards, or it would
    // fail the next build too.
    const StoreHandle bare = *controls.add({ControlKind::push_button}, "BARE");
    EXPECT_THAT(failure(), Pair(1808, "BARE"));
    ASSERT_TRUE(controls.remove(bare));

    add_field("F");
    const StoreHandle stray = add_field("STRAY");
    // STRAY now belongs to a group that comes after it in the store, which the build refuses.
    ASSERT_EQ(store.update_field(stray, store.field(stray)->key, {}, add_field("LATER", group)), FsiStatus::ok);
    EXPECT_THAT(failure(), Pair(322, "STRAY"));
}

struct ImageDialogs : RunTimeImages {
    ImageDialogs() {
        // UNUSED is field 1 and TOTAL is field 2; the dialog of the button uses both.
        add_field("UNUSED");
        add_field("TOTAL", numeric);
        // The long item's name has 30 characters. The dialog below has a procedure of 30
        // characters including the @, which matches the name's first 29.
        put_menus(window, {{0, "Open", "OPEN"}, {0, "Idle", "IDLE"}, {0, "Long", long_name}});
        put_dialog({DialogLevel::window, window},
                   {"@OPEN", "  RUN BA", "  DISABLE-ITEM W OPEN", "@" + long_name.substr(0, 29), "  LEAVE"});
        put_dialog({DialogLevel::control, window, button}, {"BUTTON-PICKED", "  FOCUS OK", "  ASSIGN \"7\" UNUSED",
                                                            "  ADD 1 TOTAL", "  RUN BA", "AC", "  LEAVE"});
    }

    /// Changes the stored table of the window's dialog.
    void damage(const std::function<void(dialog::DialogTable&)>& change) {
        const StoreHandle blob = VariableData::parse(*windows.data(window))->blobs[0];
        // Each change starts from the first table that was stored, so damages in one test do not
        // add up.
        if (sound_table.empty()) sound_table = *store.blob(blob);
        auto table = *dialog::DialogTable::decode(sound_table);
        change(table);
        // The blob must keep its handle, as the window's data refers to it by that.
        ASSERT_EQ(*store.write_blob(blob, *table.encode()), blob);
    }

    std::string long_name = std::string(30, 'L');
    StoreHandle window = add_window("W");
    StoreHandle button = add_button("OK");
    ByteBuffer sound_table;
};

TEST_F(ImageDialogs, ReferencesBecomeNumbersOfTheImage) {
    const BuiltImage image = build();
    // The index: 1 BA, 2 @OPEN, 3 @LLL..., 4 AC.
    EXPECT_EQ(image.dump(image.dword(image.entry(1) + 9) + 6, 26),
              "38 00 02 38 00 03 00 0B 00 0E 00 01 00 19 03 89 00 01 25 87 00 01 8E 00 02 01");
    const std::size_t dialog = image.dword(image.entry(2) + 9);
    // FOCUS refers to object 2. ASSIGN takes literal 1 and field 1, ADD takes field 2, and RUN BA
    // again procedure 1: both dialogs share one index.
    EXPECT_THAT(image.dump(dialog + 20, 23),
                MatchesRegex("06 87 00 02 0F 86 00 01 8[0A] 00 01 11 88 00 01 8[0A] 00 02 03 89 00 01 01"));
    // The literal is stored as its length and the character 7.
    EXPECT_EQ(image.dump(dialog + image.word(dialog + 4), 2), "01 37");

    // "BA" and "AC" both hash to 197.
    const std::size_t index = image.dword(28);
    EXPECT_EQ(image.word(143), 4u);
    // Slots are halfwords counted from 1, so 197 is at 2 * 196. It holds BA, whose own entry leads
    // on to AC.
    EXPECT_EQ(image.word(index + 2 * 196), 1u);
    // After 255 slots come entries of 6 bytes: the next procedure with the same hash and the place
    // of the name. BA has 4 and 1; @OPEN has 0 and 4, since BA takes three bytes.
    EXPECT_EQ(image.dump(index + 510, 12), "00 04 00 00 00 01 00 00 00 00 00 04");
    // The names follow the four entries, 4 * 6 = 24 bytes on. The literal is split because B and A
    // are hex digits and would otherwise be read as part of the escape.
    EXPECT_EQ(image.text(index + 510 + 24, 9),
              "\x02"
              "BA\x05@OPEN");
}

TEST_F(ImageDialogs, MenuItemsGetTheNumbersOfTheirProcedures) {
    const BuiltImage image = build();
    const auto items =
        read_action_bar(slice(ConstBytes(image.bytes), image.record(1) + image.word(image.record(1) + 31)));
    ASSERT_TRUE(items);
    // Open finds @OPEN, procedure 2; Idle has no procedure and gets 0.
    EXPECT_THAT((std::array{items->at(0).procedure, items->at(1).procedure, items->at(2).procedure}),
                ElementsAre(2, 0, 0));
    // The long item's procedure would have 31 characters: the procedure of 30 is another item's.
    EXPECT_EQ(image.bytes[image.record(1) + 16], 4);
}

TEST_F(ImageDialogs, DamagedMenusAreRefused) {
    // The byte before 41 is 31 in the first case and 0 in the second. The last two leave it at 1
    // and put 11 and 0 in the number before it.
    const std::pair<const char*, int> cases[] = {
        {"00 00 00 01 1F 41", 326}, {"00 00 00 01 00 41", 327}, {"00 00 00 0B 01 41", 328}, {"00 00 00 00 01 41", 328}};
    for (const auto& [name, code] : cases) {
        ASSERT_EQ(store.put_object_blob(window, from_hex(std::string("01 00 00 00 08 00 01 ") + name)), FsiStatus::ok);
        EXPECT_THAT(failure(), Pair(code, "W")) << name;
    }
}

TEST_F(ImageDialogs, DamagedTablesAreRefused) {
    // The last valid position is one less than the size, so this one is just outside.
    damage([](auto& table) { table.fixups[0].token_position = static_cast<std::uint16_t>(table.tokens.size()); });
    EXPECT_THAT(failure(), Pair(310, "W"));
    EXPECT_EQ(BuiltImage(*this).failure.detail, 1);
    damage([](auto& table) { table.fixups[0].kind = dialog::FixupKind{7}; });
    EXPECT_THAT(failure(), Pair(310, "W"));
    damage([](auto& table) { table.tokens[table.fixups[1].token_position] = 99; });
    EXPECT_THAT(failure(), Pair(1066, "W"));
    // The name exists but belongs to a field, not to what the reference asks for.
    damage([&](auto& table) { table.references[0].name = name_handle("TOTAL"); });
    EXPECT_THAT(failure(), Pair(307, "W"));
    damage([](auto& table) { table.fixups[1].kind = dialog::FixupKind::field; });
    // The name in this failure is a fixed text, not that of an object.
    EXPECT_THAT(failure(), Pair(116, "<dialog table>"));
}

TEST_F(ImageDialogs, MarksOnReferencesAreClearedInTheStore) {
    // 0x81 is the kind 1 with the top bit set as a mark.
    damage([](auto& table) { table.references[0].kind = dialog::ReferenceKind{0x81}; });
    build();
    // The build itself writes the cleared table back; the blob again equals the one stored before
    // the mark was set.
    EXPECT_EQ(*store.blob(VariableData::parse(*windows.data(window))->blobs[0]), sound_table);
}

}  // namespace
}  // namespace qv::test
