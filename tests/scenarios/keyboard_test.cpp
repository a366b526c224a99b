#include <QLabel>
#include <QStatusBar>

#include "painting.h"

namespace qv::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class ByKeyboard : public Painting {
public:
    /// What the status line's message says, without the fields beside it.
    std::string help() { return status(); }
    /// The field of the status line that begins so, such as "Position".
    std::string field(const std::string& name) {
        for (const QLabel* const label : main_window().statusBar()->findChildren<QLabel*>()) {
            if (label->text().startsWith(QString::fromStdString(name))) return label->text().toStdString();
        }
        return {};
    }
};

/// While an object is placed, moved or sized, the status line says how to do it with the keys as well as the mouse.
TEST_F(ByKeyboard, TheStatusLineNamesTheKeysOfPlacingMovingAndSizing) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    const auto names_the_keys =
        AllOf(HasSubstr("arrow keys"), HasSubstr("Shift+arrow"), HasSubstr("Enter"), HasSubstr("Escape"));
    for (const auto& [menu, item] : {std::pair{"Create", "Push Button"}, {"Create", "Window"}}) {
        click("OK");
        choose(menu, item);
        EXPECT_THAT(help(), AllOf(HasSubstr("Click"), names_the_keys)) << item;
        type(Qt::Key_Escape);
    }
    for (const auto& [menu, item] : {std::pair{"Edit", "Move"}, {"Edit", "Size"}}) {
        click("OK");
        choose(menu, item);
        EXPECT_THAT(help(), AllOf(HasSubstr("Release the button"), names_the_keys)) << item;
        type(Qt::Key_Escape);
    }
}

/// The place on the status line is where the object is as it moves, and Shift makes each step eight steps long.
TEST_F(ByKeyboard, MovingByTheArrowKeysShowsThePlaceAsItGoes) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    click("OK");
    const QRect before = bounds_of("OK");
    const std::string place_before = field("Position");
    ASSERT_NE(place_before, "");

    choose("Edit", "Move");
    std::string place_on_the_way;
    person.hold(Qt::ShiftModifier).type(Qt::Key_Right).hold({}).type(Qt::Key_Down);
    person.then([&] { place_on_the_way = field("Position"); });
    type(Qt::Key_Return);

    const QRect after = bounds_of("OK");
    const QPoint moved = after.topLeft() - before.topLeft();
    EXPECT_GT(moved.y(), 0);
    EXPECT_EQ(moved.x(), 8 * moved.y());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NE(place_on_the_way, place_before);
    EXPECT_EQ(place_on_the_way, field("Position"));
    EXPECT_THAT(help(), Not(HasSubstr("arrow keys")));
}

}  // namespace
}  // namespace qv::test
