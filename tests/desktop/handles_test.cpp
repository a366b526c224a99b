/*
 * Checks the squares that WinxClient draws around a selected control and its answers about which
 * one the pointer hit. The squares are looked for by colour in a picture of the window, in pixels,
 * while controls are moved in units, four to a pixel. press_at() takes the events off the queue
 * before it asks, because the answer belongs to the press that was taken. The later tests cover
 * stacking order, dead handles and keys typed in a separate window.
 */
#include <QAction>
#include <QApplication>

#include "platform/winx_client.h"
#include "surface.h"

namespace qv::test {
namespace {

struct Handles : Surface {
    /// Whether exactly the six by six pixels there have the colour.
    bool has_square(int x, int y, QColor colour) {
        const QImage picture = picture_of(window);
        // Four pixels on the diagonal stand for the square: its first and last must have the
        // colour, and the next one out at either end must not. A square of 7 pixels, or one
        // shifted by a pixel, fails.
        const auto is = [&](int dx, int dy) { return picture.pixelColor(x + dx, y + dy) == colour; };
        return is(0, 0) && is(5, 5) && !is(-1, -1) && !is(6, 6);
    }

    SelectionHandle press_at(int x, int y) {
        person.click(at(window, x, y));
        events();
        return winx.handle_under_pointer();
    }

    static std::optional<Qt::CursorShape> cursor() {
        const QCursor* const shown = QApplication::overrideCursor();
        return shown ? std::optional(shown->shape()) : std::nullopt;
    }

