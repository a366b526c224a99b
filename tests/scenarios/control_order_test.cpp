#include "dialog_driver.h"
#include "editing.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

TEST_F(Editing, APastedControlJoinsTheControlOrderAndIsPickedFromIt) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"A", "B"}}});
    start({"a"});
    click("A");
    choose("Screenset", "Control Order");
    DialogDriver order(*this);
    choose("Edit", "Copy");
    choose("Edit", "Paste");
    click("ORDERS", {260, 200});

    // The copy comes last in the order, and is current.
    const Names listed = order.items("Tab order");
    ASSERT_THAT(listed, SizeIs(3));
    EXPECT_EQ(listed[0], "A(Push button) A");
    EXPECT_EQ(listed[1], "B(Push button) B");
    EXPECT_THAT(listed[2], testing::EndsWith("(Push button) A"));
    EXPECT_EQ(order.value("Tab order"), listed[2]);
    const std::string copy = listed[2].substr(0, listed[2].find('('));
    EXPECT_THAT(status(), HasSubstr("Current: " + copy + " "));

    order.set("Tab order", listed[0]);
    EXPECT_THAT(status(), HasSubstr("Current: A "));
    order.set("Tab order", listed[2]).press("Move Up").press("Move Up");
    EXPECT_THAT(order.items("Tab order"), ElementsAre(listed[2], listed[0], listed[1]));
    order.press("Close");
    save_as("pasted");
    EXPECT_THAT(saved("pasted.gs").controls_of("ORDERS"), ElementsAre(copy, "A", "B"));
}

}  // namespace
}  // namespace qv::test
