#include <set>

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <gmock/gmock.h>

#include "controls/bars/bar_template.h"
#include "controls/bars/common_tool_bar.h"
#include "controls/bars/control_class_bar.h"
#include "desktop/gui/adoption.h"
#include "desktop/gui/windows/window_frame.h"
#include "desktop_support/test_desktop.h"

namespace qv::test {
namespace {

using controls::BarDefinition;
using controls::MenuRecordType;
using controls::ToolButtonRecord;
using desktop::WindowFrame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Pictures of the bitmap library, and tips of the painter's message set.
constexpr std::uint32_t new_picture = 1703;
constexpr std::uint32_t open_picture = 1705;
constexpr std::uint32_t save_picture = 1091;
constexpr std::uint16_t new_tip = 258;
constexpr std::uint16_t open_tip = 259;
constexpr std::uint16_t save_tip = 285;

struct Tool {
    QImage picture;
    std::string tip;
};

struct BarControls : testing::Test, TestDesktop {
    BarControls() { (void)open_main_window(); }

    GuiHandle add_main_window() {
        windows.push_back(std::make_unique<QMainWindow>());
        windows.back()->resize(800, 600);
        windows.back()->show();
        return desktop::adopt(desktop.gui(), *windows.back());
    }

    /// Those of the tool bar that the bar control made in a new window.
    std::vector<Tool> tools_of(const BarDefinition& definition) {
        BarCreateRecord record{.control_id = 1, .window = add_main_window()};
        bars.push_back(std::make_unique<BarTemplate>(runtime, library.desktop(), definition));
        bars.back()->create(record);
        return tools_in(*windows.back());
    }

    static std::vector<Tool> tools_in(const QMainWindow& window) {
        std::vector<Tool> tools;
        for (const QToolBar* const bar : window.findChildren<QToolBar*>()) {
            for (const QAction* const action : bar->actions()) {
                if (!action->isSeparator())
                    tools.push_back({action->icon().pixmap(16).toImage(), action->toolTip().toStdString()});
            }
        }
        return tools;
    }

    /// Two items under the pull-down.
    static BarDefinition bar_with(std::vector<ToolButtonRecord> buttons) {
        return {.name = "TESTBAR",
                .message_set = "qvpaint",
                .items = {{MenuRecordType::submenu}, {MenuRecordType::item, 281, 1}, {MenuRecordType::item, 282, 2}},
                .buttons = std::move(buttons)};
    }

    static constexpr WindowStyles titled{WindowStyle::title_bar, WindowStyle::system_menu, WindowStyle::size_border,
                                         WindowStyle::visible};

    /// A window made through the GUI interface, as a program of the screenset's would make it.
    GuiHandle painted_window() {
        const GuiHandle window = *gui.windows.create(GuiHandle::none, {Lat2Bounds::of({80, 80, 2400, 1600}), titled});
        desktop.gui().events.pump();
        return window;
    }

    const QWidget& frame_of(GuiHandle window) { return desktop.gui().objects.find(window)->widget(); }

    std::vector<UserControlEvent> posted() {
        std::vector<UserControlEvent> events;
        while (auto queued = desktop.gui().events.take(
                   [](const desktop::QueuedEvent& event) { return event.request.type() == typeid(UserControlEvent); }))
            events.push_back(std::any_cast<UserControlEvent>(queued->request));
        return events;
    }

    BarCallRecord call_status_bar(ObjectRef bar, std::string_view function, std::string_view text = {},
                                  std::string_view second_text = {}) {
        BarCallRecord record{.object = bar, .function_name = function, .text = text, .second_text = second_text};
        Text<8> unused;
        runtime.programs.call(bar_name::status_bar, {bytes_of(unused), bytes_of(record)});
        return record;
    }