    const QColor grey{0x80, 0x80, 0x80};
    WinxClient winx{runtime};
    GuiHandle button = add_button(40, 30);
};

TEST_F(Handles, SurroundTheSelectedControlAndAnswerThePointer) {
    winx.select(button, window, true);
    // The button covers 40 to 140 across and 30 to 54 down. The squares start 3 pixels before each
    // corner and each middle of a side; the centre (87, 39) stays empty, so eight are expected.
    for (const int x : {37, 87, 137}) {
        for (const int y : {27, 39, 51}) EXPECT_EQ(has_square(x, y, Qt::black), x != 87 || y != 39) << x << ',' << y;
    }
    // This square covers 137 to 142 across. Pixel 143 beside it still counts as a hit, 144 does
    // not.
    EXPECT_EQ(press_at(143, 33), SelectionHandle::top_right);
    EXPECT_EQ(cursor(), Qt::SizeBDiagCursor);
    EXPECT_EQ(press_at(144, 33), SelectionHandle::none);
    EXPECT_EQ(cursor(), std::nullopt);
    EXPECT_EQ(press_at(90, 52), SelectionHandle::bottom);

    // 400 units is pixel 100, and 448 is 112, less the base line of 12 pixels is 100 too, so the
    // first square moves to (97, 97).
    gui.windows.move(button, {400, 448});
    EXPECT_FALSE(has_square(37, 27, Qt::black));
    EXPECT_TRUE(has_square(97, 97, Qt::black));

    winx.clear_selection();
    EXPECT_FALSE(has_square(97, 97, Qt::black));
    EXPECT_EQ(press_at(100, 100), SelectionHandle::none);
}

TEST_F(Handles, TheHitIsThatOfThePressEvenWhenThePointerHasMovedOn) {
    winx.select(button, window, true);
    person.drag(at(window, 140, 54), at(window, 300, 200)).act();
    // Only the press is taken; the rest of the drag is still waiting when the question is asked.
    ASSERT_TRUE(is_press(gui.input.next_event()->record.mouse().action));
    EXPECT_EQ(winx.handle_under_pointer(), SelectionHandle::bottom_right);
}

TEST_F(Handles, AreGreyAndDeafAroundATextAndEncloseASelectionBoxWithItsList) {
    winx.select(*gui.controls.create_label(window, {800, 448}, "Name"), window, false);
    EXPECT_TRUE(has_square(197, 97, grey));
    EXPECT_EQ(press_at(200, 100), SelectionHandle::none);

    const Lat2SelectionBoxRecord box{.bounds = Lat2Bounds::of(in_units(200, 216, 100, 90)), .type_bits = 1};
    winx.select(*gui.controls.create_selection_box(window, box), window, true);
    EXPECT_FALSE(has_square(197, 97, grey));
    // The base line lies 16 pixels down, so 216 gives a top of 200, and the height of 90 ends at
    // 290, below the list.
    EXPECT_EQ(press_at(300, 290), SelectionHandle::bottom_right);
}

TEST_F(Handles, LeavingAMultipleSelectionDoesNotWakeStaleOnes) {
    winx.select(button, window, true);
    winx.clear_selection();
    winx.add_to_selection(button, window);
    winx.add_to_selection(button, window);
    // The button was added twice, so one removal leaves it marked. These grey squares lie inside
    // its corners, at (40, 30), not around them at (37, 27).
    winx.remove_from_selection(button);
    EXPECT_TRUE(has_square(40, 30, grey));

    winx.remove_from_selection(button);
    EXPECT_FALSE(has_square(40, 30, grey));
    EXPECT_FALSE(has_square(37, 27, Qt::black));
    EXPECT_EQ(press_at(40, 30), SelectionHandle::none);

    winx.select_rectangle(window, {200, 100, 50, 50});
    EXPECT_EQ(press_at(250, 125), SelectionHandle::right);
}

TEST_F(Handles, FrontRaisesAndBackLowersButAGroupBoxNeverCovers) {
    const GuiHandle other = add_button(60, 36);
    const GuiHandle frame = *gui.controls.create_group_box(window, in_units(10, 20, 300, 100), "Both");
    const auto on_top = [&] {
        person.click(at(window, 100, 45));
        return events().at(0).object;
    };
    // Both buttons and the frame cover (100, 45). The button made later lies on top, and the
    // raised frame leaves the press to it.
    winx.bring_to_front(frame);
    EXPECT_EQ(on_top(), other);
    winx.bring_to_front(button);
    EXPECT_EQ(on_top(), button);
    winx.send_to_back(button);
    EXPECT_EQ(on_top(), other);
}

TEST_F(Handles, DeadHandlesAreNoFailure) {
    gui.controls.destroy(button);
    for (std::uint16_t code : {11, 12, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 30, 39, 40}) {
        for (const GuiHandle dead : {button, GuiHandle{12345}, GuiHandle::none}) {
            // The same handle goes into both window fields, so whichever one a function uses gets
            // a destroyed, an unknown or an empty handle.
            WinxParmBlock block{.function = WinxFunction{code}, .window = dead, .sizeable = 1, .handle_window = dead};
            runtime.programs.call("qvx", {bytes_of(block)});
            EXPECT_EQ(block.status, WinxStatus::ok) << code;
        }
    }
}

TEST_F(Handles, KeysInATopLevelPaintedWindowGoToTheMainWindow) {
    int saves = 0;
    auto* const save = new QAction(bare_main_window.get());
    save->setShortcut(Qt::CTRL | Qt::Key_S);
    bare_main_window->addAction(save);
    QObject::connect(save, &QAction::triggered, [&] { ++saves; });

    const GuiHandle free = show_window(GuiHandle::none, {Lat2Bounds::of(in_units(1040, 100, 200, 200)), ordinary});
    winx.attach_window(free, main_window);
    widget(free).activateWindow();
    // Ctrl+S triggers the main window's shortcut, while Insert, typed with Ctrl still held,
    // arrives as an event that names both windows.
    person.click(at(free, 50, 50)).hold(Qt::ControlModifier).type(Qt::Key_S).type(Qt::Key_Insert);

    const desktop::QueuedEvent last = events().back();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(last.record.key().key, SpecialKey::insert);
    EXPECT_EQ(last.window, free);
    EXPECT_EQ(last.object, main_window);
    EXPECT_TRUE(gui.input.key_state().has(KeyState::control));
}

}  // namespace
}  // namespace qv::test
