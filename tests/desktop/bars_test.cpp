/*
 * Drives the bar controls as a calling program does and checks what reaches the windows and the
 * event queue. Apart from the first test, which builds its bars from definitions, a test sends a
 * create record to the program named "C" plus the bar's name, then reads the created object from
 * that record. Tools are found as actions of the QToolBar under the window, with separators
 * dropped where tools are counted. A triggered action leaves a posted event, which is taken off
 * the queue as it is read. Answers to message boxes have to be queued before the call that opens
 * the box.
 */
#include "bars.h"

#include <set>

#include "controls/bars/common_tool_bar.h"
#include "desktop/gui/windows/window_frame.h"

namespace qv::test {
namespace {

using desktop::WindowFrame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Pictures of the bitmap library, and tips of the painter's message set.
constexpr std::uint32_t new_picture = 1703;
// Belongs to the tool that gets refused, so finding it on the finished bar would mean that the
// pictures had shifted by one.
constexpr std::uint32_t open_picture = 1705;
constexpr std::uint32_t save_picture = 1091;
constexpr std::uint16_t new_tip = 258;
constexpr std::uint16_t open_tip = 259;
constexpr std::uint16_t save_tip = 285;

// The plain bar, built first, gives the expected pictures and tips. The doubled bar differs by one
// extra tool for item 1, placed between the two good ones, and has to come out the same.
TEST_F(BarControls, ASecondToolForAnItemIsRefusedAndLeavesTheNextToolItsOwnPicture) {
    const BarDefinition plain = bar_with({{1, new_picture, new_tip}, {2, save_picture, save_tip}});
    const BarDefinition doubled =
        bar_with({{1, new_picture, new_tip}, {1, open_picture, open_tip}, {2, save_picture, save_tip}});
    const std::vector<Tool> expected = tools_of(plain);
    ASSERT_THAT(expected, SizeIs(2));
    // If both pictures were equal, the comparison below could not tell a shifted picture from the
    // right one.
    ASSERT_NE(expected[0].picture, expected[1].picture);

    // The refusal opens its message while tools_of is still making the bar, so the answer has to
    // be waiting by then.
    person.answer(QMessageBox::Ok);
    const std::vector<Tool> tools = tools_of(doubled);

    EXPECT_THAT(person.messages_read, ElementsAre(AllOf(HasSubstr("001"), HasSubstr("002"))));
    ASSERT_THAT(tools, SizeIs(2));
    // Tool 2 is the telling one: it has to carry the save picture and tip. If the refused tool
    // still used up a place among the pictures, tool 2 would show the open picture instead.
    for (std::size_t i = 0; i < tools.size(); ++i) {
        EXPECT_EQ(tools[i].picture, expected[i].picture) << "tool " << i + 1;
        EXPECT_EQ(tools[i].tip, expected[i].tip) << "tool " << i + 1;
    }
}

TEST_F(BarControls, APickPostsItsItemsEventAndAFreeBarRegistersNothing) {
    // This call comes before a bar has been created, so the template serves no window yet.
    // Registering then has to pass without leaving an event.
    BarCallRecord registering{.function_name = "register-callbacks"};
    Text<8> unused;
    runtime.programs.call(bar_name::palette, {bytes_of(unused), bytes_of(registering)});
    EXPECT_THAT(posted(), IsEmpty());

    const GuiHandle window = add_main_window();
    BarCreateRecord record{.control_id = 3, .window = window};
    runtime.programs.call("C" + std::string(bar_name::palette), {bytes_of(record)});
    const QList<QToolBar*> palettes = windows.back()->findChildren<QToolBar*>();
    ASSERT_THAT(palettes, SizeIs(1));
    QList<QAction*> tools = palettes.front()->actions();
    // Separators are actions too. With them removed, an index counts tools alone, as the event
    // values do.
    tools.removeIf([](const QAction* action) { return action->isSeparator(); });
    ASSERT_THAT(tools, SizeIs(21));

    // Counted from 0, so this is the eighth tool. Its event value is the palette's base plus 7
    // steps, while the first tool posts the base itself.
    constexpr int push_button = 7;
    tools[push_button]->trigger();
    // Reading takes the events off the queue, so they are kept in a variable for the checks that
    // follow.
    const std::vector<UserControlEvent> events = posted();
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(events[0].control, 3);
    EXPECT_EQ(events[0].window, window);
    EXPECT_EQ(events[0].value, bar_event::palette + push_button * bar_event::step);
}

TEST_F(BarControls, EveryToolOfThePaintersBarsHasAPictureOfItsOwnAndATip) {
    // The counts leave out separators, because tools_in skips them.
    for (const auto& [bar, count] :
         {std::pair{bar_name::tool_bar, 19}, {bar_name::action_bar, 15}, {bar_name::palette, 21}}) {
        SCOPED_TRACE(bar);
        BarCreateRecord record{.window = add_main_window()};
        runtime.programs.call("C" + std::string(bar), {bytes_of(record)});
        const std::vector<Tool> tools = tools_in(*windows.back());
        ASSERT_THAT(tools, SizeIs(count));
        std::set<std::string> tips;
        for (std::size_t i = 0; i < tools.size(); ++i) {
            EXPECT_FALSE(tools[i].picture.isNull()) << "tool " << i + 1;
            // Each picture is compared with those before it, so each pair is checked once. QImage
            // has no ordering, which rules out a set like the one used for the tips.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(tools[i].picture, tools[j].picture) << i + 1 << " and " << j + 1;
            tips.insert(tools[i].tip);
        }
        // Equal sizes mean that no two tips are the same. One empty tip would still pass this,
        // hence the separate check for it.
        EXPECT_EQ(tips.size(), tools.size());
        EXPECT_FALSE(tips.contains(""));
    }
}

/// Only a window can hold a bar. Each says so, and is free to serve a window.
TEST_F(BarControls, ABarForWhatIsNoWindowSaysSoAndKeepsTheTemplateFree) {
    // A button is a valid GUI object but not a window, so the refusal is about the kind of object
    // and not about an unknown handle.
    const GuiHandle painted = painted_window();
    const GuiHandle button = *gui.controls.create_button(painted, {Lat2Bounds::of({40, 80, 400, 96})}, "Save");
    for (const std::string bar : {"QVABAR", "QVPBAR", "QVTBAR", "QVAXBAR", "qvcombar", "QVSBAR"}) {
        // Lines from the bar before would otherwise count against the single line expected in this
        // pass.
        console.lines.clear();
        BarCreateRecord refused{.control_id = 3, .window = button};
        runtime.programs.call("C" + bar, {bytes_of(refused)});
        EXPECT_EQ(refused.created_object, ObjectRef::none) << bar;
        EXPECT_THAT(console.lines, ElementsAre(HasSubstr(bar + " made nothing")));

        // The same bar is asked for again, now with a main window. Success shows that the refused
        // call did not leave the template taken.
        BarCreateRecord served{.control_id = 4, .window = add_main_window()};
        runtime.programs.call("C" + bar, {bytes_of(served)});
        EXPECT_NE(served.created_object, ObjectRef::none) << bar << " is still free";
        // The refusal is told on the console alone; no message box may wait for the person.
        EXPECT_THAT(person.messages_read, IsEmpty()) << bar;
    }
}

TEST_F(BarControls, AWindowOfTheGuiInterfaceHoldsEachToolBarUnderItsTitleAndKeepsItsClientSize) {
    struct Row {
        std::string_view bar;
        qsizetype tools;
        std::uint16_t first_event;
    };
    // Each bar is taken through one life: made hidden, picked from, shown, hidden again and closed
    // with its window. The last column is the value that its first tool posts.
    for (const Row& row :
         {Row{"QVTBAR", 19, bar_event::tool_bar}, Row{"QVABAR", 15, bar_event::action_bar},
          Row{"QVPBAR", 21, bar_event::palette}, Row{"qvcombar", 11, qv::CommonToolBar::picked_event}}) {
        SCOPED_TRACE(row.bar);
        const GuiHandle window = painted_window();
        const GuiRect placed = gui.windows.read(window)->bounds.rect();
        // A reference into the live window, so it may be used only until the window is destroyed
        // at the end of the pass.
        const QWidget& frame = frame_of(window);
        const QSize client = widget(window).size();
        // Taken before the bar exists. The later checks measure growth against this height.
        const int frame_height = frame.height();

        BarCreateRecord record{.control_id = 6, .window = window};
        runtime.programs.call("C" + std::string(row.bar), {bytes_of(record)});
        ASSERT_NE(record.created_object, ObjectRef::none);
        auto* const bar = frame.findChild<QToolBar*>();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isHidden()) << "A bar is made hidden";
        // A hidden bar takes no room, so the frame has not grown yet.
        EXPECT_EQ(frame.height(), frame_height);
        QList<QAction*> tools = bar->actions();
        tools.removeIf([](const QAction* action) { return action->isSeparator(); });
        ASSERT_THAT(tools, SizeIs(row.tools));

        // Triggering the action does not need a visible bar, so the event can be checked before
        // the bar is shown.
        tools.front()->trigger();
        const std::vector<UserControlEvent> events = posted();
        ASSERT_THAT(events, SizeIs(1));
        EXPECT_EQ(events[0].control, 6U);
        EXPECT_EQ(events[0].window, window);
        EXPECT_EQ(events[0].value, row.first_event);

        desktop.classes().windows().set_visible(record.created_object, true);
        // The room comes from a taller frame, not from the client area. With a frame of 400 and a
        // bar of 30 pixels, the frame becomes 430, while the bounds that a program reads and the
        // client size stay as they were.
        EXPECT_EQ(frame.height(), frame_height + bar->height());
        EXPECT_EQ(gui.windows.read(window)->bounds.rect(), placed);
        EXPECT_EQ(widget(window).size(), client);
        // The client widget's origin is mapped into the frame's coordinates, because the bar's
        // geometry is compared with it there.
        const QRect client_in_frame(widget(window).mapTo(&frame, QPoint(0, 0)), client);
        // QRect::bottom() is the last row inside the rectangle: a bar at top 20 with height 30 has
        // bottom 49, so the client area has to start at 50.
        EXPECT_EQ(bar->geometry().bottom() + 1, client_in_frame.top()) << "The bar lies right above the client area";
        EXPECT_GE(bar->geometry().top(), WindowFrame::border_of(titled).top()) << "and under the title";
        desktop.classes().windows().set_visible(record.created_object, false);
        EXPECT_EQ(frame.height(), frame_height);

        // Closing the window frees the template.
        gui.windows.destroy(window);
        // Events are pumped before the same bar is asked for again, so that work left queued by
        // the close is done first.
        desktop.gui().events.pump();
        BarCreateRecord next{.control_id = 7, .window = painted_window()};
        runtime.programs.call("C" + std::string(row.bar), {bytes_of(next)});
        EXPECT_NE(next.created_object, ObjectRef::none);
        EXPECT_THAT(person.messages_read, IsEmpty());
        gui.windows.destroy(next.window);
        desktop.gui().events.pump();
    }
}

TEST_F(BarControls, AnotherProgramLetsAToolOfThePaintersBarSpringBackUpByItsPlaceAmongItems) {
    BarCreateRecord record{.window = add_main_window()};
    runtime.programs.call("C" + std::string(bar_name::tool_bar), {bytes_of(record)});
    auto* const bar = windows.back()->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    // Separators stay in this list, unlike in the other tests, because the positions asked for
    // count them.
    const QList<QAction*> items = bar->actions();
    // Calls the method by name on the bar's object: a leading byte, the target object, the method
    // name and then the position, in that order.
    const auto release = [&](std::uint32_t position) {
        std::uint8_t to_object = 0;
        Native<std::uint32_t> target = number_of(record.created_object.value());
        Text<256> method = "unCheckToolAtIndex";
        Native<std::uint32_t> index = position;
        runtime.programs.call("qvoo", {bytes_of(to_object), bytes_of(target), bytes_of(method), bytes_of(index)});
    };

    // The places that the painter asks for when its editors are done; separators count.
    const struct {
        std::uint32_t position;
        const char* tip;
    } tools[] = {{10, "Object dialog"}, {11, "Data block"}, {12, "Edit menus"}, {20, "Colours"}};
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.tip);
        // An action that is not checkable never reads as checked, so separators are made checkable
        // as well. With all items down, a release of the wrong one shows.
        for (QAction* const item : items) {
            item->setCheckable(true);
            item->setChecked(true);
        }
        // Positions start at 1, so 0 and one past the last item lie just outside the range.
        // Neither may release an item, which the loop below would notice.
        release(0);
        release(static_cast<std::uint32_t>(items.size()) + 1);
        release(tool.position);
        // Position 10 is items[9]: that one has to be up and the others still down.
        for (qsizetype i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->isChecked(), i + 1 != tool.position) << "item " << i + 1;
        }
        EXPECT_EQ(items[tool.position - 1]->toolTip().toStdString(), tool.tip);
    }
}

}  // namespace
}  // namespace qv::test
