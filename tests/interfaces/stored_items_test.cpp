/*
 * Encodes the variable part of stored items and parses it back. VariableData is the outer layer,
 * with a count of blobs, their handles and a number where there are any, and its items are the
 * bytes that LabelItem, ColumnFormat and the others read. A parse fails when a length points past
 * the data.
 */
#include "interfaces/stored_items.h"

#include <gmock/gmock.h>

#include "interfaces/fem_parm_block.h"
#include "interfaces/text_list.h"

namespace qv {
namespace {

using testing::ElementsAre;

TEST(VariableData, ItemsFollowTheBlobsAndTheNumber) {
    VariableData data{.blobs = {0x0102, 7}, .number = 9, .items = LabelItem{"OK"}.encode()};
    const ByteBuffer bytes = data.encode();
    // The count 2, the handles 0x0102 and 7 in four bytes each, the number 9 in two, then the
    // label behind its length.
    EXPECT_THAT(bytes, ElementsAre(2, 0, 0, 1, 2, 0, 0, 0, 7, 0, 9, 0, 2, 'O', 'K'));
    EXPECT_EQ(VariableData::parse(bytes)->encode(), bytes);
}

TEST(VariableData, AColumnHasNeitherBlobsNorNumber) {
    const VariableData data{.blobs = {}, .items = ColumnFormat{"X", 8, "YZ"}.encode()};
    EXPECT_THAT(data.encode(), ElementsAre(0, 1, 'X', 8, 2, 'Y', 'Z'));
    EXPECT_EQ(ColumnFormat::parse(VariableData::parse(data.encode())->items)->descriptor, "YZ");
}

TEST(StoredItems, AnAbsentTailIsEmptyButALengthBeyondTheDataIsDamage) {
    EXPECT_EQ(FieldFormat::parse(ByteBuffer{1, 8}, true)->picture, "");
    // Two handles need eight bytes after the count, and five are there.
    EXPECT_FALSE(VariableData::parse(ByteBuffer{2, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(LabelItem::parse(ByteBuffer{0, 3, 'O', 'K'}));
    // The second text claims 200 bytes and has one.
    EXPECT_FALSE(MessageBoxTexts::parse(ByteBuffer{1, 'T', 200, 'x'}));
    EXPECT_FALSE(parse_text_list(ByteBuffer(sizeof(TextHeader) + 4, 9)));

    ByteBuffer long_name(40, 'x');
    long_name[0] = 31;
    EXPECT_FALSE(WindowItems::parse(long_name));
}

TEST(StoredItems, AWindowsSecondNameFollowsItsIconAndOneWithoutStaysAsItWas) {
    EXPECT_THAT((WindowItems{"ico", ""}.encode()), ElementsAre(3, 'i', 'c', 'o', 0));
    EXPECT_THAT((WindowItems{"", "AB"}.encode()), ElementsAre(0, 2, 'A', 'B'));
    EXPECT_EQ(WindowItems::parse(ByteBuffer{0, 2, 'A', 'B'})->second_name, "AB");
    EXPECT_EQ(WindowItems::parse(ByteBuffer{1, 'i'})->second_name, "");
}

}  // namespace
}  // namespace qv
