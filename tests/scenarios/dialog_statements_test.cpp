// Each statement that a test run plays, run from a menu item as a person would pick it: what the played window shows
// afterwards, and what the data block holds.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <gmock/gmock.h>

#include "desktop/player/test_player.h"
#include "desktop_support/played_image.h"
#include "desktop_support/test_desktop.h"
#include "painter/picture/picparse.h"
#include "support/test_screenset.h"

namespace qv::test {
namespace {

using desktop::TestPlayer;
using testing::ElementsAre;
using testing::HasSubstr;

/// The fields in the order of the data block.
enum Field : std::size_t { active = 1, option_a, option_b, name, quantity, size, level, lines, item };

/// A customer window with a control of each kind that the dialog changes, and a menu item whose procedure is the
/// dialog under test.
class Statements : public testing::Test, public TestScreenset {
public:
    // The fields are added in the order of the enum Field, which numbers them from 1: CUST-ACTIVE
    // is 1 and ITEM is 9. The tests read the data block by these numbers, so a field added in
    // between has to go into both places.
    Statements() {
        load_test_desktop(library);
        add_field("CUST-ACTIVE", FieldType::numeric, 1);
        add_field("OPTION-A", FieldType::numeric, 1);
        add_field("OPTION-B", FieldType::numeric, 1);
        add_field("CUST-NAME", FieldType::alphanumeric, 10);
        add_field("QUANTITY", FieldType::numeric, 3);
        add_field("CUST-SIZE", FieldType::alphanumeric, 10);
        add_field("LEVEL", FieldType::numeric, 3);
        // Three occurrences of one ITEM of 4 characters: "BoltNut" put into LINES falls into
        // ITEM(1) as "Bolt" and ITEM(2) as "Nut".
        const StoreHandle repeated = add_field("LINES", FieldType::group, 3);
        add_field("ITEM", FieldType::alphanumeric, 4, repeated);
        window = add_window("CUSTOMER");
        add_control("CB-ACTIVE", button(ControlKind::check_box, "CUST-ACTIVE", 0),
                    {.items = LabelItem{"Active customer"}.encode()});
        add_control("RB-A", button(ControlKind::radio_button, "OPTION-A", 1), {.items = LabelItem{"A"}.encode()});
        add_control("RB-B", button(ControlKind::radio_button, "OPTION-B", 2), {.items = LabelItem{"B"}.encode()});
        add_control("EF-NAME", {.kind = ControlKind::entry_field, .bound_field = name_handle("CUST-NAME")});
        add_control("EF-QTY", {.kind = ControlKind::entry_field, .bound_field = name_handle("QUANTITY")});
        add_control("LB-LINES", {ControlKind::list_box});
        add_control("SB-SIZE", {.kind = ControlKind::selection_box, .bound_field = name_handle("CUST-SIZE")},
                    {.items = FieldFormat{}.encode()});
        // The buffer is one byte longer than the record and filled with blanks, so a blank follows
        // it. The maximum of 100 is what SCROLL-TO BAR 400 is held to.
        ByteBuffer range(sizeof(ScrollRange) + 1, ' ');
        copy_padded(bytes_of(ScrollRange{.minimum = 0, .maximum = 100, .position = 0}), range, ' ');
        add_control("BAR", {.kind = ControlKind::scroll_bar, .bound_field = name_handle("LEVEL")}, {.items = range});
        add_button("GO");
        add_list_with_columns("LB-ORDER", "LINES", {"ITEM"});
        add_page("FIRST-PAGE", window, "First");
        add_page("SECOND-PAGE", window, "Second");
        EXPECT_TRUE(windows.select(window));
        add_notebook("BOOK", {"FIRST-PAGE", "SECOND-PAGE"});
        details = add_window("DETAILS");
        // ACT ties the menu item to its procedure, which the tests write under the line "@ACT".
        put_menus(window, {{0, "~Act", "ACT"}});
    }

