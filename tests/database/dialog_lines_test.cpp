/*
 * Sends dialog statements to `db-pda` as lines of text, and checks the error codes, the bytes of
 * the stored table and the lines read back. Most tests open a table build, add an event line and
 * indented statements below it, and store the result as the blob of the screenset's own dialog.
 * Statements depend on those before them, as a window named by one decides where a later one looks
 * for a menu item, so the order of the lines matters within a test. The last two tests need no
 * screenset and ask the dialog language and the line splitter directly.
 */
#include "database/client/screenset_client.h"
#include "database/dialog/dialog_table.h"
#include "dialog_fixture.h"
#include "interfaces/dialog_language.h"
#include "support/hex.h"

namespace qv::test {
namespace {

using ::testing::ElementsAre;

struct DialogLines : DialogFixture {
    std::string tokens() { return hex(dialog::DialogTable::decode(blob())->tokens); }

    // A menu item's name is its text with the name handle of its window put behind it, at
    // longest_name. The item so belongs to the menu of ORDERS, and a search in that menu needs
    // both parts.
    void add_menu_item(const char* name) {
        const StoreHandle window_name = *store.object_name_handle(orders.window);
        FsiName item = name;
        ASSERT_TRUE(put(bytes_of(item), longest_name, RecordHandle(window_name)));
        ASSERT_TRUE(store.add_name({item, NameKind::action_bar_item}));
    }
};

// Pins the table byte for byte, first as it is built and then after a save, a fresh screenset and
// a load.
TEST_F(DialogLines, ATableIsStoredInItsExactFormatAndSavedWithTheScreenset) {
    // 65536 is the first number too large for a two-byte operand: it is stored as 93 00 01 00 00,
    // whereas 65535 in the next test is 88 FF FF.
    write({"*!", "CR", "    ASSIGN 65536 TOTAL", "    RUN GO", "GO", "    ASSIGN \"a\" TITLE"});

    // Name handles are given out by the store, so they are looked up and not written into the
    // expected bytes.
    const auto name = [&](const char* text) {
        return hex(bytes_of(RecordHandle(store.find_name(FsiName(text))->handle)));
    };
    const auto expect_table = [&] {
        // Bytes 34 to 55 are not compared.
        const ByteBuffer table = blob();
        EXPECT_EQ(hex(ConstBytes(table).first(34)),
                  "FF FF 01 00 5F 00 02 00 4B 00 14 00 64 00 02 00 6E 00 03 00 77 "
                  "00 04 00 61 00 03 20 00 03 00 02 00 06");
        EXPECT_EQ(hex(ConstBytes(table).subspan(56)),
                  "33 0D 00 00 0D 00 01 02 00 38 00 01 00 07 00 0E 01 00 "  // events
                  "0F 93 00 01 00 00 80 00 01 03 89 00 01 0F 86 00 01 80 00 02 "
                  "01 61 02 47 4F "  // the literal and the procedure name
                  "02 " +
                      name("TOTAL") + " 02 " + name("TITLE") +
                      " 03 00 08 01 00 0C 03 00 13 "  // fix-ups
                      "00 01 01 21 00");
    };
    expect_table();
    const Lines lines = read();

    // A control that is saved needs data of its own.
    store.select_object(orders.window);
    // Starts with the first control of ORDERS and goes on from each slot to the next, until there
    // is none.
    for (auto control = store.next_control(); control; control = store.next_control(control->slot)) {
        store.put_control_data(control->slot, VariableData{}.encode());
    }
    ScreensetClient screenset(library.database());
    ASSERT_TRUE(screenset.save(directory / "orders.gs"));
    // A new screenset has only the two default events, which shows that the table found after the
    // load comes from the file and not from what was still in the store.
    ASSERT_TRUE(screenset.open({}, "3.0.01"));
    EXPECT_THAT(read(), ElementsAre("KEY-ESCAPE", "    LEAVE", "WINDOW-CLOSED", "    LEAVE"));
    ASSERT_TRUE(screenset.load(directory / "orders.gs"));
    expect_table();
    EXPECT_EQ(read(), lines);
}

// Each statement is alone in its table below CR, so the numbers by which its tokens refer to names
// and literals start again at 1.
TEST_F(DialogLines, EveryOperandFormReadsBackAndStoresTheSameAgain) {
    const StoreHandle window_name = *store.object_name_handle(orders.window);
    // Thirty characters, the longest word that a line may hold.
    FsiName item = "A-MENU-ITEM-WITH-THIRTY-LETTER";
    ASSERT_TRUE(put(bytes_of(item), longest_name, RecordHandle(window_name)));
    ASSERT_TRUE(store.add_name({item, NameKind::action_bar_item}));

    // The first byte is the function's code, and the operands follow in order. In ASSIGN 0
    // PRICE(3), 0F is ASSIGN, 88 00 00 the number 0, 81 80 00 01 the subscripted field that is the
    // table's first name, and 88 00 03 the subscript. A STATEMENT-n is the function with code n:
    // 29 gives 1D and 124 gives 7C.
    const std::pair<std::string, const char*> statements[] = {
        {"ASSIGN 0 PRICE(3)", "0F 88 00 00 81 80 00 01 88 00 03"},
        {"ADD PRICE(ROW) PRICE($REGISTER)", "11 81 80 00 01 80 00 02 81 80 00 01 82"},
        {"ASSIGN 'say \"it''s\"' LINES($EVENT-DATA)", "0F 86 00 01 81 80 00 01 8D"},
        {"ASSIGN \"\" TITLE", "0F 86 00 01 80 00 01"},
        {"ASSIGN $NULL THING", "0F 83 80 00 01"},
        {"STATEMENT-29 LINES", "1D 80 00 01"},
        {"IF-LESS $DATE $TIME @QUIT", "0A 84 85 89 00 01"},
        {"STATEMENT-16 $INSTANCE $OCCURRENCE $PARMLIST", "10 90 91 94 01"},
        {"STATEMENT-124 TOTAL Any-Text", "7C 8A 00 01 8F 00 01"},
        {"STATEMENT-124 LINES NOTE", "7C 8A 00 01 87 00 02"},
        {"SHOW ORDERS", "04 87 00 01"},
        {"TICK OK", "14 87 00 01"},
        {"APPEND-LINE ITEMS WIDE", "1F 87 00 01 80 00 02"},
        {"SCROLL-TO SLIDER 65535", "23 87 00 01 88 FF FF"},
        {"ASK NOTE $REGISTER", "1C 87 00 01 82"},
        {"TURN-TO PAGE-1", "17 87 00 01"},
        {"ENABLE-ITEM ORDERS A-MENU-ITEM-WITH-THIRTY-LETTER", "24 87 00 01 01 00 02"},
        {"ENABLE-ITEM $WINDOW QUIT", "24 8B 02 00 01"},
        {"SET-ATTRIBUTE $CONTROL \"NOECHO\" 1", "2F 8C 92 00 07 88 00 01"},
    };
    for (const auto& [statement, expected_tokens] : statements) {
        SCOPED_TRACE(statement);
        write({"CR", "    " + statement});
        EXPECT_EQ(tokens(), expected_tokens);
        EXPECT_THAT(read(), ElementsAre("CR", "    " + statement));

        const ByteBuffer first = blob();
        // A batch to which nothing is added still rebuilds the stored table, so equal bytes show
        // that what is read from a table builds the same table again.
        ASSERT_EQ(call(Pda::begin_batch), 0);
        ASSERT_EQ(call(Pda::end_batch), 0);
        EXPECT_EQ(blob(), first);
    }
}

/// A menu item that its statement gives no window for, as $WINDOW gives none in the screenset's own dialog, is sought
/// in the menu of the window that the table named last.
TEST_F(DialogLines, AMenuItemIsSoughtInTheWindowThatTheTableNamedLast) {
    add_menu_item("SAVE-ITEM");
    // An item found in a menu is stored as 01 and the number of its name, one left to be found
    // later as 02 and the number of a procedure name. In the first table ORDERS is name 1 and
    // SAVE-ITEM name 2, and both statements end in 01 00 02 because the second finds the same item
    // through the window that the first one named.
    const struct {
        Lines lines;
        const char* tokens;
    } tables[] = {
        {{"CR", "    ENABLE-ITEM ORDERS SAVE-ITEM", "KEY-F1", "    ENABLE-ITEM $WINDOW SAVE-ITEM"},
         "24 87 00 01 01 00 02 24 8B 01 00 02"},
        // A message box leaves the window as it is, a control forgets it: QUIT is then found when the event comes.
        {{"CR", "    ENABLE-ITEM ORDERS SAVE-ITEM", "    ASK NOTE $REGISTER", "    ENABLE-ITEM $WINDOW SAVE-ITEM",
          "    TICK OK", "    ENABLE-ITEM $WINDOW QUIT"},
         "24 87 00 01 01 00 02 1C 87 00 03 82 24 8B 01 00 02 14 87 00 04 24 8B 02 00 01"},
        // Each table starts with none, whatever the one before it named last.
        {{"CR", "    ENABLE-ITEM $WINDOW QUIT"}, "24 8B 02 00 01"},
    };
    for (const auto& [lines, expected_tokens] : tables) {
        SCOPED_TRACE(lines[1]);
        write(lines);
        EXPECT_EQ(tokens(), expected_tokens);
        EXPECT_EQ(read(), lines);
    }

    // The statements added to a batch go on from each other, and its rebuild agrees with what they were told.
    ASSERT_EQ(call(Pda::begin_batch), 0);
    // The batch goes on from the third table above, which holds CR and its statement for QUIT.
    // ORDERS is named here, so QUIT is now sought in its menu and refused with 12, though the same
    // statement was accepted while no window had been named.
    add({"KEY-F1", "    ENABLE-ITEM ORDERS SAVE-ITEM"});
    EXPECT_EQ(send(Pda::add_line, "    ENABLE-ITEM $WINDOW QUIT"), 12);
    ASSERT_EQ(call(Pda::end_batch), 0);
    // A batch keeps the refused statement as a comment line, marked by the asterisk.
    EXPECT_THAT(read(), ElementsAre("CR", "    ENABLE-ITEM $WINDOW QUIT", "KEY-F1", "    ENABLE-ITEM ORDERS SAVE-ITEM",
                                    "*ENABLE-ITEM $WINDOW QUIT"));

    // A refused statement names nothing: the window of the table's first statement is kept.
    ASSERT_EQ(call(Pda::open_table_build), 0);
    add({"CR", "    ENABLE-ITEM ORDERS SAVE-ITEM"});
    // ORDERS was named by the statement before. Had this refused one made the table forget it or
    // take NOTE in its place, SAVE-ITEM would not be found in the next.
    EXPECT_EQ(send(Pda::add_line, "    ENABLE-ITEM NOTE NOTHING"), 12);
    EXPECT_EQ(send(Pda::add_line, "    ENABLE-ITEM $WINDOW SAVE-ITEM"), 0);
    call(Pda::close_table_build);
}

// parse_dialog_line needs no open build, but it too remembers the window named last from one check
// to the next. QUIT serves as the probe: it is refused while ORDERS is remembered, and accepted
// once no window is.
TEST_F(DialogLines, LinesCheckedOneByOneGoOnFromEachOtherOnlyForTheSameOwner) {
    add_menu_item("SAVE-ITEM");
    EXPECT_EQ(send(Pda::parse_dialog_line, "    ENABLE-ITEM ORDERS SAVE-ITEM"), 0);
    EXPECT_EQ(send(Pda::parse_dialog_line, "    ENABLE-ITEM $WINDOW QUIT"), 12) << "QUIT is not in the menu of ORDERS";

    // A check for another owner comes between, and the next check for the screenset no longer
    // knows of ORDERS.
    EXPECT_EQ(send(Pda::parse_dialog_line, "    ENABLE-ITEM $WINDOW SAVE-ITEM", orders), 0);
    EXPECT_EQ(send(Pda::parse_dialog_line, "    ENABLE-ITEM $WINDOW QUIT"), 0) << "the screenset's checks start afresh";

    // Names ORDERS once more, as otherwise the last check would pass whether or not reading a
    // table had cleared it.
    EXPECT_EQ(send(Pda::parse_dialog_line, "    ENABLE-ITEM ORDERS SAVE-ITEM"), 0);
    call(Pda::open_for_reading, orders);
    call(Pda::release_table);
    EXPECT_EQ(send(Pda::parse_dialog_line, "    ENABLE-ITEM $WINDOW QUIT"), 0) << "reading a table starts afresh";
}

/// The caller gets a stored menu item back as the procedure that stands for it; a line only checked keeps its text.
TEST_F(DialogLines, AStoredMenuItemOperandIsGivenBackAfterAnAtSign) {
    const StoreHandle window_name = *store.object_name_handle(orders.window);
    FsiName item = "SAVE-ITEM";
    ASSERT_TRUE(put(bytes_of(item), longest_name, RecordHandle(window_name)));
    ASSERT_TRUE(store.add_name({item, NameKind::action_bar_item}));

    // The order counts: the first case has to come before ORDERS is named, or QUIT would be sought
    // in the menu of ORDERS and refused. The last case is refused for that reason, and its operand
    // keeps the text it was given.
    const struct {
        Pda function;
        const char* statement;
        std::string_view operand;
    } cases[] = {
        {Pda::add_line, "ENABLE-ITEM $WINDOW quit", "@QUIT"},
        {Pda::add_line, "ENABLE-ITEM ORDERS SAVE-ITEM", "@SAVE-ITEM"},
        {Pda::parse_dialog_line, "ENABLE-ITEM $WINDOW QUIT", "QUIT"},
        {Pda::add_line, "ENABLE-ITEM ORDERS QUIT", "QUIT"},
    };
    ASSERT_EQ(call(Pda::open_table_build), 0);
    add({"CR"});
    for (const auto& [function, statement, operand] : cases) {
        SCOPED_TRACE(statement);
        // The result is not checked, since the last statement is meant to be refused.
        send(function, std::string("    ") + statement);
        EXPECT_EQ(line.operands[1].view(), operand);
        EXPECT_EQ(line.operands[1].text.view(), operand);
    }
    ASSERT_EQ(call(Pda::build_and_store_table), 0);
    // Neither the line that was only checked nor the refused one is in the table.
    EXPECT_THAT(read(), ElementsAre("CR", "    ENABLE-ITEM $WINDOW QUIT", "    ENABLE-ITEM ORDERS SAVE-ITEM"));
}

TEST_F(DialogLines, ABadStatementNamesItsOperandAndLeavesNoTrace) {
    // Numbers are held to the range of their operand. ASSIGN takes four bytes, so 4294967296,
    // which is 2 to the power of 32, is one too many; SCROLL-TO and a subscript take two, so 70000
    // and 100000 are refused.
    const struct {
        const char* statement;
        int error;
        // Counted from 1; 0 blames the statement's own name. An operand that is missing counts as
        // well, so ASSIGN 1 blames operand 2.
        int operand;
    } cases[] = {
        {"FLY", 1002, 0},
        {"ASSIGN 1", 1007, 2},
        {"SHOW ORDERS OK", 1035, 2},
        {"ASSIGN 4294967296 TOTAL", 1013, 1},
        {"SCROLL-TO SLIDER 70000", 1013, 2},
        {"ASSIGN -1 TOTAL", 1077, 1},
        {"ASSIGN 1.5 TOTAL", 17, 1},
        {"ASSIGN 12AB TOTAL", 12, 1},
        {"ASSIGN 12_A TOTAL", 17, 1},
        {"ASSIGN 1 \"x\"", 1006, 2},
        {"ASSIGN $NULLX TOTAL", 1071, 1},
        {"SHOW $DATE", 1006, 1},
        {"SHOW NOTE", 1006, 1},
        {"SHOW A234567890123456789012345678901X", 1017, 1},
        {"ADD 1 TITLE", 1024, 2},
        {"ADD 1 THING", 1120, 2},
        {"APPEND-LINE ITEMS TOTAL", 1023, 2},
        {"ADD 1 PRICE", 1042, 2},
        {"ADD 1 TOTAL(1)", 1041, 2},
        {"ADD 1 PRICE(3", 1080, 2},
        {"ADD 1 PRICE(100000)", 1013, 2},
        {"ADD 1 PRICE(OK)", 1039, 2},
        {"ADD 1 PRICE(TITLE)", 1040, 2},
        {"ADD 1 PRICE(PRICE)", 1043, 2},
        {"ASK ORDERS TOTAL", 1037, 1},
        {"TURN-TO ORDERS", 1060, 1},
        {"TICK ORDERS", 1061, 1},
        {"SCROLL-TO OK 1", 1062, 1},
        {"EMPTY-LIST OK", 1063, 1},
        {"TICK ITEMS", 1064, 1},
        {"RUN TAB", 1074, 1},
        {"ENABLE-ITEM ORDERS @QUIT", 19, 2},
        {"ENABLE-ITEM ORDERS QUIT", 12, 2},
        {"SET-ATTRIBUTE OK \"SHINY\" 1", 1006, 2},
        {"ASSIGN \"x\" TOTAL", 1091, 2},
        {"ASSIGN 1 TITLE", 1052, 2},
        {"ASSIGN TITLE WIDE", 1083, 2},
        {"ASSIGN $REGISTER LINES", 1097, 2},
        {"IF-EQUAL TOTAL TITLE GO", 1089, 2},
        {"STATEMENT-79 WIDE TITLE GO", 1095, 2},
    };
    // The table that the long build below has to equal although dozens of refused statements went
    // through it.
    write({"CR", "    LEAVE"});
    const ByteBuffer expected = blob();

    ASSERT_EQ(call(Pda::open_table_build), 0);
    // A statement needs an event above it, and the build has none yet.
    EXPECT_EQ(send(Pda::add_line, "    LEAVE"), 1029);
    add({"CR"});
    for (const auto& [statement, error, operand] : cases) {
        EXPECT_EQ(send(Pda::add_line, std::string("    ") + statement), error) << statement;
        // After a refusal dialog_mode holds the number of the operand at fault.
        EXPECT_EQ(block.dialog_mode, operand) << statement;
    }
    EXPECT_EQ(send(Pda::parse_dialog_line, "    ADD 1 TOTAL"), 0) << "a check adds nothing";
    add({"    leave"});
    ASSERT_EQ(call(Pda::build_and_store_table), 0);
    // Compares the whole blob, so a name or literal left behind by a refused statement would show
    // even where no token refers to it.
    EXPECT_EQ(blob(), expected);
    // Storing the table ended the build, so there is none to add to.
    EXPECT_EQ(send(Pda::add_line, "    LEAVE"), 1076);
}

TEST_F(DialogLines, EventNamesAreNormalisedToTheirCodes) {
    // `state` goes into dialog_state and decides about case: with 0 the letter a becomes A, code
    // 41, and with 1 it stays a, code 61. The way back goes by the code alone, so CTI, which has
    // the code of TAB, comes back as TAB.
    const struct {
        const char* given;
        std::uint8_t state;
        const char* name;
        const char* code;
    } cases[] = {
        {"a", 0, "A", "33 41 00"},
        {"a", 1, "a", "33 61 00"},
        {"\"*\"", 0, "*", "33 2A 00"},
        {"spc", 0, "SPC", "33 20 00"},
        {"CTI", 0, "TAB", "33 09 00"},
        {"AT=", 0, "AT=", "32 3D 00"},
        {"window-closed", 0, "WINDOW-CLOSED", "39 03 00"},
    };
    for (const auto& [given, state, name, code] : cases) {
        // Set before the line is sent, as `send` leaves this field of the block alone.
        block.dialog_state = state;
        EXPECT_EQ(send(Pda::check_event_line, given), 0) << given;
        EXPECT_EQ(hex(bytes_of(line.event_code)), code);

        // The name is emptied so that event_text has to supply it. The top bit is set in the
        // event's class, 33 becoming B3, and must make no difference to the name found.
        line.event_name = "";
        line.event_code.event_class = DialogEventClass(number_of(line.event_code.event_class) | 0x80);
        EXPECT_EQ(call(Pda::event_text), 0);
        EXPECT_EQ(line.event_name.view(), name);
    }
    EXPECT_EQ(send(Pda::parse_dialog_line, "@QUIT"), 1009);
    EXPECT_EQ(send(Pda::parse_dialog_line, "A.B"), 17);
    // A class that belongs to no event.
    line.event_code.event_class = DialogEventClass{0x41};
    EXPECT_EQ(call(Pda::event_text), 1008);
}

// The call and the procedure are spelt differently, yet the list holds a single name in capitals.
TEST_F(DialogLines, AProcedureIsFoundWhateverCaseItIsCalledIn) {
    write({"CR", "    RUN go-on", "Go-On"});
    ASSERT_EQ(call(Pda::get_procedure_names), 0);
    EXPECT_EQ(as_text(runtime.addresses.resolve(block.buffer_pointer)), "\5GO-ON");
    // The size of the list in bytes: one for the length and five for GO-ON.
    EXPECT_EQ(block.result_count, 6);
}

TEST_F(DialogLines, EventsAndTablesHaveTheirLimits) {
    ASSERT_EQ(call(Pda::open_table_build), 0);
    // P0 to P511 are the 512 events a table may have. A name that is there already is reported as
    // such, even when the table is full.
    for (int i = 0; i < 512; ++i) add({"P" + std::to_string(i)});
    EXPECT_EQ(send(Pda::add_line, "P0"), 1004);
    EXPECT_EQ(send(Pda::add_line, "P512"), 1005);

    // Six bytes by the event's measure and seven in the table, so the tokens outgrow 2,048 bytes.
    add(Lines(341, "    ADD 1 TOTAL"));
    // 341 statements of six bytes measure 2,046, and another would make 2,052, above the limit of
    // 2,048. The two LEAVE that follow take one byte each and fill the event exactly.
    EXPECT_EQ(send(Pda::add_line, "    ADD 1 TOTAL"), 1072);
    add({"    LEAVE", "    LEAVE"});
    // The event is full now, so a statement is refused before its operands are looked at.
    EXPECT_EQ(send(Pda::add_line, "    ADD"), 1072);
    // An unknown field or a missing operand would have an error of its own, so 1072 shows that the
    // size is checked first.
    EXPECT_EQ(send(Pda::add_line, "    ADD 1 NOSUCH"), 1072);
    ASSERT_EQ(call(Pda::build_and_store_table), 0);
    // The 512 events, and below the last of them 341 ADD and two LEAVE.
    EXPECT_EQ(read().size(), 512U + 343U);

    ASSERT_EQ(call(Pda::open_table_build), 0);
    add({"CR", "    ADD 1 ROW"});
    // 260 comments of 255 letters make 66,300 bytes of text. Each line is accepted when it is
    // added; the size is refused only when the table is built.
    add(Lines(260, "*" + std::string(255, 'x')));
    EXPECT_EQ(call(Pda::build_and_store_table), 1075);
    // The failed build leaves the stored table and its dependencies as they were: TOTAL counts
    // once however many statements use it, and ROW, named only in the refused table, not at all.
    EXPECT_EQ(read().size(), 512U + 343U);
    EXPECT_EQ(dependencies_of("TOTAL"), 1U);
    EXPECT_EQ(dependencies_of("ROW"), 0U);
}

TEST_F(DialogLines, OnlyKnownFunctionCodesAreServed) {
    // The name is found in small letters and behind blanks. Here dialog_mode gives the number of
    // operands, three for IF-LESS, and dialog_code its code, the 0A of its tokens.
    EXPECT_EQ(send(Pda::describe_function, "    if-less"), 0);
    EXPECT_EQ(block.dialog_code, 10);
    EXPECT_EQ(block.dialog_mode, 3);
    EXPECT_EQ(call(Pda{20}), 0);
    EXPECT_EQ(call(Pda{24}), 1809);
}

// A stored table has no operand counts of its own to go by, so a changed count would make old
// tokens be read wrongly.
TEST(DialogLanguage, KeepsTheOperandCountsThatStoredTablesRelyOn) {
    std::string counts;
    dialog::OperandFlags used;
    for (const dialog::Function& function : dialog::functions()) {
        counts += std::to_string(function.operands.size());
        for (const auto operand : function.operands) used = used | operand;
    }
    // One digit for each function, in the order of their codes from 1: the tenth digit is the 3 of
    // IF-LESS and the fifteenth the 2 of ASSIGN.
    EXPECT_EQ(counts.substr(0, 48), "001111133333312321011111112211211122212221121033");
    // The fifth bit from the top is the only one clear.
    EXPECT_EQ(used.bits(), 0xF7FFFFFFU) << "every form but the unused fifth";
}

// Asks split_line itself, since the fixture's `send` takes only lines that can be split.
TEST(DialogText, ALineThatCannotBeSplitSaysWhy) {
    using enum dialog::LineTextFault;
    // A doubled quote inside a literal stands for one quote, so this literal runs on to the end of
    // the line.
    EXPECT_EQ(dialog::split_line(" ASSIGN 'it'' X").error(), literal_not_closed);
    // A line that is not indented names an event and is a single word. An indented one has room
    // for a statement and three operands, so the 4 in the next line is too many.
    EXPECT_EQ(dialog::split_line("ASSIGN 1 X").error(), too_many_words);
    EXPECT_EQ(dialog::split_line(" A 1 2 3 4").error(), too_many_words);
    EXPECT_EQ(dialog::split_line(std::string(31, 'P')).error(), word_too_long);
}

}  // namespace
}  // namespace qv::test
