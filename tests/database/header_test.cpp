/*
 * Checks the stored header of a screenset through the header client, the db-head and db-sset calls
 * and the raw blob. The client reads a fixed record from a blob whose texts follow that record,
 * and the tests compare both views. Several tests keep a record read earlier and write it back
 * after a change, to show that texts and taken numbers do not depend on the caller's copy. The
 * others cover defaults, blank fields, a damaged blob and a reset.
 */
#include <gmock/gmock.h>

#include "support/hex.h"
#include "support/test_screenset.h"

namespace qv::test {
namespace {

struct ScreensetHeaders : ::testing::Test, TestScreenset {
    ScreensetHeaders() : TestScreenset("a.b.cc") {}

    // The handle is read from the screenset's data at each call, so it is current even after a
    // load or a reset.
    StoreHandle blob_at(std::size_t offset) { return load_padded<RecordHandle>(*store.screenset_data(), offset); }
    StoreHandle header_blob() { return blob_at(5); }
};

TEST_F(ScreensetHeaders, ANewScreensetHasItsDefaults) {
    const DbHeadRecord record = *header.read();
    // The length is given because the expected text contains zero bytes, at which a plain literal
    // would end.
    EXPECT_EQ(as_text(bytes_of(record).subspan(2, 11)), std::string_view("2.5.99\0\0$.,", 11));
    EXPECT_EQ(hex(bytes_of(record).subspan(81, 38)),
              "01 01 01 00 00 00 00 00 00 00 00 00 00 00 00 00 83 00 00 00 04 00 00 00 00 00 00 "
              "00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(*header.text(HeaderText::error_file), "qverror.err");
    EXPECT_EQ(*header.text(HeaderText::format_program), "qvusrfmt.gnt");
    EXPECT_EQ(*header.text(HeaderText::translation_program), "qvtrans.gnt");
    EXPECT_EQ(as_text(bytes_of(store.header().value_or({})).last(4)), std::string_view(".\0$ ", 4));

    // The length starts at 9 so that the 0 afterwards proves that the call cleared it.
    HeaderTextRecord text{.length = 9};
    EXPECT_EQ(call("db-head", 10, text), 1200);
    EXPECT_EQ(block.section_absent, 1);
    EXPECT_EQ(text.length, 0);

    EXPECT_EQ(hex(*store.blob(blob_at(1))),
              "FF FF 01 00 00 00 00 00 4B 00 02 00 4D 00 00 00 4D 00 00 00 4D 00 00 00 4D 00 00 20 00 03 00 02 00 04 " +
                  hex(ByteBuffer(22)) + " 31 41 00 00 01 00 01 01 00 39 03 00 00 01 00 02 01 00 01 01 00");
}

TEST_F(ScreensetHeaders, TextsSurviveAWriteOfAStaleRecord) {
    const DbHeadRecord stale = *header.read();
    const std::string longest(255, 'x');
    ASSERT_TRUE(header.write_text(HeaderText::base_library, longest));
    ASSERT_TRUE(header.write_text(HeaderText::error_file, ""));
    // The stale record was read before both texts changed; writing it must not bring the old ones
    // back.
    ASSERT_TRUE(header.write(stale));

    EXPECT_EQ(*header.text(HeaderText::error_file), "");
    EXPECT_EQ(*header.text(HeaderText::format_program), "qvusrfmt.gnt");
    EXPECT_EQ(*header.text(HeaderText::base_library), longest);
    // The record takes 256 bytes and each text its length plus one: 13 for the format program, 12
    // for the translation program and 256 for the base library. The emptied error file takes
    // nothing.
    EXPECT_EQ(store.blob(header_blob())->size(), 256u + 13 + 12 + 256);
}

TEST_F(ScreensetHeaders, TakenNumbersSurviveReadingWritingSavingAndLoading) {
    const DbHeadRecord stale = *header.read();
    EXPECT_EQ(*header.take_number(), 1u);
    EXPECT_EQ(*header.take_number(), 2u);
    // Writing a record from before the two calls must not free the numbers 1 and 2 again.
    ASSERT_TRUE(header.write(stale));
    ASSERT_TRUE(screenset.save(directory / "a.gs"));
    ASSERT_TRUE(screenset.load(directory / "a.gs"));
    EXPECT_EQ(*header.take_number(), 3u);

    // There are 128 numbers in all; this takes the rest.
    for (std::uint32_t number = 4; number <= 128; ++number) EXPECT_EQ(*header.take_number(), number);
    const ByteBuffer full = *store.blob(header_blob());
    // Returning a number outside 1 to 128 succeeds and changes nothing, so the next take still
    // finds them all in use.
    for (const std::uint32_t outside : {0, 129, 200}) EXPECT_TRUE(header.return_number(outside));
    EXPECT_EQ(*store.blob(header_blob()), full);
    EXPECT_EQ(code_of(header.take_number()), 1811);
    ASSERT_TRUE(header.return_number(9));
    EXPECT_EQ(*header.take_number(), 9u);
}

TEST_F(ScreensetHeaders, FieldsThatEarlierVersionsLeftBlankAreFilledIn) {
    change_header([](DbHeadRecord& record) {
        // Blanks are replaced on reading. The first range gets values of its own, not the zeros
        // that a new screenset has there; the second becomes zeros.
        std::ranges::fill(bytes_of(record).subspan(85, 12), ' ');
        std::ranges::fill(bytes_of(record).subspan(120, 4), ' ');
    });
    const DbHeadRecord record = *header.read();
    EXPECT_EQ(hex(bytes_of(record).subspan(85, 12)), "02 05 62 20 01 00 00 00 00 00 00 00");
    EXPECT_EQ(hex(bytes_of(record).subspan(119, 5)), "00 00 00 00 00");
}

TEST_F(ScreensetHeaders, ADamagedHeaderIsReportedAndNotReplaced) {
    ByteBuffer cut = *store.blob(header_blob());
    // A blob one byte short must make reads and writes fail rather than be replaced with defaults,
    // and it must stop a save.
    cut.pop_back();
    ASSERT_TRUE(store.write_blob(header_blob(), cut));

    EXPECT_EQ(code_of(header.write_text(HeaderText::icon_file, "a.icn")), 57);
    EXPECT_EQ(code_of(header.text(HeaderText::error_file)), 57);
    EXPECT_EQ(code_of(screenset.save(directory / "a.gs")), 309);
    EXPECT_EQ(*store.blob(header_blob()), cut);
}

TEST_F(ScreensetHeaders, AfterAResetTheFirstTextCreatesTheHeader) {
    // The bytes are stored as given, between a leading 07 and three blanks; put replaces them in
    // place.
    DbSsetRecord record;
    record.bytes.fill(9);
    ASSERT_EQ(call("db-sset", DbSsetFunction::reset, record), 0);
    EXPECT_EQ(hex(bytes_of(store.header().value_or({}))), "07 " + hex(record.bytes) + " 20 20 20");
    DbSsetRecord read;
    EXPECT_EQ(call("db-sset", DbSsetFunction::get, read), 0);
    EXPECT_EQ(read.bytes, record.bytes);
    record.bytes.fill(4);
    ASSERT_EQ(call("db-sset", DbSsetFunction::put, record), 0);
    EXPECT_EQ(hex(bytes_of(store.header().value_or({}))), "07 " + hex(record.bytes) + " 20 20 20");

    EXPECT_EQ(code_of(header.read()), 56);
    EXPECT_EQ(code_of(header.text(HeaderText::error_file)), 56);
    ASSERT_TRUE(header.write_text(HeaderText::error_file, "a.err"));
    // The new header is the 256-byte record and the text of 5 characters plus one.
    EXPECT_EQ(store.blob(header_blob())->size(), 262u);
    // A header made this way starts with a blank number map.
    EXPECT_EQ(header.read()->number_map[0], ' ');
}

}  // namespace
}  // namespace qv::test
