/*
 * Pins down the exact texts that field pictures, button labels, user control texts and bitmap
 * sections are turned into. Tables pair an input with its expected text, and button labels are
 * also parsed and written again, because a stored label must survive the round trip.
 */
#include <gtest/gtest.h>

#include "painter/properties/fields/field_types.h"
#include "painter/properties/sheets/button_sheets.h"
#include "painter/properties/sheets/user_control_sheet.h"
#include "painter/resources/bitmap_list.h"

namespace qv::painter {
namespace {

TEST(PropertyFormats, AFieldsPictureShowsAllOfIt) {
    // A national length of 20 gives N(10), two units to a character. A binary field leaves its 2
    // decimals out, and a group has no picture.
    const std::pair<DbPmfaRecord, std::string> cases[] = {
        {{FieldType::alphanumeric, 30}, "X(30)"}, {{FieldType::national, 20}, "N(10)"},
        {{FieldType::numeric, 0, 2}, ".9(2)"},    {{FieldType::signed_numeric, 0, 12}, "-.9(12)"},
        {{FieldType::binary, 4, 2}, "9(4)"},      {{FieldType::group, 5}, ""},
    };
    for (const auto& [field, picture] : cases) EXPECT_EQ(picture_for(field), picture);
    EXPECT_EQ(picture_for({FieldType::numeric, 3, 1}, ','), "9(3),9(1)");
}

TEST(PropertyFormats, AButtonsThirdBitmapIsStoredBeforeItsSecond) {
    // A missing third name still keeps its empty line when a second follows, or "b" would be read
    // back as the third.
    const std::pair<ButtonBitmaps, std::string> cases[] = {
        {{"a"}, "a"}, {{"a", "b"}, "a\n\nb"}, {{"a", "", "c"}, "a\nc"}, {{"a", "b", "c"}, "a\nc\nb"}};
    for (const auto& [names, label] : cases) {
        EXPECT_EQ(names.label(), label);
        EXPECT_EQ(ButtonBitmaps::parse(label).label(), label);
    }
}

TEST(PropertyFormats, AnActiveXClassFollowsItsSeparator) {
    EXPECT_EQ(UserControlText::parse("prog\xFFSome.Grid").activex_class, "Some.Grid");
    EXPECT_EQ(UserControlText::parse("prog\xFFSome.Grid").program, "prog");
    EXPECT_EQ(UserControlText::parse("prog\xFF").joined(), "prog\xFF");
}

TEST(PropertyFormats, ABitmapMovesToTheHeadOfItsOwnSectionOnly) {
    const BitmapEntry logo{"logo", '/' + std::string(200, 'd') + "/logo.bmp"};
    const std::string line = logo.line();
    // The name matches in any case but as a whole, so LOGO is replaced and logo2 stays. New lines
    // take over the file's own line ends, and a heading followed directly by a semicolon does not
    // count as the section.
    const std::pair<std::string, std::string> cases[] = {
        {"", "[win-bitmaps]\n" + line + "\n"},
        {"[win-bitmaps]  x\r\n; note\r\nLOGO: old\r\nlogo2 : b\r\n[other]\r\nlogo : c",
         "[win-bitmaps]  x\r\n" + line + "\r\n; note\r\nlogo2 : b\r\n[other]\r\nlogo : c\r\n"},
        {"[win-bitmaps];\nlogo : c\n", "[win-bitmaps];\nlogo : c\n[win-bitmaps]\n" + line + "\n"},
    };
    for (const auto& [before, after] : cases) EXPECT_EQ(with_bitmaps(before, bitmap_section(131), {logo}), after);
    EXPECT_EQ(line.substr(32), ": " + logo.file);
}

}  // namespace
}  // namespace qv::painter