    // Rows are 80 apart and a control is 64 high, which leaves 16 free: rows 0, 1 and 2 start at y
    // 2000, 2080 and 2160.
    ControlRecord button(ControlKind kind, const DbName& field, int row) {
        return {
            .kind = kind, .x = 32, .y = 2000 + row * 80, .bound_field = name_handle(field), .height = 64, .width = 640};
    }

    std::unique_ptr<TestPlayer> player(desktop::PlayOptions options = {}) {
        return played_image(*this, std::move(options));
    }

    /// Picks the menu item `times` times, then looks at the window before it closes.
    void pick_act(TestPlayer& played, int times, const std::function<void(QMainWindow&)>& look) {
        // Queued before run() and carried out once events are handled there. The lambda captures
        // by reference, which holds because run() is called before this function returns.
        QTimer::singleShot(0, [&] {
            QMainWindow* first = played.window(1);
            ASSERT_NE(first, nullptr);
            first->activateWindow();
            QAction* act = first->menuBar()->actions().value(0);
            ASSERT_NE(act, nullptr);
            // With `times` 0 the procedure is not run, and `look` finds the window as it opened.
            for (int i = 0; i < times; ++i) act->trigger();
            QApplication::processEvents();
            look(*first);
            if (first->isVisible()) first->close();
        });
        ASSERT_TRUE(played.run());
    }

