/*
 * Dialogs are written as lines of text through numbered table functions, then read back and
 * compared with the lines, status codes and dependency counts expected. Calls that name no owner
 * work on the screenset's own dialog, others on a window or a control. The functions keep state
 * between calls, so an open must come before the lines that are added, and a matching store, close
 * or end after them. Some tests go round the functions and patch the stored blob, to see what the
 * reader makes of damage.
 */
#include <random>

#include "database/client/dialog_client.h"
#include "dialog_fixture.h"
#include "support/hex.h"

namespace qv::test {
namespace {

using ::testing::ElementsAre;

constexpr const char* corrupt = "* ERROR: Dialog Table Corrupt For Current Event";
// Event k, counted from 0, starts at 56 + 9 x k, so the second lies at 65; with two events the
// tokens begin at 74.
constexpr std::size_t first_event = 56;
constexpr std::size_t event_size = 9;

struct DialogTables : DialogFixture {
    // Patches a copy of the stored blob and puts it back with its length unchanged, so the offset
    // plus the given bytes must lie within the table.
    void damage(std::size_t offset, std::string_view bytes) {
        ByteBuffer table = blob();
        std::ranges::copy(from_hex(bytes), table.data() + offset);
        overwrite_blob(table);
    }
};

TEST_F(DialogTables, ANewScreensetLeavesOnEscapeAndOnClosing) {
    EXPECT_THAT(read(), ElementsAre("KEY-ESCAPE", "    LEAVE", "WINDOW-CLOSED", "    LEAVE"));
    EXPECT_EQ(call(Pda::open_for_reading, orders), 213);
}

TEST_F(DialogTables, EachOwnerKeepsItsOwnDialogAndTheCurrentObjectStays) {
    const StoreHandle current = *store.push_object();
    write({"CR", "    HIDE OK"}, orders);
    write({"BUTTON-PICKED", "    SHOW OTHER"}, button);

    EXPECT_EQ(block.record_key, orders.window);
    EXPECT_THAT(read(orders), ElementsAre("CR", "    HIDE OK"));
    EXPECT_THAT(read(button), ElementsAre("BUTTON-PICKED", "    SHOW OTHER"));
    EXPECT_EQ(*store.pop_object(), current);
    EXPECT_EQ(store.pop_object().error(), FsiStatus::stack_empty);
}

TEST_F(DialogTables, AnOwnersOtherDataSurvivesItsFirstDialog) {
    store.put_object_data(orders.window, from_hex("00 AA BB"));
    EXPECT_EQ(call(Pda::open_for_reading, orders), 1058);
    write({"CR"}, orders);
    // The leading 00 has made way for a head of five bytes, which is why AA BB is now looked for
    // from offset 5.
    EXPECT_EQ(hex(ConstBytes(*store.object_data(orders.window)).subspan(5)), "AA BB");
}

TEST_F(DialogTables, DeletingAFieldCommentsOutItsLinesAndNothingElse) {
    // ROW is just a subscript here, yet that is enough to comment the statement out. The star
    // takes the place of the four blanks.
    write({"CR", "    ADD 1 TOTAL", "*note", "    ADD PRICE(ROW) TOTAL", "    ASSIGN 'a\"b' TITLE"}, button);
    write({"TAB", "    ADD ROW ROW", "    ADD 2 TOTAL"});

    ASSERT_EQ(call(Pda::open_table_build, orders), 0);
    add({"BS"});
    delete_field("ROW");
    add({"    LEAVE"});
    ASSERT_EQ(call(Pda::build_and_store_table), 0);

    EXPECT_THAT(read(button),
                ElementsAre("CR", "    ADD 1 TOTAL", "*note", "*ADD PRICE(ROW) TOTAL", "    ASSIGN 'a\"b' TITLE"));
    EXPECT_THAT(read(), ElementsAre("TAB", "*ADD ROW ROW", "    ADD 2 TOTAL"));
    EXPECT_THAT(read(orders), ElementsAre("BS", "    LEAVE")) << "the build that was open meanwhile";
    // Counted by dialog, not by statement: button and the screenset still use TOTAL, while the one
    // statement naming PRICE is now a comment.
    EXPECT_EQ(dependencies_of("TOTAL"), 2U);
    EXPECT_EQ(dependencies_of("PRICE"), 0U);
}

TEST_F(DialogTables, AStatementTooLongForACommentKeepsItsBeginning) {
    write({"CR", "    ASSIGN \"" + std::string(255, 'x') + "\" TITLE"});
    delete_field("TITLE");
    // After the star 255 characters fit: ASSIGN, a blank and the quote take 8, leaving room for
    // 247 of the 255 x's and no closing quote.
    EXPECT_THAT(read(), ElementsAre("CR", "*ASSIGN \"" + std::string(247, 'x')));

    call(Pda::open_for_reading);
    call(Pda::get_next_dialog_line);
    line.option = PdaOption::describe_comments;
    call(Pda::get_next_dialog_line);
    EXPECT_EQ(hex(bytes_of(description).first(5)), "00 04 00 FA 41");
    EXPECT_EQ(hex(bytes_of(description).last(3)), "78 00 00");
}

TEST_F(DialogTables, DependenciesAreDroppedBeforeAnOwnerGoes) {
    write({"CR", "    ADD 1 TOTAL"}, orders);
    write({"CR", "    ADD 1 TOTAL"}, button);

    EXPECT_EQ(call(Pda::drop_control_dependencies, orders), 0);
    EXPECT_EQ(dependencies_of("TOTAL"), 1U);
    EXPECT_EQ(call(Pda::drop_dialog_dependencies, orders), 0);
    EXPECT_EQ(dependencies_of("TOTAL"), 0U);
    EXPECT_EQ(call(Pda::drop_dialog_dependencies, {DialogLevel::control, orders.window, 2}), 0) << "it has no dialog";
}

TEST_F(DialogTables, ABatchReplacesWholeEventsCommentsIncluded) {
    write({"CR", "    ADD 1 TOTAL", "*old", "    ADD 2 TOTAL", "TAB", "*why", "    ADD 3 ROW", "BS"}, orders);
    ASSERT_EQ(call(Pda::begin_batch, orders), 0);

    ASSERT_EQ(send(Pda::read_batch_event, "TAB"), 0);
    EXPECT_EQ(dialog::text_of_line(line), "    ADD 3 ROW");
    EXPECT_EQ(call(Pda::read_batch_event), 1019);
    EXPECT_EQ(send(Pda::read_batch_event, "SPC"), 1009);

    EXPECT_EQ(send(Pda::remove_batch_event, "BS"), 0);
    // Input is brought to its stored form: ctm reads back as CR, and LEAVE NOW loses its second
    // word. As CR is given anew, its old lines go, the comment too, and the event moves behind
    // TAB.
    add({"ctm", "*new", "    LEAVE NOW"});
    EXPECT_EQ(send(Pda::add_line, "    ADD 1 ABSENT"), 12);
    ASSERT_EQ(call(Pda::end_batch, orders), 0);

    EXPECT_THAT(read(orders), ElementsAre("TAB", "*why", "    ADD 3 ROW", "CR", "*new", "    LEAVE", "*ADD 1 ABSENT"));
    EXPECT_EQ(dependencies_of("TOTAL"), 0U);
    EXPECT_EQ(dependencies_of("ROW"), 1U);
}

TEST_F(DialogTables, ARegisteredDialogIsLeftToItsEditor) {
    write({"CR", "    ADD 1 ROW", "    LEAVE"});
    // 213 says that there is no dialog to read, but the batch is open all the same: BS is
    // collected here and stored at the end of the test.
    ASSERT_EQ(call(Pda::begin_batch, orders), 213);
    add({"BS"});

    block.name = "EDITOR";
    for (const Owner& owner : {Owner{}, orders}) ASSERT_EQ(call(Pda::register_table, owner), 0);
    block.name = "";
    // The name was emptied, so the EDITOR found in the block afterwards comes from the refusals,
    // which report the holder. The refused end_batch does not discard the open batch.
    for (const Pda function : {Pda::open_table_build, Pda::open_for_rewrite, Pda::open_for_append, Pda::end_batch,
                               Pda::register_table, Pda::query_registration}) {
        EXPECT_EQ(call(function, orders), 1082) << number_of(function);
    }
    EXPECT_EQ(block.name, "EDITOR");

    const ByteBuffer before = blob();
    // The registered dialog is not rewritten, so its statement now refers to a field that is gone
    // and reads as corrupt; the LEAVE after it is still readable.
    delete_field("ROW");
    EXPECT_EQ(blob(), before);
    EXPECT_THAT(read(), ElementsAre("CR", corrupt, "    LEAVE"));

    // Two registrations exist already, so four more make six and the next is refused.
    for (StoreHandle slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(call(Pda::register_table, {DialogLevel::control, 1, slot}), slot <= 4 ? 0 : 1082);
    }
    call(Pda::release_registration, orders);
    EXPECT_EQ(call(Pda::end_batch, orders), 0);
    EXPECT_THAT(read(orders), ElementsAre("BS"));
}

TEST_F(DialogTables, AppendingContinuesTheLastEventAndItsLineCount) {
    write({"CR", "    ADD 1 TOTAL"});
    ASSERT_EQ(call(Pda::open_for_append), 0);
    EXPECT_EQ(send(Pda::add_line, "CR"), 1004);
    add({"*more", "    ADD 2 TOTAL", "TAB"});
    ASSERT_EQ(call(Pda::close_append), 0);

    EXPECT_THAT(read(), ElementsAre("CR", "    ADD 1 TOTAL", "*more", "    ADD 2 TOTAL", "TAB"));
    EXPECT_EQ(dependencies_of("TOTAL"), 1U);
}

/// A number's code does not count towards an event's room, but a subscript's does. Stored, the last event below takes
/// 15 + 337 x 6 = 2,037 of its 2,048, in 2,374 token bytes: there is room for one more statement of 6.
TEST_F(DialogTables, AppendingLeavesTheLastEventTheRoomThatItsStatementsLeft) {
    // Each ADD 1 TOTAL takes 7 token bytes, of which 6 count: 337 x 7 + 15 = 2,374. The first one
    // appended brings 2,037 to 2,043; a second would need 2,049 and gets 1072.
    Lines lines(337, "    ADD 1 TOTAL");
    lines.insert(lines.begin(), {"CR", "    ADD PRICE(ROW) PRICE(3)"});
    write(lines);

    ASSERT_EQ(call(Pda::open_for_append), 0);
    EXPECT_EQ(send(Pda::add_line, "    ADD 1 TOTAL"), 0);
    EXPECT_EQ(send(Pda::add_line, "    ADD 1 TOTAL"), 1072);
    ASSERT_EQ(call(Pda::close_append), 0);
    EXPECT_EQ(read().size(), 340U);
}

TEST_F(DialogTables, TheStatementsOfAnUnknownEventNeverJoinAnother) {
    write({"CR", "    LEAVE", "TAB", "    ADD 1 TOTAL"});
    damage(first_event + event_size, "3F 77");
    EXPECT_THAT(read(), ElementsAre("CR", "    LEAVE", "*Removed Event", "    ADD 1 TOTAL"));

    // Rebuilding turns the statement into a comment. Left as it was, with no event line before it,
    // it would count as part of CR.
    call(Pda::begin_batch);
    call(Pda::end_batch);
    EXPECT_THAT(read(), ElementsAre("CR", "    LEAVE", "*Removed Event", "*ADD 1 TOTAL"));
}

TEST_F(DialogTables, AnEditorStoresAllOfItsLinesOrHearsWhichWordIsWrong) {
    DialogClient client(library.database());
    EXPECT_TRUE(client.lines(button)->empty());
    write({"CR", "    LEAVE", "TAB", "    ADD 1 TOTAL"});
    damage(first_event + event_size, "3F 77");

    auto lines = *client.lines({});
    lines.push_back(*dialog::split_line("    ADD 1 TITLE"));
    const DialogRefusal refusal = client.replace(button, lines).error();
    EXPECT_EQ(refusal.line, 4U);
    EXPECT_EQ(refusal.operand, 2U);
    EXPECT_EQ(refusal.failure.name, "TITLE");
    EXPECT_TRUE(client.lines(button)->empty());

    lines.pop_back();
    ASSERT_TRUE(client.replace(button, lines));
    EXPECT_THAT(read(button), ElementsAre("CR", "    LEAVE", "*Removed Event", "*ADD 1 TOTAL"));
}

TEST_F(DialogTables, AnUnreadableTableOpensNoBatchAndKeepsItsDependencies) {
    write({"CR", "    ADD 1 TOTAL"});
    damage(first_event, "41");
    // Unlike an owner without a dialog, a table that cannot be read opens no batch, so end_batch
    // finds none and returns 1076.
    EXPECT_EQ(call(Pda::begin_batch), 1008);
    EXPECT_EQ(call(Pda::end_batch), 1076);
    EXPECT_EQ(dependencies_of("TOTAL"), 1U);

    overwrite_blob(from_hex("FF FF 00"));
    EXPECT_EQ(call(Pda::open_for_append), 1903);
}

TEST_F(DialogTables, TheOlderShortHeaderIsStillRead) {
    // These are 38 bytes in all, fewer than the 56 that come before the first event in the usual
    // layout.
    overwrite_blob(
        from_hex("00 01 01 00 00 00 00 00 25 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                 "33 09 00 00 01 00 01 01 00 01 00"));
    EXPECT_THAT(read(), ElementsAre("TAB", "    LEAVE"));
}

TEST_F(DialogTables, DamageCostsOnlyItsOwnEvent) {
    constexpr std::size_t tokens = first_event + 2 * event_size;
    const std::pair<std::size_t, const char*> damages[] = {
        {tokens, "7D"},              // no such function
        {tokens + 2, "FF FF"},       // a literal outside its section
        {tokens + 5, "00 00"},       // reference 0
        {tokens + 1, "92 00 0E"},    // attribute 14
        {first_event + 3, "00 05"},  // the event ends inside a token
        {first_event + 5, "FF FF"},  // its tokens lie outside the table
    };
    // The dialog is written anew in each round so that damage does not add up. One bad token costs
    // CR its LEAVE as well, since the corrupt line replaces all statements of the event.
    for (const auto& [offset, bytes] : damages) {
        write({"CR", "    ASSIGN \"a\" TITLE", "    LEAVE", "TAB", "    LEAVE"});
        damage(offset, bytes);
        EXPECT_THAT(read(), ElementsAre("CR", corrupt, "TAB", "    LEAVE")) << bytes;
    }
}

TEST_F(DialogTables, NoDamageKeepsAWalkOrARebuildFromEnding) {
    write({"*c", "CR", "    IF-EQUAL PRICE(ROW) 1 GO", "GO", "    ASSIGN \"a\" TITLE", "    ENABLE-ITEM $WINDOW X"});
    const ByteBuffer sound = blob();

    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        ByteBuffer table = sound;
        for (int i = 0; i < 3; ++i) table[random() % table.size()] = static_cast<std::uint8_t>(random());
        overwrite_blob(table);

        // No particular code is expected, as the three random bytes may or may not hit something
        // vital. Both calls must return, and 1076 must appear exactly when begin_batch failed.
        const bool readable = call(Pda::begin_batch) == 0;
        EXPECT_EQ(call(Pda::end_batch) != 1076, readable);
    }
}

}  // namespace
}  // namespace qv::test
