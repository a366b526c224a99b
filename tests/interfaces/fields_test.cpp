/*
 * Checks the types from which records are built, by their bytes: a struct of them must have the
 * layout of the block it stands for, with numbers high byte first. The helpers that read and write
 * at an offset must give nothing, and change nothing, where the value does not fit in the buffer.
 */
#include "interfaces/fields.h"

#include <gtest/gtest.h>

#include "support/hex.h"

namespace qv {
namespace {

using test::hex;

enum class Option : std::uint16_t { low = 0x0001, high = 0x0100 };

struct Sample {
    std::uint8_t first = 1;
    BigEndian<std::int32_t> number = -2;
    Flags<Option> options = Option::high;
    Text<3> text = "a";
    Digits<2> digits = 107;
    Flag flag = true;
};

TEST(Fields, AStructOfFieldsIsItsOwnFormat) {
    const Sample sample;
    // 61 20 20 is the text padded with blanks, and 30 37 are the digits 07, the last two of 107.
    EXPECT_EQ(hex(bytes_of(sample)), "01 FF FF FF FE 01 00 61 20 20 30 37 00 01");
    EXPECT_EQ(sample.number, -2);
    EXPECT_EQ(sample.digits, 7U);
}

TEST(Fields, FlagsCarryBitsThatTheyDoNotName) {
    auto options = Flags<Option>::from_bits(0x8100);
    options.clear(Option::high);
    options.set(Option::low);
    // 0x8100 loses 0x0100 and gains 0x0001; 0x8000, which Option does not name, stays.
    EXPECT_EQ(options.bits(), 0x8001);
    EXPECT_EQ(NativeFlags<Option>(options).bits(), 0x8001);
}

TEST(Fields, TextIgnoresPaddingAndNeverReachesPastItsWidth) {
    EXPECT_EQ(Text<4>("ab"), "ab    ");
    EXPECT_EQ(Text<4>("abcdef").view(), "abcd");
    EXPECT_EQ(Text<4>("ab").first(200), "ab  ");
    EXPECT_FALSE(Text<4>(std::string_view("\0", 1)).blank());
}

TEST(Fields, OnlyDigitsMakeANumber) {
    EXPECT_EQ(parse_number(" 4294967295 "), 4294967295U);
    for (const char* text : {"", "4294967296", "-1", "1 2", "1x"}) EXPECT_FALSE(parse_number(text)) << text;
}

TEST(Fields, OverlaidFieldsOfASparseBlockShareTheirBytes) {
    constexpr Field<BigEndian<std::uint16_t>, 5> word;
    constexpr Field<std::uint8_t, 6> low_byte;
    SparseBlock<7> block;
    block[word] = 0x1234;
    // The word fills bytes 5 and 6, so byte 6 is its low half.
    EXPECT_EQ(block[low_byte], 0x34);
}

TEST(Bytes, OffsetsFromAFileCannotReachOutside) {
    using Word = BigEndian<std::uint16_t>;
    ByteBuffer bytes{1, 2, 3};
    EXPECT_EQ(load<Word>(bytes, 1)->value(), 0x0203);
    EXPECT_EQ(load_padded<Word>(bytes, 2), 0x0300);
    // Offset 2 leaves one byte for a word of two. SIZE_MAX plus 2 would wrap round to 1, so a
    // check by plain addition would let it pass.
    for (const std::size_t offset : {std::size_t{2}, std::size_t{4}, SIZE_MAX}) {
        EXPECT_FALSE(load<Word>(bytes, offset));
        EXPECT_FALSE(put(bytes, offset, Word(9)));
        EXPECT_EQ(view_as<Word>(bytes, offset), nullptr);
    }
    EXPECT_EQ(hex(bytes), "01 02 03");
}

}  // namespace
}  // namespace qv