    StoreHandle window = 0;
    StoreHandle details = 0;
};

template <typename W>
W& find(QMainWindow& shown, const char* name) {
    // The type counts as well as the name: a widget of that name but another class also ends in
    // the exception. Throwing works in helpers that return a value, where a fatal assertion needs
    // a void function.
    auto* found = shown.findChild<W*>(name);
    if (!found) throw std::runtime_error(std::string("no ") + name);
    return *found;
}

// One character for each button, in the order CB-ACTIVE, RB-A, RB-B: "--x" means that just RB-B is
// ticked.
std::string ticks(QMainWindow& shown) {
    std::string seen;
    for (const char* name : {"CB-ACTIVE", "RB-A", "RB-B"})
        seen += find<QAbstractButton>(shown, name).isChecked() ? "x" : "-";
    return seen;
}

std::string lines_of(QListWidget& list) {
    std::string seen;
    for (int i = 0; i < list.count(); ++i) seen += (i ? "|" : "") + list.item(i)->text().toStdString();
    return seen;
}

std::string box_of(QComboBox& box) {
    // Current text and items are kept apart because an editable box can show a text that is not
    // among its items: "Small:Large" has Small in the edit line and Large as its one item.
    std::string seen = box.currentText().toStdString() + ":";
    for (int i = 0; i < box.count(); ++i) seen += (i ? "|" : "") + box.itemText(i).toStdString();
    return seen;
}

// Runs the procedure of each case in a player of its own and checks three things: what the window
// shows, what one field holds, and that nothing was reported. Ticking RB-A and then RB-B changes
// two fields, so that procedure is listed twice, once for each field.
TEST_F(Statements, EachStatementChangesWhatThePersonSeesAndWhatTheDataBlockHolds) {
    struct Case {
        std::vector<std::string> procedure;
        std::function<std::string(QMainWindow&)> seen;
        std::string shown;  ///< What `seen` finds.
        Field field;
        std::string held;  ///< In the field afterwards.
    };
    const auto ticked = [](QMainWindow& shown) { return ticks(shown); };
    const auto name_shown = [](QMainWindow& shown) { return find<QLineEdit>(shown, "EF-NAME").text().toStdString(); };
    const auto quantity_shown = [](QMainWindow& shown) {
        return find<QLineEdit>(shown, "EF-QTY").text().toStdString();
    };
    // The parts are independent: HIDE gives "hidden,enabled", as a hidden line keeps its enabled
    // state, and a password echo adds a third part.
    const auto name_state = [](QMainWindow& shown) {
        const auto& line = find<QLineEdit>(shown, "EF-NAME");
        return std::string(line.isVisible() ? "shown" : "hidden") + (line.isEnabled() ? ",enabled" : ",disabled") +
               (line.echoMode() == QLineEdit::Password ? ",hidden text" : "");
    };
    const auto list_shown = [](QMainWindow& shown) { return lines_of(find<QListWidget>(shown, "LB-LINES")); };
    const auto rows_shown = [](QMainWindow& shown) {
        auto& rows = find<QTreeWidget>(shown, "LB-ORDER");
        std::string seen;
        for (int i = 0; i < rows.topLevelItemCount(); ++i) {
            seen += (i ? "|" : "") + rows.topLevelItem(i)->text(0).toStdString();
        }
        return seen;
    };
    const auto box_shown = [](QMainWindow& shown) { return box_of(find<QComboBox>(shown, "SB-SIZE")); };
    const auto bar_shown = [](QMainWindow& shown) { return std::to_string(find<QScrollBar>(shown, "BAR").value()); };
    const auto page_shown = [](QMainWindow& shown) {
        auto& book = find<QTabWidget>(shown, "BOOK");
        return book.currentWidget()->objectName().toStdString();
    };
    const auto colours = [](QMainWindow& shown) {
        // QColor::name() gives #rrggbb, while the statements take the colour as a decimal number:
        // 16711680 is 0xFF0000 and shows as #ff0000, 255 is 0x0000FF and shows as #0000ff.
        const QPalette& go = find<QWidget>(shown, "GO").palette();
        const QPalette& name = find<QWidget>(shown, "EF-NAME").palette();
        return go.color(QPalette::Button).name().toStdString() + " " + name.color(QPalette::Text).name().toStdString();
    };
    const auto details_shown = [this](QMainWindow&) {
        (void)this;
        // DETAILS is a top-level window of its own, so it is looked for here and not below the
        // customer window; the object name of its central widget identifies it. "never made" tells
        // a window that was not created from one that was hidden again.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* shown = qobject_cast<QMainWindow*>(top);
            if (shown && shown->centralWidget() && shown->centralWidget()->objectName() == "DETAILS") {
                return std::string(shown->isVisible() ? "shown" : "hidden");
            }
        }
        return std::string("never made");
    };
    // Expected texts carry no padding: QUANTITY is 3 wide and reads "3". In LB-ORDER, blank
    // occurrences at the end give no row, but a blank one before a filled one does: clearing
    // LINES(1) leaves "|Nut", clearing LINES leaves "". EMPTY-LIST also clears the field behind
    // LB-ORDER, yet leaves CUST-SIZE behind SB-SIZE at "Small".
    const Case cases[] = {
        {{"TICK CB-ACTIVE"}, ticked, "x--", active, "1"},
        {{"TICK CB-ACTIVE", "REFRESH $WINDOW"}, ticked, "x--", active, "1"},
        {{"ASSIGN 1 CUST-ACTIVE", "REFRESH CB-ACTIVE", "UNTICK CB-ACTIVE"}, ticked, "---", active, "0"},
        {{"TICK RB-A", "TICK RB-B"}, ticked, "--x", option_a, "0"},
        {{"TICK RB-A", "TICK RB-B"}, ticked, "--x", option_b, "1"},
        {{"TICK RB-A", "UNTICK RB-A"}, ticked, "---", option_a, "0"},
        {{"ASSIGN 1 OPTION-B", "REFRESH $WINDOW"}, ticked, "--x", option_b, "1"},
        {{"ASSIGN \"Smith\" CUST-NAME", "REFRESH EF-NAME"}, name_shown, "Smith", name, "Smith"},
        {{"ADD 5 QUANTITY", "SUBTRACT 2 QUANTITY", "REFRESH $WINDOW"}, quantity_shown, "3", quantity, "3"},
        {{"ASSIGN 7 $REGISTER", "ASSIGN $REGISTER QUANTITY", "REFRESH EF-QTY"}, quantity_shown, "7", quantity, "7"},
        {{"IF-LESS QUANTITY 1 NAMED", "NAMED", "ASSIGN \"Less\" CUST-NAME", "REFRESH EF-NAME"},
         name_shown,
         "Less",
         name,
         "Less"},
        {{"IF-GREATER QUANTITY 1 NAMED", "NAMED", "ASSIGN \"More\" CUST-NAME"}, name_shown, "", name, ""},
        {{"HIDE EF-NAME"}, name_state, "hidden,enabled", name, ""},
        {{"HIDE EF-NAME", "SHOW EF-NAME", "DISABLE EF-NAME"}, name_state, "shown,disabled", name, ""},
        {{"DISABLE EF-NAME", "ENABLE EF-NAME", "SET-ATTRIBUTE EF-NAME \"NOECHO\" 1"},
         name_state,
         "shown,enabled,hidden text",
         name,
         ""},
        {{"SHOW DETAILS"}, details_shown, "shown", name, ""},
        {{"SHOW DETAILS", "HIDE DETAILS"}, details_shown, "hidden", name, ""},
        {{"APPEND-LINE LB-LINES \"Bolt\"", "ASSIGN \"Nut\" CUST-NAME", "APPEND-LINE LB-LINES CUST-NAME"},
         list_shown,
         "Bolt|Nut",
         name,
         "Nut"},
        {{"APPEND-LINE LB-LINES \"Bolt\"", "EMPTY-LIST LB-LINES"}, list_shown, "", name, ""},
        {{"ASSIGN \"Small\" CUST-SIZE", "REFRESH SB-SIZE", "APPEND-LINE SB-SIZE \"Large\""},
         box_shown,
         "Small:Large",
         size,
         "Small"},
        {{"APPEND-LINE SB-SIZE \"Large\""}, box_shown, ":Large", size, ""},
        {{"ASSIGN \"Small\" CUST-SIZE", "REFRESH SB-SIZE", "APPEND-LINE SB-SIZE \"Large\"", "EMPTY-LIST SB-SIZE"},
         box_shown,
         "Small:",
         size,
         "Small"},
        {{"ASSIGN \"Bolt\" ITEM(1)", "ASSIGN \"Nut\" ITEM(2)", "REFRESH LB-ORDER", "EMPTY-LIST LB-ORDER"},
         rows_shown,
         "",
         item,
         ""},
        {{"ASSIGN \"Bolt\" ITEM(1)", "ASSIGN \"Nut\" ITEM(3)", "ASSIGN \" \" LINES", "REFRESH LB-ORDER"},
         rows_shown,
         "",
         item,
         ""},
        {{"ASSIGN \"Bolt\" ITEM(1)", "ASSIGN \"Nut\" ITEM(2)", "ASSIGN \" \" LINES(1)", "REFRESH LB-ORDER"},
         rows_shown,
         "|Nut",
         item,
         ""},
        {{"ASSIGN \"BoltNut\" LINES", "IF-EQUAL LINES \"BoltNut\" SEEN", "SEEN", "ASSIGN \"Same\" CUST-NAME",
          "REFRESH $WINDOW"},
         rows_shown,
         "Bolt|Nut",
         name,
         "Same"},
        {{"SCROLL-TO BAR 40"}, bar_shown, "40", level, "40"},
        {{"SCROLL-TO BAR 400"}, bar_shown, "100", level, "100"},
        {{"TURN-TO SECOND-PAGE"}, page_shown, "SECOND-PAGE", name, ""},
        {{"SET-ATTRIBUTE GO \"BACKGROUND\" 16711680", "SET-ATTRIBUTE EF-NAME \"FOREGROUND\" 255"},
         colours,
         "#ff0000 #0000ff",
         name,
         ""},
    };
    for (const Case& one : cases) {
        const std::string said = testing::PrintToString(one.procedure);
        std::vector<std::string> lines{"@ACT"};
        // NAMED and SEEN stand flush left and open a procedure of their own; other lines are
        // indented as statements. Control does not fall through into such a procedure: QUANTITY is
        // 0, so IF-GREATER QUANTITY 1 does not go to NAMED and "More" is not assigned. A new
        // procedure name in the table has to be added here.
        for (const std::string& line : one.procedure)
            lines.push_back(line == "NAMED" || line == "SEEN" ? line : "  " + line);
        put_dialog({DialogLevel::window, window}, lines);
        auto played = player();
        std::string seen;
        pick_act(*played, 1, [&](QMainWindow& shown) { seen = one.seen(shown); });
        EXPECT_EQ(seen, one.shown) << said;
        EXPECT_EQ(played->data().text_of(one.field), one.held) << said;
        // Some cases expect an unchanged field, which a statement that was skipped would give too;
        // the empty list rules that out.
        EXPECT_THAT(played->reports(), testing::IsEmpty()) << said;
    }
}

TEST_F(Statements, ARadioButtonThatAnotherOneUnticksLetsGoOfItsField) {
    auto played = player();
    std::string seen;
    // No menu pick: the buttons are clicked directly, so the field must be reset without any
    // statement. RB-A and RB-B have separate fields, so writing 1 to OPTION-B does not by itself
    // clear OPTION-A.
    pick_act(*played, 0, [&](QMainWindow& shown) {
        find<QAbstractButton>(shown, "RB-A").click();
        find<QAbstractButton>(shown, "RB-B").click();
        seen = ticks(shown);
    });
    EXPECT_EQ(seen, "--x");
    EXPECT_EQ(played->data().text_of(option_a), "0");
    EXPECT_EQ(played->data().text_of(option_b), "1");
}

TEST_F(Statements, AStatementThatIsNotPlayedIsReportedOnceARunInTheTraceAndOnTheConsole) {
    put_dialog({DialogLevel::window, window},
               {"@ACT", "  STATEMENT-2", "  SET-ATTRIBUTE EF-NAME \"AUTOSKIP\" 1", "  TICK GO", "  ADD 1 QUANTITY"});
    auto played = player({.followed = true});
    QStringList trace;
    pick_act(*played, 2, [&](QMainWindow&) { trace = played->trace()->lines(); });
    // One for each pick: the statement after the three that are not played is still carried out.
    EXPECT_EQ(played->data().text_of(quantity), "2");
    // Exactly three entries in this order, although the procedure ran twice; a repeated report
    // would make a fourth.
    const auto reported = ElementsAre(HasSubstr("STATEMENT-2"), HasSubstr("AUTOSKIP"), HasSubstr("TICK"));
    EXPECT_THAT(played->reports(), reported);
    EXPECT_EQ(std::count_if(console.lines.begin(), console.lines.end(),
                            [](const std::string& line) { return line.find("STATEMENT-2") != std::string::npos; }),
              1);
    std::vector<std::string> noted;
    for (const QString& line : trace) {
        // The trace also lists the statements themselves, so the reports are picked out by how
        // they begin.
        if (line.startsWith("The test run") || line.startsWith("TICK or")) noted.push_back(line.toStdString());
    }
    EXPECT_THAT(noted, reported);
    // count() compares whole lines, so the report that mentions STATEMENT-2 is left out: the step
    // itself is traced at both picks, the report once.
    EXPECT_EQ(trace.count("STATEMENT-2"), 2);
}

TEST_F(Statements, AnOccurrenceThatTheGroupDoesNotHaveIsReportedAsSuchAndChangesNothing) {
    // Occurrence 4 is above the range of 1 to 3, and $EVENT-DATA gives 0, below it. The last
    // statement uses the upper bound, 3, and shows that the procedure goes on after the two
    // refused ones.
    put_dialog({DialogLevel::window, window}, {"@ACT", "  ASSIGN 4 $REGISTER", "  ASSIGN ITEM($REGISTER) CUST-NAME",
                                               "  ASSIGN \"nut\" ITEM($EVENT-DATA)", "  ASSIGN \"bolt\" ITEM(3)"});
    auto played = player();
    pick_act(*played, 1, [](QMainWindow&) {});
    EXPECT_THAT(played->reports(),
                ElementsAre("ASSIGN names ITEM($REGISTER), which is occurrence 4; the field has occurrences 1 to 3. "
                            "The statement is not carried out.",
                            HasSubstr("ITEM($EVENT-DATA), which is occurrence 0")));
    EXPECT_EQ(played->data().text_of(name), "");
    EXPECT_EQ(played->data().text_of(item, 3), "bolt");
}

}  // namespace
}  // namespace qv::test