    std::vector<std::unique_ptr<QMainWindow>> windows;
    std::vector<std::unique_ptr<BarTemplate>> bars;
};

TEST_F(BarControls, ASecondToolForAnItemIsRefusedAndLeavesTheNextToolItsOwnPicture) {
    const BarDefinition plain = bar_with({{1, new_picture, new_tip}, {2, save_picture, save_tip}});
    const BarDefinition doubled =
        bar_with({{1, new_picture, new_tip}, {1, open_picture, open_tip}, {2, save_picture, save_tip}});
    const std::vector<Tool> expected = tools_of(plain);
    ASSERT_THAT(expected, SizeIs(2));
    ASSERT_NE(expected[0].picture, expected[1].picture);

    person.answer(QMessageBox::Ok);
    const std::vector<Tool> tools = tools_of(doubled);

    EXPECT_THAT(person.messages_read, ElementsAre(AllOf(HasSubstr("001"), HasSubstr("002"))));
    ASSERT_THAT(tools, SizeIs(2));
    for (std::size_t i = 0; i < tools.size(); ++i) {
        EXPECT_EQ(tools[i].picture, expected[i].picture) << "tool " << i + 1;
        EXPECT_EQ(tools[i].tip, expected[i].tip) << "tool " << i + 1;
    }
}

TEST_F(BarControls, APickPostsItsItemsEventAndAFreeBarRegistersNothing) {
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
    tools.removeIf([](const QAction* action) { return action->isSeparator(); });
    ASSERT_THAT(tools, SizeIs(21));

    constexpr int push_button = 7;
    tools[push_button]->trigger();
    const std::vector<UserControlEvent> events = posted();
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(events[0].control, 3);
    EXPECT_EQ(events[0].window, window);
    EXPECT_EQ(events[0].value, bar_event::palette + push_button * bar_event::step);
}

TEST_F(BarControls, EveryToolOfThePaintersBarsHasAPictureOfItsOwnAndATip) {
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
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(tools[i].picture, tools[j].picture) << i + 1 << " and " << j + 1;
            tips.insert(tools[i].tip);
        }
        EXPECT_EQ(tips.size(), tools.size());
        EXPECT_FALSE(tips.contains(""));
    }
}

