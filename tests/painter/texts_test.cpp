#include <gmock/gmock.h>

#include "interfaces/painter/menu_item_text.h"
#include "painter/files/short_name.h"
#include "painter/messages/editor_failure.h"
#include "painter/messages/labels.h"
#include "painter/workspace/scroller.h"
#include "support/test_runtime.h"

namespace qv::painter {
namespace {

TEST(ShortName, KeepsWhatTellsAFileApart) {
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
    const auto text = [&](int status) { return failure_text(system.runtime.messages, FemStatus(status), block); };

    block.area<BitmapArea>().bitmap_name = "LOGO";
    EXPECT_EQ(text(14), "bitmap LOGO");
    EXPECT_EQ(text(203), "store");
    EXPECT_EQ(text(420), "result H\"0000004A\"");
    block.area<OleArea>() = {.file_name_length = 60000, .file_name = "a.ole"};
    EXPECT_EQ(text(415), "file a.ole");
    EXPECT_EQ(Labels(system.runtime.messages)[Label::untitled], "NLS message not found");
}

TEST(ScrollAxis, StaysInsideItsRange) {
    const std::array<int, 4> cases[] = {{100, 40, -2, 0}, {100, 40, 65, 60}, {30, 40, 10, 0}};
    for (const auto& [end, page, wanted, position] : cases) {
        ScrollAxis axis{end, page};
        axis.move_to(wanted);
        EXPECT_EQ(axis.position, position);
    }
}

}  // namespace
}  // namespace qv::painter
