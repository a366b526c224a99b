#include <QLabel>
#include <QStatusBar>
#include <QStatusTipEvent>

#include "bars.h"
#include "desktop/gui/windows/window_frame.h"

namespace qv::test {
namespace {

using desktop::WindowFrame;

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

/// The help of a tool under the pointer goes to the first section of the status bar of the tool's own window, without
/// its message being lost.
TEST_F(BarControls, APaintedWindowsStatusBarShowsTheHelpOfItsToolsInItsFirstSection) {
    const GuiHandle window = painted_window();
    BarCreateRecord status{.window = window};
    runtime.programs.call("C" + std::string(bar_name::status_bar), {bytes_of(status)});
    ASSERT_NE(status.created_object, ObjectRef::none);
    call_status_bar(status.created_object, "UPDATE-SECTION-TEXT", "Ready");
    BarCreateRecord tools{.control_id = 2, .window = window};
    runtime.programs.call("Cqvcombar", {bytes_of(tools)});
    ASSERT_NE(tools.created_object, ObjectRef::none);
    desktop.classes().windows().set_visible(tools.created_object, true);

    auto* const tool_bar = frame_of(window).findChild<QToolBar*>();
    const auto* const status_bar = frame_of(window).findChild<QStatusBar*>();
    ASSERT_NE(tool_bar, nullptr);
    ASSERT_NE(status_bar, nullptr);
    const QLabel& message = *status_bar->findChildren<QLabel*>().front();
    QList<QAction*> buttons = tool_bar->actions();
    buttons.removeIf([](const QAction* action) { return action->isSeparator(); });
    const auto point_at = [&](QAction* tool, const QString& help) {
        QStatusTipEvent tip(help);
        QApplication::sendEvent(tool_bar->widgetForAction(tool), &tip);
    };

    // The fourth tool stands for the fifth record of the pull-down, a field for a date.
    point_at(buttons[3], buttons[3]->statusTip());
    EXPECT_EQ(message.text(), "A field for a date.");
    point_at(buttons[3], {});
    EXPECT_EQ(message.text(), "Ready");
    // The window is left open: it closes as the library ends, and its bars hear of that while they are still there.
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

}  // namespace
}  // namespace qv::test
