/*
 * Checks short texts the painter composes for display, along with the limits of a scroll position.
 * Where a text depends on message files, the test writes those files into a temporary directory
 * and points QVGDIR at it before asking for the text. Many cases sit right at a length limit, so
 * their character counts matter and should be recounted when a case is edited.
 */
#include <gmock/gmock.h>

#include "interfaces/painter/data/product.h"
#include "interfaces/painter/menu_item_text.h"
#include "interfaces/winx_parm_block.h"
#include "painter/files/short_name.h"
#include "painter/messages/editor_failure.h"
#include "painter/messages/labels.h"
#include "painter/startup/product_information.h"
#include "painter/workspace/scroller.h"
#include "support/test_runtime.h"

namespace qv::painter {
namespace {

TEST(ShortName, KeepsWhatTellsAFileApart) {
    // The limit is 40 characters: the third path has exactly 40 once .gs is gone and stays whole.
    // The fourth would have 44, so folders before the file name give way to "...". A name too long
    // in itself is cut to 34 letters here, as 3 + 34 + 3 makes 40.
    const std::pair<std::string, std::string> cases[] = {
        {"/work/orders.GS", "orders"},
        {"/Work/orders.rs", "/Work/orders.rs"},
        {"/screens/projects/2024/customers/entries.gs", "/screens/projects/2024/customers/entries"},
        {"/screens/projects/2024/customer/orders/entry.gs", "/screens/projects/2024/.../entry"},
        {"/" + std::string(50, 'd') + "/entry.gs", "/.../entry"},
        {"/a/" + std::string(50, 'n') + ".gs", "/a/" + std::string(34, 'n') + "..."},
    };
    for (const auto& [path, shown] : cases) EXPECT_EQ(short_name(path, "/work"), shown);
}

TEST(MenuItemText, AFileNameCannotChangeTheItemsEvent) {
    // The label holds @ and ~ and even something that looks like an event, yet parsing must return
    // it unchanged and still find the real event.
    const MenuItemText item{"1 R&D@EXIT-PD ~x@", 0, "", MenuItemText::recent_file_event(1)};
    const MenuItemText read = MenuItemText::parse(item.compose());
    EXPECT_EQ(read.label, item.label);
    EXPECT_EQ(read.mnemonic_index, 0U);
    EXPECT_EQ(read.accelerator, "");
    EXPECT_EQ(read.event, "RFL-1-PD");
}

TEST(Texts, EachStatusOfTheFormEditorComesFromItsOwnSet) {
    test::TestRuntime system;
    system.directory.write("messages/fem.msg", "14 bitmap %1");
    system.directory.write("messages/fsi.msg", "203 store");
    system.directory.write("messages/ole.msg", "15 file %1\n20 result %1");
    system.runtime.environment.set("QVGDIR", system.directory.path());
    FemParmBlock block{.ole_result = 0x4A, .object_type = FemObjectType::ole_object};
    // Holds the block by reference, so the changes made to it between the checks below reach the
    // later texts.
    const auto text = [&](int status) { return failure_text(system.runtime.messages, FemStatus(status), block); };

    block.area<BitmapArea>().bitmap_name = "LOGO";
    EXPECT_EQ(text(14), "bitmap LOGO");
    EXPECT_EQ(text(203), "store");
    // Status 420 becomes message 20 of the ole set, that is 400 less, while 203 keeps its number
    // in the fsi set. The result 0x4A is written as eight hexadecimal digits.
    EXPECT_EQ(text(420), "result H\"0000004A\"");
    // The stated length far exceeds the name, and the text must still end with the name itself.
    block.area<OleArea>() = {.file_name_length = 60000, .file_name = "a.ole"};
    EXPECT_EQ(text(415), "file a.ole");
    EXPECT_EQ(Labels(system.runtime.messages)[Label::untitled], "NLS message not found");
}

TEST(ProductInformation, TheVersionFollowsItsLabelAndShowsAtLeastItsFirstCharacter) {
    // The line holds 20 characters. A label of 18 leaves room for a blank and "4", one of 19 for
    // "4" alone, and a longer one is cut to 19 so that the first character of the version still
    // shows. A label of blanks counts as empty.
    const std::pair<std::string, std::string> cases[] = {
        {"Version", "Version 4.2.7"},
        {"\"   \"", " 4.2.7"},
        {"Version of eighteen", "Version of eighteen4"},
        {"Painter release 18", "Painter release 18 4"},
        {"Painter release 1900", "Painter release 1904"},
        {"Painter release of the year", "Painter release of 4"},
    };
    for (const auto& [label, line] : cases) {
        test::TestRuntime system;
        system.directory.write("messages/qvpaint.msg", "115 " + label);
        system.runtime.environment.set("QVGDIR", system.directory.path());
        // Answers ok to every function but fills in a text for the version alone.
        system.runtime.programs.add("qvx", entry([](WinxParmBlock& block) {
                                        block.status = WinxStatus::ok;
                                        if (block.function == WinxFunction::product_version) block.text = "4.2.7";
                                    }));
        WinxClient winx(system.runtime);
        PntDataBlock data;
        read_product_information(winx, Labels(system.runtime.messages), system.runtime.system, data);
        EXPECT_EQ(data[pnt::version_line].str(), line) << label;
    }
}

TEST(ScrollAxis, StaysInsideItsRange) {
    // Each row is end, page, wanted and resulting position. The highest position is end less page,
    // so 65 becomes 100 - 40 = 60; with 30 and 40 that would be negative, and 0 is used.
    const std::array<int, 4> cases[] = {{100, 40, -2, 0}, {100, 40, 65, 60}, {30, 40, 10, 0}};
    for (const auto& [end, page, wanted, position] : cases) {
        ScrollAxis axis{end, page};
        axis.move_to(wanted);
        EXPECT_EQ(axis.position, position);
    }
}

}  // namespace
}  // namespace qv::painter
