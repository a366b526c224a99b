#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "painting.h"

namespace qv::test {
namespace {

using testing::IsEmpty;

class TestRunning : public Painting {
public:
    /// While the run holds the painter, a person finds its window by the name of the played one.
    static QMainWindow* played_window(const std::string& name) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<QMainWindow*>(widget);
            if (window && window->isVisible() && window->centralWidget() &&
                window->centralWidget()->objectName().toStdString() == name) {
                return window;
            }
        }
        return nullptr;
    }

    /// Closes the played window, which ends the run.
    void close_played(QMainWindow& played) {
        played.close();
        settle();
    }

    std::vector<std::string> screenset_files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
            if (entry.path().extension() == ".gs") names.push_back(entry.path().filename());
        }
        return names;
    }
};

TEST_F(TestRunning, AnUnsavedWindowPlaysLiveAndLeavesTheScreensetAsItWas) {
    runtime.system.dynamic_memory = false;  // so through the trap handler
    start({"-nr"});
    draw_window();
    draw("Entry field", "WINDOW1", {40, 60});
    const std::string title_before = title();

    choose("Screenset", "Test run");
    QMainWindow* played = played_window("WINDOW1");
    ASSERT_NE(played, nullptr);
    EXPECT_FALSE(main_window().isEnabled());
    auto* field = played->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, "hello");
    EXPECT_EQ(field->text(), "hello");
    close_played(*played);

    EXPECT_TRUE(running());
    EXPECT_TRUE(main_window().isEnabled());
    EXPECT_EQ(played_window("WINDOW1"), nullptr);
    EXPECT_EQ(title(), title_before);
    EXPECT_THAT(screenset_files(), IsEmpty());
}

TEST_F(TestRunning, OnTheDesktopThePaintedWindowsMakeRoomForTheRunAndComeBack) {
    runtime.system.dynamic_memory = false;
    write_screenset(directory / "x.gs", {{"ORDERS", {"OK"}}});
    start({"x"});
    choose("View", "Desktop Mode");
    QWidget& painted = *widget(handle_of("ORDERS")).window();
    ASSERT_TRUE(painted.isVisible());

    choose("Screenset", "Test run");
    QMainWindow* played = played_window("ORDERS");
    ASSERT_NE(played, nullptr);
    EXPECT_FALSE(painted.isVisible());
    close_played(*played);
    EXPECT_TRUE(painted.isVisible());
    EXPECT_TRUE(running());
}

TEST_F(TestRunning, TheTestSwitchPlaysTheScreensetThroughTheRunTimeAndThePainterGoesOn) {
    write_screenset(directory / "x.gs", {{"ORDERS", {"OK"}}});
    start({"-T", "x"});
    QMainWindow* played = played_window("ORDERS");
    ASSERT_NE(played, nullptr);
    EXPECT_NE(played->findChild<QPushButton*>(), nullptr);
    close_played(*played);

    EXPECT_TRUE(running());
    EXPECT_NE(handle_of("OK"), GuiHandle::none);
    choose("Screenset", "Test run");
    played = played_window("ORDERS");
    ASSERT_NE(played, nullptr);
    close_played(*played);
    EXPECT_TRUE(running());
}

/// The run-time is called with the image alone only to play a test run.
TEST_F(TestRunning, TheTestSwitchPlaysOnlyAScreensetThatLoaded) {
    std::size_t test_calls = 0;
    runtime.programs.add("QVGRUN", [this, &test_calls](Arguments arguments) {
        if (arguments.size() == 1) ++test_calls;
        return desktop.programs().call("QVGRUN", arguments);
    });
    directory.write("bad.gs", "?");
    start({"-T", "bad"});
    EXPECT_THAT(answer(QMessageBox::Ok), testing::HasSubstr("bad.gs"));
    EXPECT_EQ(test_calls, 0U);
    EXPECT_TRUE(running());
    EXPECT_EQ(title(), "Quovant - Untitled");

    write_screenset(directory / "x.gs", {{"ORDERS", {"OK"}}});
    choose("File", "Exit");
    start({"-T", "x"});
    QMainWindow* played = played_window("ORDERS");
    ASSERT_NE(played, nullptr);
    close_played(*played);
    EXPECT_EQ(test_calls, 2U);  // the play and its end
}

}  // namespace
}  // namespace qv::test
