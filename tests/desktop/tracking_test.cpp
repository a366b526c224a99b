#include "surface.h"

namespace qv::test {
namespace {

struct Tracked : Surface {
    static constexpr GuiSize grid{32, 32};
    static constexpr Tracking moving{.step = grid};
    static constexpr Tracking sizing{
        {TrackFlag::sizing, TrackFlag::right_edge, TrackFlag::bottom_edge}, grid, {96, 96}};

    /// As for a new list box: its corner, and then its size.
    std::optional<GuiRect> place_and_size(GuiHandle surface) {
        const auto placed = gui.input.track_rectangle(surface, {0, 0, 256, 256}, moving);
        return placed ? gui.input.track_rectangle(surface, *placed, sizing) : std::nullopt;
    }

    /// As the painter does before it decides that a press is a drag.
    void take_press_and_move() {
        ASSERT_TRUE(is_press(gui.input.next_event()->record.mouse().action));
        ASSERT_EQ(gui.input.next_event()->record.mouse().action, MouseAction::move);
    }
};

TEST_F(Tracked, StepsCountFromTheStartSoThatTheBaseLineStaysOnTheGrid) {
    person.click(at(window, 42, 30));
    EXPECT_EQ(gui.input.track_rectangle(window, {0, 16, 256, 96}, moving), (GuiRect{160, 112, 256, 96}));
    EXPECT_THAT(events(), testing::IsEmpty());
}

TEST_F(Tracked, ADragAndTwoClicksMakeTheSameRectangle) {
    const GuiRect expected = in_units(40, 48, 160, 96);
    person.drag(at(window, 40, 48), at(window, 200, 144));
    EXPECT_EQ(place_and_size(window), expected);

    person.click(at(window, 40, 48)).click(at(window, 200, 144));
    EXPECT_EQ(place_and_size(window), expected);

    person.drag({1040, 48}, {1200, 144});
    EXPECT_EQ(place_and_size(GuiHandle::none), in_units(1040, 48, 160, 96));

    person.drag(at(window, 40, 48), at(window, 10, 10));
    EXPECT_EQ(place_and_size(window), in_units(40, 48, 24, 24));
}

TEST_F(Tracked, TheKeysPlaceAndSize) {
    bare_main_window->activateWindow();
    person.type(Qt::Key_Left).type(Qt::Key_Right).type(Qt::Key_Down).type(Qt::Key_Down).type(Qt::Key_Return);
    person.type(Qt::Key_Right).type(Qt::Key_Return);
    EXPECT_EQ(place_and_size(window), (GuiRect{32, 64, 288, 256}));
}

TEST_F(Tracked, EscapeTheRightButtonAndAPressElsewhereRefuse) {
    person.move_to(at(window, 50, 50)).type(Qt::Key_Escape);
    EXPECT_FALSE(place_and_size(window));
    person.click(at(window, 50, 50), Qt::RightButton);
    EXPECT_FALSE(place_and_size(window));

    person.click(at(workspace, 800, 600));
    EXPECT_FALSE(place_and_size(window));
    EXPECT_EQ(events().at(0).window, workspace);
}

TEST_F(Tracked, AnObjectKeepsItsOwnConvention) {
    const GuiHandle button = add_button(40, 28);
    person.drag(at(window, 41, 29), at(window, 9, 13));
    take_press_and_move();
    const Tracking top_left{{TrackFlag::sizing, TrackFlag::left_edge, TrackFlag::top_edge}, grid};
    EXPECT_EQ(gui.input.track_object(button, top_left), in_units(8, 12 + 12, 132, 40));
    EXPECT_EQ(bounds_of(button), in_units(40, 40, 100, 24));

    // The window's outer size, and it stops at the workspace's edge.
    person.drag(at(window, 300, 300), at(window, 100, 340));
    take_press_and_move();
    EXPECT_EQ(gui.input.track_object(window, moving), in_units(6, 60, 568, 432));
}

TEST_F(Tracked, ADragThatIsOverBeforeTrackingStartsIsNotLost) {
    const GuiHandle button = add_button(40, 28);
    person.drag(at(window, 50, 40), at(window, 130, 80)).act();
    take_press_and_move();
    EXPECT_EQ(gui.input.track_rectangle(window, in_units(40, 28, 100, 24), moving), in_units(120, 68, 100, 24));

    // Nor one whose control is made anew when it is selected.
    person.drag(at(window, 50, 40), at(window, 130, 80));
    take_press_and_move();
    gui.controls.destroy(button);
    EXPECT_EQ(gui.input.track_rectangle(window, in_units(40, 28, 100, 24), moving), in_units(120, 68, 100, 24));
}

}  // namespace
}  // namespace qv::test