struct CommonToolBar : BarControls {
    /// On a new window, for a user control whose data record is `data`; none when that is empty.
    ObjectRef create(ByteBuffer& data) {
        addresses.push_back(std::make_unique<ScopedAddress>(runtime.addresses, data));
        UserControlCreateRecord record{.bar = {.control_id = 9, .window = add_main_window()},
                                       .data_record = data.empty() ? Address::null : addresses.back()->get()};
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
    ByteBuffer data(27703, 0xEE);
    ASSERT_NE(create(data), ObjectRef::none);
    QToolBar* const bar = tool_bar_of(*windows.back());
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    const std::vector<Tool> tools = tools_in(*windows.back());
    ASSERT_THAT(tools, SizeIs(11));
    for (std::size_t i = 0; i < tools.size(); ++i) {
        EXPECT_FALSE(tools[i].picture.isNull()) << "tool " << i + 1;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(tools[i].picture, tools[j].picture) << i + 1 << ", " << j + 1;
    }
    EXPECT_EQ(tools[3].tip, "Date picker");

    QList<QAction*> buttons = bar->actions();
    buttons.removeIf([](const QAction* action) { return action->isSeparator(); });
    buttons[3]->trigger();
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
    person.answer(QMessageBox::Ok);
    EXPECT_EQ(create(second), ObjectRef::none);
    EXPECT_THAT(person.messages_read, ElementsAre(HasSubstr("qvcombar is already being used")));
    EXPECT_EQ(tool_bar_of(*windows.back()), nullptr);

    windows.front().reset();
    desktop.gui().events.pump();
    EXPECT_NE(create(second), ObjectRef::none);
}

TEST_F(CommonToolBar, APickForAControlWithoutADataRecordIsStillPosted) {
    ByteBuffer none;
    ASSERT_NE(create(none), ObjectRef::none);
    tool_bar_of(*windows.front())->actions().front()->trigger();
    EXPECT_THAT(posted(), SizeIs(1));
    windows.front().reset();
    desktop.gui().events.pump();

    // The run-time's record may end before the data record's address.
    BarCreateRecord short_record{.control_id = 4, .window = add_main_window()};
    runtime.programs.call("Cqvcombar", {bytes_of(short_record)});
    ASSERT_NE(short_record.created_object, ObjectRef::none);
    tool_bar_of(*windows.back())->actions().back()->trigger();
    EXPECT_THAT(posted(), SizeIs(1));
}

/// Only a window can hold a bar. Each says so, and is free to serve a window.
TEST_F(BarControls, ABarForWhatIsNoWindowSaysSoAndKeepsTheTemplateFree) {
    const GuiHandle painted = painted_window();
    const GuiHandle button = *gui.controls.create_button(painted, {Lat2Bounds::of({40, 80, 400, 96})}, "Save");
    for (const std::string bar : {"QVABAR", "QVPBAR", "QVTBAR", "QVAXBAR", "qvcombar", "QVSBAR"}) {
        console.lines.clear();
        BarCreateRecord refused{.control_id = 3, .window = button};
        runtime.programs.call("C" + bar, {bytes_of(refused)});
        EXPECT_EQ(refused.created_object, ObjectRef::none) << bar;
        EXPECT_THAT(console.lines, ElementsAre(HasSubstr(bar + " made nothing")));

        BarCreateRecord served{.control_id = 4, .window = add_main_window()};
        runtime.programs.call("C" + bar, {bytes_of(served)});
        EXPECT_NE(served.created_object, ObjectRef::none) << bar << " is still free";
        EXPECT_THAT(person.messages_read, IsEmpty()) << bar;
    }
}

TEST_F(BarControls, AWindowOfTheGuiInterfaceHoldsEachToolBarUnderItsTitleAndKeepsItsClientSize) {
    struct Row {
        std::string_view bar;
        qsizetype tools;
        std::uint16_t first_event;
    };
    for (const Row& row :
         {Row{"QVTBAR", 19, bar_event::tool_bar}, Row{"QVABAR", 15, bar_event::action_bar},
          Row{"QVPBAR", 21, bar_event::palette}, Row{"qvcombar", 11, qv::CommonToolBar::picked_event}}) {
        SCOPED_TRACE(row.bar);
        const GuiHandle window = painted_window();
        const GuiRect placed = gui.windows.read(window)->bounds.rect();
        const QWidget& frame = frame_of(window);
        const QSize client = widget(window).size();
        const int frame_height = frame.height();

        BarCreateRecord record{.control_id = 6, .window = window};
        runtime.programs.call("C" + std::string(row.bar), {bytes_of(record)});
        ASSERT_NE(record.created_object, ObjectRef::none);
        auto* const bar = frame.findChild<QToolBar*>();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isHidden()) << "A bar is made hidden";
        EXPECT_EQ(frame.height(), frame_height);
        QList<QAction*> tools = bar->actions();
        tools.removeIf([](const QAction* action) { return action->isSeparator(); });
        ASSERT_THAT(tools, SizeIs(row.tools));

        tools.front()->trigger();
        const std::vector<UserControlEvent> events = posted();
        ASSERT_THAT(events, SizeIs(1));
        EXPECT_EQ(events[0].control, 6U);
        EXPECT_EQ(events[0].window, window);
        EXPECT_EQ(events[0].value, row.first_event);

        desktop.classes().windows().set_visible(record.created_object, true);
        EXPECT_EQ(frame.height(), frame_height + bar->height());
        EXPECT_EQ(gui.windows.read(window)->bounds.rect(), placed);
        EXPECT_EQ(widget(window).size(), client);
        const QRect client_in_frame(widget(window).mapTo(&frame, QPoint(0, 0)), client);
        EXPECT_EQ(bar->geometry().bottom() + 1, client_in_frame.top()) << "The bar lies right above the client area";
        EXPECT_GE(bar->geometry().top(), WindowFrame::border_of(titled).top()) << "and under the title";
        desktop.classes().windows().set_visible(record.created_object, false);
        EXPECT_EQ(frame.height(), frame_height);

        // Closing the window frees the template.
        gui.windows.destroy(window);
        desktop.gui().events.pump();
        BarCreateRecord next{.control_id = 7, .window = painted_window()};
        runtime.programs.call("C" + std::string(row.bar), {bytes_of(next)});
        EXPECT_NE(next.created_object, ObjectRef::none);
        EXPECT_THAT(person.messages_read, IsEmpty());
        gui.windows.destroy(next.window);
        desktop.gui().events.pump();
    }
}

TEST_F(BarControls, AWindowOfTheGuiInterfaceHoldsAStatusBarUnderItsClientArea) {
    const GuiHandle window = painted_window();
    const GuiRect placed = gui.windows.read(window)->bounds.rect();
    const QWidget& frame = frame_of(window);
    const QSize client = widget(window).size();
    const int frame_height = frame.height();

    BarCreateRecord record{.window = window};
    runtime.programs.call("C" + std::string(bar_name::status_bar), {bytes_of(record)});
    ASSERT_NE(record.created_object, ObjectRef::none);
    auto* const bar = frame.findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(frame.height(), frame_height + bar->height());
    EXPECT_EQ(gui.windows.read(window)->bounds.rect(), placed);
    EXPECT_EQ(widget(window).size(), client);
    const QRect client_in_frame(widget(window).mapTo(&frame, QPoint(0, 0)), client);
    EXPECT_EQ(bar->geometry().top(), client_in_frame.bottom() + 1);
    EXPECT_EQ(bar->geometry().bottom() + 1 + WindowFrame::border_of(titled).bottom(), frame.height());

    BarCallRecord section{
        .object = record.created_object, .function_name = "UPDATE-SECTION-TEXT", .menu_index = 1, .text = "Ready"};
    Text<8> unused;
    runtime.programs.call(bar_name::status_bar, {bytes_of(unused), bytes_of(section)});
    EXPECT_EQ(bar->findChild<QLabel*>()->text(), "Ready");
    call_status_bar(record.created_object, "HIDE-OBJECT");
    EXPECT_EQ(frame.height(), frame_height);
}

