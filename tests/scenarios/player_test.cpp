#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include "desktop/player/test_player.h"
#include "desktop/qt_desktop.h"
#include "interfaces/painter/exchange_blocks.h"
#include "interfaces/painter/tool_block.h"
#include "runtime/whole_files.h"
#include "support/test_screenset.h"

namespace qv::test {
namespace {

using desktop::TestImage;
using desktop::TestPlayer;
using testing::ElementsAre;
using testing::HasSubstr;

/// A screenset built through the database, played from its run-time image as a test run gets it.
class Player : public testing::Test, public TestScreenset {
public:
    Player() {
        if (!QCoreApplication::instance()) qputenv("QT_QPA_PLATFORM", "offscreen");
        library.desktop().use(QtDesktop::create);
        library.desktop().load();
    }

    std::unique_ptr<TestPlayer> player() {
        const ScopedHeap image(runtime.heaps);
        const ScopedHeap name_heap(runtime.heaps);
        EXPECT_TRUE(screenset.build_image(image.id(), name_heap.id()));
        const ConstBytes image_bytes = image->contents();
        const ConstBytes name_bytes = name_heap->contents();
        auto read = TestImage::read({image_bytes.begin(), image_bytes.end()}, {name_bytes.begin(), name_bytes.end()});
        return std::make_unique<TestPlayer>(runtime, *std::move(read));
    }

    /// Runs `act` once the player is waiting, then closes the first window unless the dialog has ended the run.
    void play(TestPlayer& played, const std::function<void(QMainWindow& first)>& act) {
        QTimer::singleShot(0, [&] {
            QMainWindow* first = played.window(1);
            ASSERT_NE(first, nullptr);
            act(*first);
            if (QMainWindow* still = played.window(1); still && still->isVisible()) still->close();
        });
        ASSERT_TRUE(played.run());
    }
};

class Playing : public Player {
public:
    Playing() {
        add_field("QUANTITY", FieldType::numeric, 3);
        add_field("NAME", FieldType::alphanumeric, 10);
        orders = add_window("ORDERS");
        add_control("QTY", {.kind = ControlKind::entry_field, .bound_field = name_handle("QUANTITY")});
        ok = add_button("OK", "~OK");
        details = add_window("DETAILS");
        add_control("SHOWN", {.kind = ControlKind::entry_field, .bound_field = name_handle("NAME")});
    }

    StoreHandle orders = 0;
    StoreHandle ok = 0;
    StoreHandle details = 0;
};

TEST_F(Playing, AButtonsDialogChangesAFieldAndShowsASecondWindow) {
    put_dialog({DialogLevel::control, orders, ok}, {"BUTTON-PICKED", "  ADD 5 QUANTITY", "  IF-GREATER QUANTITY 9 BIG",
                                                    "  SHOW DETAILS", "BIG", "  ASSIGN \"big one\" NAME"});
    auto played = player();
    bool second_shown = false;
    std::string second_text;
    play(*played, [&](QMainWindow& first) {
        auto* quantity = first.findChild<QLineEdit*>("QTY");
        ASSERT_NE(quantity, nullptr);
        EXPECT_EQ(quantity->text(), "0");
        QTest::keyClicks(quantity, "7");
        QTest::keyClick(quantity, Qt::Key_Return);
        first.findChild<QPushButton*>("OK")->click();
        EXPECT_EQ(quantity->text(), "12");
        QMainWindow* second = played->window(4);
        second_shown = second && second->isVisible();
        if (second) second_text = second->findChild<QLineEdit*>("SHOWN")->text().toStdString();
    });
    EXPECT_TRUE(second_shown);
    EXPECT_EQ(second_text, "big one");
    EXPECT_EQ(played->data().text_of(1), "12");
    EXPECT_EQ(played->data().text_of(2), "big one");
}

TEST_F(Playing, AStatementThatIsNotCarriedOutIsReportedAndTheRestRuns) {
    put_dialog({DialogLevel::control, orders, ok},
               {"BUTTON-PICKED", "  STATEMENT-2", "  ASSIGN 3 QUANTITY", "  LEAVE", "  ASSIGN 9 QUANTITY"});
    auto played = player();
    play(*played, [&](QMainWindow& first) { first.findChild<QPushButton*>("OK")->click(); });
    EXPECT_THAT(played->reports(), ElementsAre(HasSubstr("STATEMENT-2")));
    EXPECT_EQ(played->data().text_of(1), "3");
}

TEST_F(Playing, MenusRunTheirProceduresAndAWrongNumberIsNotTaken) {
    put_menus(orders, {{0, "~Order", "ORDER"}});
    put_dialog({DialogLevel::window, orders}, {"@ORDER", "  ASSIGN 42 QUANTITY", "  DISABLE-ITEM $WINDOW ORDER"});
    auto played = player();
    play(*played, [&](QMainWindow& first) {
        auto* quantity = first.findChild<QLineEdit*>("QTY");
        QTest::keyClicks(quantity, "abc");
        QTest::keyClick(quantity, Qt::Key_Return);
        EXPECT_EQ(quantity->text(), "0");
        QAction* order = first.menuBar()->actions().value(0);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->text(), "&Order");
        order->trigger();
        EXPECT_FALSE(order->isEnabled());
        EXPECT_EQ(quantity->text(), "42");
    });
}

/// The order-entry example as it ships, brought in through the importer as a person would.
class OrderEntryExample : public Player {
public:
    OrderEntryExample() {
        const auto text = read_file(files, std::string(QV_EXAMPLES_DIR) + "/orders.txt");
        EXPECT_TRUE(text);
        if (text) directory.write("orders.txt", std::string(as_text(*text)));
        PntToolBlock tool;
        ImportBlock imported;
        ToolObjectBlock object;
        ToolFileName name = directory / "orders.txt";
        runtime.programs.call("qvimport", {bytes_of(tool), bytes_of(imported), bytes_of(object), bytes_of(name)});
        EXPECT_EQ(imported.failed, 0) << testing::PrintToString(console.lines);
    }

    static bool details_shown() {
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown->windowTitle() == "Order details" && shown->isVisible()) return true;
        return false;
    }
};

TEST_F(OrderEntryExample, TheDetailsButtonChangesTheQuantityAndShowsTheDetails) {
    auto played = player();
    std::string quantity_shown;
    bool shown = false;
    play(*played, [&](QMainWindow& first) {
        EXPECT_EQ(first.windowTitle(), "Order entry");
        auto* quantity = first.findChild<QLineEdit*>("QUANTITY-FIELD");
        auto* details = first.findChild<QPushButton*>("DETAILS");
        ASSERT_NE(quantity, nullptr);
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(quantity->text(), "0");
        QTest::mouseClick(details, Qt::LeftButton);
        quantity_shown = quantity->text().toStdString();
        shown = details_shown();
    });
    EXPECT_EQ(quantity_shown, "1");
    EXPECT_TRUE(shown);
    EXPECT_EQ(played->data().text_of(2), "1");
    EXPECT_THAT(played->reports(), testing::IsEmpty());
}

TEST_F(OrderEntryExample, EscapeLeavesTheRunAndTheButtonDoesNoMore) {
    auto played = player();
    bool shown = true;
    play(*played, [&](QMainWindow& first) {
        QTest::keyClick(&first, Qt::Key_Escape);
        auto* details = first.findChild<QPushButton*>("DETAILS");
        ASSERT_NE(details, nullptr);
        QTest::mouseClick(details, Qt::LeftButton);
        shown = details_shown();
    });
    EXPECT_FALSE(shown);
    EXPECT_EQ(played->data().text_of(2), "0");
}

}  // namespace
}  // namespace qv::test
