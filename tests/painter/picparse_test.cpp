/*
 * Checks picparse with tables of pictures and the outcomes expected for them. A case is copied
 * into a block, parsed, and turned into one line of text: either the error and its position, or
 * the item's type, size and descriptor bytes. The expected lines can then be compared as plain
 * strings. The last test calls picparse directly, because it needs the same block for two pictures
 * in a row.
 */
#include "painter/picture/picparse.h"

#include <gtest/gtest.h>

#include "support/hex.h"

namespace qv {
namespace {

constexpr PicParseBlock usual{.sign_options = PicSignOption::separate};
constexpr PicParseBlock blank_when_zero{.blank_when_zero = 1};
constexpr PicParseBlock justified{.justified = 1};

// Takes raw bits, so that cases can also give combinations that have no name.
constexpr PicParseBlock with_sign_options(std::uint8_t bits) {
    return {.sign_options = Flags<PicSignOption>::from_bits(bits)};
}

struct Case {
    const char* picture;
    const char* outcome;
    // Cases that give no clauses get a separate sign. A case that gives its own block replaces
    // this entirely, sign option included.
    PicParseBlock clauses = usual;
};

// The block is taken by value, so no case sees the result of an earlier one.
std::string outcome_of(const char* picture, PicParseBlock block) {
    using std::to_string;
    block.string = picture;
    picparse(block);
    if (block.error_code != PicError::none) {
        return "error " + to_string(number_of(block.error_code)) + " at " + to_string(block.error_position);
    }
    // Only the used part of the descriptor is shown; what lies behind it is not compared.
    return "type " + to_string(number_of(block.item_type)) + ", size " + to_string(block.item_size.value()) + ": " +
           test::hex(ConstBytes(block.descriptor).first(block.descriptor_length));
}

void expect_outcomes(std::initializer_list<Case> cases) {
    for (const Case& each : cases) EXPECT_EQ(outcome_of(each.picture, each.clauses), each.outcome) << each.picture;
}

// The size counts stored characters. V and P take no room, so 9(5)V99 has 7 and PPP999 has 3. A
// separate sign adds one, so S9(5) has 6 by default, but 5 with the sign bits 0x40 or 0x21.
TEST(Picture, NumericItemsDescribeTheirDigitsPointAndSign) {
    expect_outcomes({
        {"9(5)V99", "type 0, size 7: A6 93"},
        {"PPP999", "type 0, size 3: A2 97"},
        {"999PPP", "type 0, size 3: A2 8E"},
        {"V9(15)", "type 0, size 15: BF 84"},
        {"9(18)", "type 0, size 18: B1 91"},
        {"S9(5)", "type 0, size 6: A4 31"},
        {"S9(5)", "type 0, size 5: A4 51", with_sign_options(0x40)},
        {"S9(5)", "type 0, size 6: A4 71", with_sign_options(0x60)},
        {"S9(5)", "type 0, size 5: A4 11", with_sign_options(0x21)},
    });
}

// Letters of one kind give a type of their own, while a mixture such as A9 counts as X. Justified
// X, A and N items get the next higher type number.
TEST(Picture, CharacterItemsAreTypedByTheirLetters) {
    expect_outcomes({
        {"X(65535)", "type 8, size 65535: 20 00"},
        {"A9", "type 8, size 2: 20 00"},
        {"X(10)", "type 9, size 10: 20 00", justified},
        {"A(600)", "type 10, size 600: 20 00"},
        {"AA", "type 11, size 2: 20 00", justified},
        {"N9", "type 16, size 2: 20 00"},
        {"NN", "type 17, size 2: 20 00", justified},
        {"GG", "type 19, size 2: 20 00"},
    });
}

// Inserted characters count towards the size, and CR or DB count as two: $$$,$$9.99CR has 12.
// Blank when zero alone turns a numeric picture into an edited one, as 9(4) shows with type 12.
TEST(Picture, EditedItemsCarryTheirNormalisedPicture) {
    expect_outcomes({
        {"ZZ,ZZ9.99-", "type 12, size 10: 66 61 70 61 40 E0 41 10"},
        {"$$$,$$9.99CR", "type 12, size 12: 66 52 70 51 40 E0 41 81"},
        {"9.999,99", "type 12, size 8: 64 40 70 42 E0 41", {.decimal_point = ','}},
        {"+L**9", "type 12, size 5: 63 20 50 D1 40", {.currency_sign = 'L'}},
        {"$$ZZ9", "type 12, size 5: 61 53 40"},
        {"99-", "type 12, size 3: 62 41 A0 10"},
        {"99PPP-", "type 12, size 3: 62 41 C2 10"},
        {"PP9DB", "type 12, size 3: 62 C1 40 B1"},
        {"99CR", "type 12, size 4: 61 41 81"},
        {"-(17)9", "type 12, size 18: 62 1F 10 40"},
        {"9(4)", "type 12, size 4: 20 43", blank_when_zero},
        {"9V99", "type 12, size 3: 22 40 A0 41", blank_when_zero},
        {"A(3)B", "type 13, size 4: A1 12 00"},
        {"XXBXX", "type 14, size 5: E2 81 00 81"},
        {"NB9", "type 18, size 5: E2 80 00 40"},
        {"G(2)BG", "type 20, size 4: E2 81 00 80"},
    });
}

// A closing full stop or comma ends the picture, as does a semicolon or blank with anything after
// it. What is left is S9V9: two digits and a separate sign, size 3.
TEST(Picture, CaseAndWhatFollowsThePictureDoNotCount) {
    for (const char* picture : {"s9v9", "S9V9.", "S9V9,", "S9V9;XX", "S9V9 XX"}) {
        EXPECT_EQ(outcome_of(picture, usual), "type 0, size 3: A1 32") << picture;
    }
    EXPECT_EQ(outcome_of("z9cr", usual), "type 12, size 4: 62 60 40 81");
}

// Values other than 1 do not switch a clause on. With justified set to 1 the picture 99 would be
// refused with error 11, but 2 lets it through.
TEST(Picture, ClausesOutsideTheirValuesCountAsNotGiven) {
    expect_outcomes({
        {"9(4)", "type 0, size 4: A3 91", {.blank_when_zero = 2}},
        {"99", "type 0, size 2: A1 91", {.justified = 2}},
        {"9.9", "type 12, size 3: 62 40 E0 40", {.decimal_point = ';'}},
    });
}

// Positions count from 1. A character that does not fit is reported one place after itself: in
// 9(3)(2) the second bracket is the fifth character, so the error is at 6. Faults of the whole
// picture, such as a clause that does not suit it, are reported just past its end.
TEST(Picture, AFaultIsReportedWhereTheScanStood) {
    expect_outcomes({
        {"", "error 30 at 1"},
        {"B", "error 30 at 2"},
        {"E", "error 30 at 2"},
        {"99CB", "error 30 at 4"},
        {"99DR", "error 30 at 4"},
        {"9(3)(2)", "error 30 at 6"},
        {"V(2)9", "error 30 at 5"},
        {"9Z", "error 30 at 3"},
        {"9S9", "error 30 at 3"},
        {"9.9.9", "error 30 at 5"},
        {"+-9", "error 30 at 3"},
        {"Z*9", "error 30 at 3"},
        {"XN", "error 30 at 3"},
        {"NG", "error 30 at 3"},
        {"G9B", "error 30 at 4"},
        {".$9", "error 30 at 3"},
        {"X(0)", "error 142 at 3"},
        {"X(5", "error 148 at 4"},
        {"X(4294967296)", "error 127 at 12"},
        {"99", "error 11 at 3", justified},
        {"GG", "error 11 at 3", justified},
        {"XBX", "error 11 at 4", justified},
        {"S99", "error 12 at 4", blank_when_zero},
        {"XX", "error 12 at 3", blank_when_zero},
        {"X(10)", "error 12 at 6", {.blank_when_zero = 1, .justified = 1}},
    });
}

// Sums must not wrap at 32 bits: 4294967295 + 2 would come out as 1 and pass as a tiny item. The
// factor 18446744073709551617 would likewise become 1 in 64 bits, so it is refused as a number, as
// 4294967296 is.
TEST(Picture, LimitsHoldHoweverLargeTheFactors) {
    expect_outcomes({
        {"9(19)", "error 13 at 6"},
        {"Z(18)9", "error 13 at 7"},
        {"9(4294967295)9(2)", "error 13 at 18"},
        {"X(65536)", "error 166 at 9"},
        {"X(4294967295)XX", "error 166 at 16"},
        {"X(18446744073709551617)", "error 127 at 22"},
        {"A(65536)", "error 30 at 9"},
        {"B(495)9", "error 32 at 8"},
        {"A(600)B", "error 32 at 8"},
    });
    // The descriptor is long here, so just its beginning is compared. 480 insertions still fit,
    // while 495 are refused above.
    EXPECT_TRUE(outcome_of("B(480)9", usual).starts_with("type 12, size 481: 7E 0F"));
}

TEST(Picture, ARefusalLeavesThePreviousResultInTheBlock) {
    PicParseBlock block{.string = "XBX"};
    picparse(block);
    const PicParseBlock accepted = block;

    block.string = "9(19)";
    picparse(block);
    // The refused picture asks for 19 digits, yet the size is still the 3 of XBX: results are
    // stored only once a picture is accepted.
    EXPECT_EQ(block.item_size, 3);
    EXPECT_EQ(block.descriptor, accepted.descriptor);
    // The unused end of the descriptor holds blanks, not zeros.
    EXPECT_EQ(block.descriptor.back(), ' ');
}

}  // namespace
}  // namespace qv