/// The first status bar that the control makes shows the time of day in its second section, whole, beside a message
/// too long for the window, which gives way.
TEST_F(BarControls, APaintedWindowsStatusBarShowsTheTimeWholeBesideALongMessage) {
    // As narrow as a window for a few fields.
    const GuiHandle window = *gui.windows.create(GuiHandle::none, {Lat2Bounds::of({80, 80, 360, 400}), titled});
    desktop.gui().events.pump();
    BarCreateRecord record{.window = window};
    runtime.programs.call("C" + std::string(bar_name::status_bar), {bytes_of(record)});
    ASSERT_NE(record.created_object, ObjectRef::none);
    call_status_bar(record.created_object, "UPDATE-SECTION-TEXT", std::string(120, 'M'));
    desktop.gui().events.pump();

    const auto* const bar = frame_of(window).findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QLabel*> sections = bar->findChildren<QLabel*>();
    ASSERT_EQ(sections.size(), 2);
    const QLabel& time = *sections[1];
    ASSERT_THAT(time.text().toStdString(), testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]"));
    const auto in_bar = [&](const QLabel& label) { return QRect(label.mapTo(bar, QPoint()), label.size()); };
    EXPECT_GE(time.contentsRect().width(), time.fontMetrics().horizontalAdvance(time.text()));
    EXPECT_LE(in_bar(time).right(), bar->rect().right());
    EXPECT_FALSE(in_bar(*sections[0]).intersects(in_bar(time)));
}

TEST_F(BarControls, TheClassBarServesOneWindowAtATimeAndBuildsItsMenuAsTheOthersDo) {
    BarCreateRecord first{.control_id = 1, .window = add_main_window()};
    runtime.programs.call("CQVAXBAR", {bytes_of(first)});
    ASSERT_NE(first.created_object, ObjectRef::none);
    Native<ObjectRef> menu{ObjectRef::none};
    EXPECT_EQ(runtime.programs.call("QVAXBARprocessMenu", {bytes_of(menu)}), CallOutcome::called);
    // Its main entry takes a function name in any case, and gives it back in capitals as the other bars do.
    BarCallRecord registering{.function_name = "register-callbacks"};
    Text<8> unused;
    runtime.programs.call("QVAXBAR", {bytes_of(unused), bytes_of(registering)});
    EXPECT_EQ(registering.function_name, "REGISTER-CALLBACKS");

    person.answer(QMessageBox::Ok);
    BarCreateRecord second{.control_id = 2, .window = add_main_window()};
    runtime.programs.call("CQVAXBAR", {bytes_of(second)});
    EXPECT_EQ(second.created_object, ObjectRef::none);
    EXPECT_THAT(person.messages_read, ElementsAre(HasSubstr("QVAXBAR is already being used")));
}

TEST_F(BarControls, TheStatusBarTakesOnlyColoursOfItsTableAndIgnoresAnUnknownBar) {
    BarCreateRecord record{.window = add_main_window()};
    runtime.programs.call("C" + std::string(bar_name::status_bar), {bytes_of(record)});
    const ObjectRef bar = record.created_object;
    ASSERT_NE(bar, ObjectRef::none);
    const GuiHandle handle = desktop::adopt(desktop.gui(), *windows.back()->statusBar());
    const auto background = [&] { return gui.colours.get(handle, ColourRole::background).value_or({}); };

    call_status_bar(bar, "set-color", "WHITE", "LIGHT BLUE");
    const GuiColour blue = *gui.colours.find("LIGHT BLUE");
    EXPECT_EQ(background(), blue);

    const bool shown = windows.back()->statusBar()->isVisible();
    struct Row {
        ObjectRef bar;
        std::string_view foreground, background;
    };
    for (const Row& row :
         {Row{bar, "WHITE", "HIDE-OBJECT"}, Row{bar, "PURPLE", "RED"}, Row{ObjectRef{0x7FFFFFF0}, "", "RED"}}) {
        call_status_bar(row.bar, "SET-COLOR", row.foreground, row.background);
        EXPECT_EQ(background(), blue) << row.foreground << " on " << row.background;
        EXPECT_EQ(windows.back()->statusBar()->isVisible(), shown);
    }
}

