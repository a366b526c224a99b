/*
 * Drives the program Cqvcombar through the runtime and looks at the Qt tool bar that it puts on a
 * main window. create() adds a window for each attempt, refused or not, so windows.back() belongs
 * to the latest one. The tests then trigger the bar's actions and check the item position written
 * into the caller's data buffer and the event that posted() hands over. A pick reaches that buffer
 * after create() has returned, so the fixture holds its address until the end.
 */
#include "controls/bars/common_tool_bar.h"

#include "bars.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

struct CommonToolBar : BarControls {
    /// On a new window, for a user control whose data record is `data`; none when that is empty.
    ObjectRef create(ByteBuffer& data) {
        addresses.push_back(std::make_unique<ScopedAddress>(runtime.addresses, data));
        UserControlCreateRecord record{.bar = {.control_id = 9, .window = add_main_window()},
                                       .data_record = data.empty() ? Address::null : addresses.back()->get()};
        // The program puts its answer into record itself, through the bytes passed.
        runtime.programs.call("Cqvcombar", {bytes_of(record)});
        return record.bar.created_object;
    }

    QToolBar* tool_bar_of(const QMainWindow& window) { return window.findChild<QToolBar*>(); }
    static std::uint32_t position_in(const ByteBuffer& data) {
        return load_padded<Native<std::uint32_t>>(data, qv::CommonToolBar::position_offset);
    }

    std::vector<std::unique_ptr<ScopedAddress>> addresses;
};

TEST_F(CommonToolBar, ItsHiddenToolsHaveTheirOwnPicturesAndAPickWritesItsItemsPosition) {
    // Filled with 0xEE so that the positions read below, 5 and 12, can only have been written by a
    // pick.
    ByteBuffer data(27703, 0xEE);
    ASSERT_NE(create(data), ObjectRef::none);
    QToolBar* const bar = tool_bar_of(*windows.back());
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    const std::vector<Tool> tools = tools_in(*windows.back());
    ASSERT_THAT(tools, SizeIs(11));
    for (std::size_t i = 0; i < tools.size(); ++i) {
        EXPECT_FALSE(tools[i].picture.isNull()) << "tool " << i + 1;
        // Each picture is compared with those before it, 55 pairs for 11 tools; the numbers in a
        // failure count from 1.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(tools[i].picture, tools[j].picture) << i + 1 << ", " << j + 1;
    }
    EXPECT_EQ(tools[3].tip, "Date picker");

    QList<QAction*> buttons = bar->actions();
    buttons.removeIf([](const QAction* action) { return action->isSeparator(); });
    buttons[3]->trigger();
    // The position is the item's, not the tool's: the fourth tool writes 5 and the eleventh 12.
    EXPECT_EQ(position_in(data), 5U);
    const std::vector<UserControlEvent> events = posted();
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(events[0].control, 9U);
    EXPECT_EQ(events[0].window, desktop::adopt(desktop.gui(), *windows.back()));
    EXPECT_EQ(events[0].value, qv::CommonToolBar::picked_event);
    buttons.back()->trigger();
    EXPECT_EQ(position_in(data), 12U);
}

/// The groups of the bar, and each tool's tip with the status text of the item that it is bound to.
TEST_F(CommonToolBar, EachToolStandsForOneCommonControlInGroups) {
    ByteBuffer data(27703);
    ASSERT_NE(create(data), ObjectRef::none);
    std::vector<std::string> shown;
    for (const QAction* const action : tool_bar_of(*windows.back())->actions()) {
        shown.push_back(action->isSeparator() ? "|" : (action->toolTip() + ": " + action->statusTip()).toStdString());
    }
    EXPECT_THAT(shown,
                ElementsAre("Text entry: A field for one line of text.", "Rich text: A field for formatted text.",
                            "Up-down: A pair of arrows that step a number.", "Date picker: A field for a date.",
                            "Time picker: A field for a time of day.", "|",
                            "Status bar: A status bar along the foot of the window.",
                            "Tool bar: A tool bar along the top of the window.", "|", "Tree view: A tree of items.",
                            "List view: A list of items in columns.", "|", "Slider: A slider that sets a value.",
                            "Progress bar: A bar that shows how far a task has come."));
}

TEST_F(CommonToolBar, ASecondUserIsRefusedUntilTheFirstWindowCloses) {
    ByteBuffer first(27703), second(27703);
    ASSERT_NE(create(first), ObjectRef::none);
    // The answer is queued before the call, since the refusal shows a message box that waits for
    // one inside create().
    person.answer(QMessageBox::Ok);
    EXPECT_EQ(create(second), ObjectRef::none);
    EXPECT_THAT(person.messages_read, ElementsAre(HasSubstr("qvcombar is already being used")));
    EXPECT_EQ(tool_bar_of(*windows.back()), nullptr);

    // The first window is destroyed and the pending events are run before the next attempt, which
    // may then use the same data.
    windows.front().reset();
    desktop.gui().events.pump();
    EXPECT_NE(create(second), ObjectRef::none);
}

TEST_F(CommonToolBar, APickForAControlWithoutADataRecordIsStillPosted) {
    ByteBuffer none;
    ASSERT_NE(create(none), ObjectRef::none);
    tool_bar_of(*windows.front())->actions().front()->trigger();
    EXPECT_THAT(posted(), SizeIs(1));
    // A second user is refused while the first window stands, so that has to go before the short
    // record can be tried.
    windows.front().reset();
    desktop.gui().events.pump();

    // The run-time's record may end before the data record's address.
    BarCreateRecord short_record{.control_id = 4, .window = add_main_window()};
    runtime.programs.call("Cqvcombar", {bytes_of(short_record)});
    ASSERT_NE(short_record.created_object, ObjectRef::none);
    tool_bar_of(*windows.back())->actions().back()->trigger();
    // One event again, not two: posted() has already handed over the first pick.
    EXPECT_THAT(posted(), SizeIs(1));
}

}  // namespace
}  // namespace qv::test