TEST_F(BarControls, AnotherProgramLetsAToolOfThePaintersBarSpringBackUpByItsPlaceAmongItems) {
    BarCreateRecord record{.window = add_main_window()};
    runtime.programs.call("C" + std::string(bar_name::tool_bar), {bytes_of(record)});
    auto* const bar = windows.back()->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> items = bar->actions();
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
        for (QAction* const item : items) {
            item->setCheckable(true);
            item->setChecked(true);
        }
        release(0);
        release(static_cast<std::uint32_t>(items.size()) + 1);
        release(tool.position);
        for (qsizetype i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->isChecked(), i + 1 != tool.position) << "item " << i + 1;
        }
        EXPECT_EQ(items[tool.position - 1]->toolTip().toStdString(), tool.tip);
    }
}

TEST_F(BarControls, TheClassBarRefusesAToolOnceWithoutChangingAndKnowsAClassByItsWholeIdentifier) {
    const GuiHandle window = add_main_window();
    BarCreateRecord created{.control_id = 5, .window = window};
    runtime.programs.call("CQVAXBAR", {bytes_of(created)});
    ASSERT_NE(created.created_object, ObjectRef::none);
    const auto tools = [&] { return windows.back()->findChildren<QToolBar*>().front()->actions().size(); };
    const auto offer = [&](std::string_view identifier, std::uint32_t index) {
        BarCallRecord record{.object = desktop.classes().tool_bars().load_bitmap(132), .menu_index = index};
        BarItemDefinition item = BarItemDefinition::blank();
        item.callback_name = "onPicked";
        item.status_text = identifier;
        item.tip_text = "A class";
        runtime.programs.call("addocxtool", {bytes_of(record), bytes_of(item)});
        return record.result.value();
    };

    struct Case {
        std::string_view identifier;
        std::uint32_t index;
        std::uint32_t result;
        qsizetype tools;
    };
    const Case cases[] = {
        {"Maker.Dial.2", 1, 0, 1},
        {"Maker.Dial", 2, 0, 2},                                // a shorter identifier is another class
        {"Maker.Dial.2   ", 3, BarItemDefinition::refused, 2},  // trailing blanks: the same class, refused silently
        {"", 3, 0, 3},
        {"", 4, 0, 4},  // a blank identifier is never on the bar yet
        {"Maker.Gauge", 9, BarItemDefinition::refused, 4},
        {"Maker.Gauge", 0, BarItemDefinition::refused, 4},
    };
    person.answer(QMessageBox::Ok).answer(QMessageBox::Ok);
    for (const Case& c : cases) {
        EXPECT_EQ(offer(c.identifier, c.index), c.result) << c.identifier << ' ' << c.index;
        EXPECT_EQ(tools(), c.tools) << c.identifier << ' ' << c.index;
    }
    EXPECT_THAT(person.messages_read, SizeIs(2));

    for (std::uint32_t index = 5; index <= ControlClassBar::most_tools; ++index) {
        ASSERT_EQ(offer("Maker.Class" + std::to_string(index), index), 0U);
    }
    person.answer(QMessageBox::Ok);
    EXPECT_EQ(offer("Maker.Last", 17), BarItemDefinition::refused);
    EXPECT_EQ(tools(), ControlClassBar::most_tools);
    EXPECT_THAT(person.messages_read, SizeIs(3));
}

TEST_F(BarControls, TheClassBarPlacesEachKindOfItemWhereAskedWithItsAcceleratorAndItsCallersCallback) {
    const GuiHandle window = add_main_window();
    BarCreateRecord created{.control_id = 5, .window = window};
    runtime.programs.call("CQVAXBAR", {bytes_of(created)});
    ASSERT_NE(created.created_object, ObjectRef::none);
    using Kind = ControlClassBar::NewItem;
    const auto offer = [&](Kind kind, std::uint32_t reference, std::string_view label,
                           std::string_view accelerators = "000000") {
        BarCallRecord record{.object = desktop.classes().tool_bars().load_bitmap(132),
                             .menu_index = reference,
                             .result = static_cast<std::uint32_t>(kind)};
        BarItemDefinition item = BarItemDefinition::blank();
        item.callback_name = "onPicked";
        item.accelerators = accelerators;
        item.label = label;
        item.status_text = label;
        runtime.programs.call("addocxtool", {bytes_of(record), bytes_of(item)});
        EXPECT_EQ(record.result, 0U) << label;
        return record.menu_index.value();
    };
    // What a menu shows, a separator as "-".
    const auto shown = [](const QMenu* menu) {
        std::vector<std::string> items;
        for (const QAction* const action : menu->actions()) {
            items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        }
        return items;
    };

    EXPECT_EQ(offer(Kind::item, 1, "Dial"), 2U);  // the first goes into the pull-down
    EXPECT_EQ(offer(Kind::item_before, 2, "Gauge", "002065"), 3U);
    offer(Kind::separator_before, 2, "");
    offer(Kind::item, 2, "Clock");  // after a plain item: at the end of its menu
    const std::uint32_t folder = offer(Kind::submenu, 1, "More");
    const std::uint32_t slider = offer(Kind::item, folder, "Slider");  // into the submenu
    offer(Kind::submenu_before, slider, "Older");
    offer(Kind::separator, slider, "");
    offer(static_cast<Kind>(9), slider, "Meter");  // a kind of no meaning adds a plain item

    const QMenu* const pull_down = windows.back()->menuBar()->actions().front()->menu();
    ASSERT_NE(pull_down, nullptr);
    EXPECT_THAT(shown(pull_down), ElementsAre("Gauge", "-", "Dial", "Clock", "More"));
    EXPECT_THAT(shown(pull_down->actions().back()->menu()), ElementsAre("Older", "Slider", "-", "Meter"));
    EXPECT_EQ(pull_down->actions().front()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_TRUE(pull_down->actions()[2]->shortcut().isEmpty());

    // The run-time's registering leaves each added item with the callback that its caller named.
    int picks = 0;
    runtime.programs.add("onPicked", entry([&](const Native<ObjectRef>&) { ++picks; }));
    BarCallRecord registering{.function_name = "REGISTER-CALLBACKS"};
    runtime.programs.call("QVAXBAR", {Bytes(), bytes_of(registering)});
    pull_down->actions()[2]->trigger();
    EXPECT_EQ(picks, 1);
    EXPECT_THAT(posted(), IsEmpty());

    // It also registers the record in which a pick of the bar's own items names the class.
    BarCallRecord record{.object = desktop.classes().tool_bars().load_bitmap(132), .menu_index = 1};
    BarItemDefinition item = BarItemDefinition::blank();
    item.callback_name = "qvaxbaronItemSelected";
    item.status_text = "Maker.Knob";
    runtime.programs.call("addocxtool", {bytes_of(record), bytes_of(item)});
    ASSERT_EQ(record.result, 0U);
    pull_down->actions().back()->trigger();
    EXPECT_EQ(before_nul(registering.text.padded()), "Maker.Knob");
    EXPECT_EQ(registering.menu_index, 1U);
    EXPECT_THAT(posted(), SizeIs(1));
}

/// The bar is made hidden and shows itself with the first class made available; from then on the person decides.
TEST_F(BarControls, TheClassBarShowsItselfWithItsFirstToolAndStaysHiddenOnceThePersonHidesIt) {
    BarCreateRecord created{.control_id = 5, .window = add_main_window()};
    runtime.programs.call("CQVAXBAR", {bytes_of(created)});
    ASSERT_NE(created.created_object, ObjectRef::none);
    QToolBar* const bar = windows.back()->findChildren<QToolBar*>().front();
    EXPECT_TRUE(bar->isHidden());
    const auto offer = [&](std::string_view identifier, std::uint32_t index) {
        BarCallRecord record{.object = desktop.classes().tool_bars().load_bitmap(132), .menu_index = index};
        BarItemDefinition item = BarItemDefinition::blank();
        item.callback_name = "onPicked";
        item.status_text = identifier;
        runtime.programs.call("addocxtool", {bytes_of(record), bytes_of(item)});
        EXPECT_EQ(record.result, 0U) << identifier;
    };

    offer("Maker.Dial", 1);
    EXPECT_FALSE(bar->isHidden());
    bar->hide();
    offer("Maker.Gauge", 2);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->actions().size(), 2);
}

}  // namespace
}  // namespace qv::test
