#include "player.h"

#include <map>
#include <tuple>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <gmock/gmock.h>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/drawing/text_font.h"
#include "desktop/player/test_player.h"
#include "desktop/qt_desktop.h"
#include "desktop_support/played_image.h"
#include "desktop_support/test_desktop.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/painter/exchange_blocks.h"
#include "interfaces/painter/tool_block.h"
#include "interfaces/text_list.h"
#include "painter/picture/picparse.h"
#include "runtime/whole_files.h"
#include "support/test_screenset.h"
#include "tab_stops.h"

namespace qv::test {
namespace {

using desktop::TestPlayer;
using testing::ElementsAre;
using testing::HasSubstr;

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

    void add_message_box(const DbName& name, MessageStyle style) {
        FsiObjectBlock box;
        box.set_object_class(ObjectClass::message_box);
        box.style = style.bits();
        const auto added = windows.add(box, name);
        ASSERT_TRUE(added);
        ASSERT_TRUE(windows.put_text_list(*added, MessageBoxTexts{"Remove the order?", "It goes for good."}.encode()));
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

/// Ctrl with a letter that the field leaves alone is an event of the window's dialog, from a field or a button.
TEST_F(Playing, CtrlWithALetterIsAnEventOfTheDialog) {
    put_dialog({DialogLevel::window, orders}, {"CTS", "  ADD 1 QUANTITY", "CTD", "  ADD 10 QUANTITY"});
    auto played = player();
    play(*played, [&](QMainWindow& first) {
        auto* quantity = first.findChild<QLineEdit*>("QTY");
        ASSERT_NE(quantity, nullptr);
        QTest::keyClick(quantity, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(first.findChild<QPushButton*>("OK"), Qt::Key_D, Qt::ControlModifier);
    });
    EXPECT_EQ(played->data().text_of(1), "11");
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

/// Painted texts of `window`, each at its place in quarter pixels: its left and its base line.
void put_texts_at(TestScreenset& screenset, StoreHandle window,
                  const std::vector<std::tuple<int, int, std::string>>& places) {
    std::vector<TextItem> texts;
    for (const auto& [x, y, text] : places) {
        TextItem item{.text = text};
        item.header.x = static_cast<std::int16_t>(x);
        item.header.y = static_cast<std::int16_t>(y);
        texts.push_back(item);
    }
    ASSERT_TRUE(screenset.windows.put_text_list(window, encode_text_list(texts)));
}

TEST_F(Player, AScreenReaderNamesEachPlayedFieldByTheTextBesideOrAboveIt) {
    add_field("CUSTOMER");
    add_field("QUANTITY", FieldType::numeric, 3);
    add_field("NOTE");
    add_field("LOOSE");
    add_field("MEMO", FieldType::alphanumeric, 40);
    const StoreHandle window = add_window("ORDER");
    // In quarter pixels: two texts at the left of their fields, one above its field, a field far from any text, and
    // a text whose base line is the top of the multi-line field at its right.
    put_texts_at(*this, window,
                 {{40, 100, "Customer:"}, {40, 260, "Quantity:"}, {40, 420, "Note"}, {40, 800, "Memo:"}});
    const auto field_at = [&](const DbName& name, const DbName& field, int x, int y) {
        add_control(name, {.kind = ControlKind::entry_field,
                           .x = x,
                           .y = y,
                           .bound_field = name_handle(field),
                           .height = 100,
                           .width = 400,
                           .capacity = 10});
    };
    field_at("CUSTOMER-FIELD", "CUSTOMER", 480, 100);
    field_at("QUANTITY-FIELD", "QUANTITY", 480, 260);
    field_at("NOTE-FIELD", "NOTE", 40, 560);
    field_at("LOOSE-FIELD", "LOOSE", 1600, 1200);
    add_control("MEMO-FIELD", {.kind = ControlKind::multi_line_entry_field,
                               .x = 480,
                               .y = 800,
                               .bound_field = name_handle("MEMO"),
                               .height = 300,
                               .width = 800});

    auto played = player();
    std::map<std::string, std::string> heard;
    QStringList nameless;
    play(*played, [&](QMainWindow& first) {
        for (const char* field : {"CUSTOMER-FIELD", "QUANTITY-FIELD", "NOTE-FIELD", "LOOSE-FIELD", "MEMO-FIELD"}) {
            const QWidget* const shown = first.findChild<QWidget*>(field);
            ASSERT_NE(shown, nullptr) << field;
            heard[field] = shown->accessibleName().toStdString();
        }
        nameless = nameless_stops(first);
    });
    // A field that no text labels goes by its own name, so that no Tab stop is silent.
    EXPECT_EQ(heard, (std::map<std::string, std::string>{{"CUSTOMER-FIELD", "Customer:"},
                                                         {"QUANTITY-FIELD", "Quantity:"},
                                                         {"NOTE-FIELD", "Note"},
                                                         {"LOOSE-FIELD", "LOOSE-FIELD"},
                                                         {"MEMO-FIELD", "Memo:"}}));
    EXPECT_TRUE(nameless.isEmpty()) << nameless.join(", ").toStdString();
}

TEST_F(Player, ANotebookShowsItsTabTextsAndEachPageItsOwnControls) {
    const StoreHandle window = add_window("SETTINGS");
    add_page("DETAILS-PAGE", window, "~Details");
    add_control("AGREED", {ControlKind::check_box}, {.items = LabelItem{"~Agreed"}.encode()});
    const StoreHandle notes = add_page("NOTES-PAGE", window, "~Notes");
    put_texts(notes, {"Remarks"});
    add_button("SEND");
    ASSERT_TRUE(windows.select(window));
    add_notebook("BOOK", {"DETAILS-PAGE", "NOTES-PAGE"});

    auto played = player();
    QStringList tabs;
    std::string agreed_on;
    bool send_before = true;
    bool send_after = false;
    play(*played, [&](QMainWindow& shown) {
        auto* book = shown.findChild<QTabWidget*>("BOOK");
        ASSERT_NE(book, nullptr);
        for (int i = 0; i < book->count(); ++i) tabs << book->tabText(i);
        auto* agreed = shown.findChild<QCheckBox*>("AGREED");
        ASSERT_NE(agreed, nullptr);
        agreed_on = agreed->parentWidget()->objectName().toStdString();
        auto* send = shown.findChild<QPushButton*>("SEND");
        send_before = send->isVisible();
        book->setCurrentIndex(1);
        send_after = send->isVisible() && !agreed->isVisible();
    });
    EXPECT_EQ(tabs, QStringList({"&Details", "&Notes"}));
    EXPECT_EQ(agreed_on, "DETAILS-PAGE");
    EXPECT_FALSE(send_before);
    EXPECT_TRUE(send_after);
}

TEST_F(Player, ACheckBoxShowsAllOfItsLabelWhereThePainterFittedItWhateverFontTheDesktopHas) {
    add_field("CUST-ACTIVE", FieldType::numeric, 1);
    add_window("CUSTOMER");
    const QString label = "Active customer";
    // As the painter fits a check box to its label: the label in its own font, and room for the box.
    const int fitted = desktop::TextFont().width(label) + 24;
    add_control("CB-ACTIVE",
                {.kind = ControlKind::check_box,
                 .x = 40,
                 .y = 80,
                 .bound_field = name_handle("CUST-ACTIVE"),
                 .height = 64,
                 .width = static_cast<std::uint16_t>(fitted * units_per_pixel)},
                {.items = LabelItem{label.toStdString()}.encode()});

    // A desktop theme with a larger font than the painter's.
    const QFont desktop_font = QApplication::font();
    QFont large = desktop_font;
    large.setPixelSize(18);
    QApplication::setFont(large);
    auto played = player();
    int needed = 0;
    int given = 0;
    play(*played, [&](QMainWindow& shown) {
        auto* box = shown.findChild<QCheckBox*>("CB-ACTIVE");
        ASSERT_NE(box, nullptr);
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        needed = box->fontMetrics().horizontalAdvance(label);
        given = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    });
    QApplication::setFont(desktop_font);
    EXPECT_GT(given, 0);
    EXPECT_LE(needed, given);
}

TEST_F(Player, AListBoxShowsItsColumnsAndARowForEachOccurrenceThatHoldsSomething) {
    const StoreHandle lines = add_field("LINES", FieldType::group, 4);
    add_field("ITEM", FieldType::alphanumeric, 7, lines);
    add_field("SIZE", FieldType::alphanumeric, 7, lines);
    const StoreHandle window = add_window("ORDER");
    add_list_with_columns("LINES-LIST", "LINES", {"ITEM", "SIZE"});
    put_dialog({DialogLevel::window, window}, {"WINDOW-SHOWN", "  ASSIGN \"Bolt\" ITEM(1)", "  ASSIGN \"M8\" SIZE(1)",
                                               "  ASSIGN \"Nut\" ITEM(2)", "  REFRESH $WINDOW"});
    auto played = player();
    int columns = 0;
    std::vector<int> widths;
    QStringList rows;
    play(*played, [&](QMainWindow& shown) {
        auto* list = shown.findChild<QTreeWidget*>("LINES-LIST");
        ASSERT_NE(list, nullptr);
        columns = list->columnCount();
        for (int c = 0; c < columns; ++c) widths.push_back(list->columnWidth(c));
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            rows << list->topLevelItem(r)->text(0) + "|" + list->topLevelItem(r)->text(1);
        }
    });
    EXPECT_EQ(columns, 2);
    // Each column's gap of two characters and width of seven, at eight pixels a character.
    EXPECT_THAT(widths, ElementsAre(72, 72));
    EXPECT_EQ(rows, QStringList({"Bolt|M8", "Nut|"}));
}

TEST_F(Player, APlainListAndASelectionBoxShowTheItemsStoredWithThem) {
    add_window("PARTS");
    const auto stored = [&](std::string_view items) { return *store.write_blob(0, as_bytes(items)); };
    add_control("BOLTS", {ControlKind::list_box}, {.blobs = {0, stored("M6\nM8\r\n\nM10")}});
    add_control("SIZES", {ControlKind::selection_box},
                {.blobs = {0, stored("Small\nLarge\n")}, .items = FieldFormat{}.encode()});
    add_control("EMPTY", {ControlKind::list_box});

    auto played = player();
    QStringList bolts;
    QStringList sizes;
    QString size_shown = "unset";
    int empty = -1;
    play(*played, [&](QMainWindow& shown) {
        auto* bolt_list = shown.findChild<QListWidget*>("BOLTS");
        auto* size_box = shown.findChild<QComboBox*>("SIZES");
        ASSERT_NE(bolt_list, nullptr);
        ASSERT_NE(size_box, nullptr);
        for (int i = 0; i < bolt_list->count(); ++i) bolts << bolt_list->item(i)->text();
        for (int i = 0; i < size_box->count(); ++i) sizes << size_box->itemText(i);
        size_shown = size_box->currentText();
        empty = shown.findChild<QListWidget*>("EMPTY")->count();
    });
    // A line each, a blank line too; the line feed that ends the last one starts no further item.
    EXPECT_EQ(bolts, QStringList({"M6", "M8", "", "M10"}));
    EXPECT_EQ(sizes, QStringList({"Small", "Large"}));
    EXPECT_EQ(size_shown, "");
    EXPECT_EQ(empty, 0);
}

/// A field checks what was typed when the person leaves it, as its dialog says; the control that the keyboard reaches
/// then hears of it too.
TEST_F(Player, LeavingAFieldRaisesItsFocusLostOnWhatWasTypedAndTheNextControlItsFocusGained) {
    add_field("AGE", FieldType::numeric, 3);
    add_field("SEEN", FieldType::alphanumeric, 10);
    const StoreHandle window = add_window("PERSON");
    const StoreHandle age =
        add_control("AGE-FIELD", {.kind = ControlKind::entry_field, .bound_field = name_handle("AGE")});
    const StoreHandle ok = add_button("OK", "OK");
    put_dialog({DialogLevel::control, window, age},
               {"FOCUS-LOST", "  IF-GREATER AGE 65 TOO-OLD", "TOO-OLD", "  ASSIGN 65 AGE", "  REFRESH AGE-FIELD"});
    put_dialog({DialogLevel::control, window, ok}, {"FOCUS-GAINED", "  ASSIGN \"on ok\" SEEN"});
    auto played = player();
    QString shown;
    play(*played, [&](QMainWindow& first) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
        auto* field = first.findChild<QLineEdit*>("AGE-FIELD");
        ASSERT_NE(field, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), field);
        QTest::keyClicks(field, "99");
        first.findChild<QPushButton*>("OK")->setFocus();
        shown = field->text();
    });
    EXPECT_EQ(played->data().text_of(1), "65");
    EXPECT_EQ(shown, "65");
    EXPECT_EQ(played->data().text_of(2), "on ok");
}

/// Whatever a key does, the rest of the text stays: a box whose field is full takes no more.
TEST_F(Player, TextTypedInASelectionBoxStaysAsTypedWithItsBlanksAndItsCaret) {
    add_field("COLOUR", FieldType::alphanumeric, 16);
    add_field("SHADE", FieldType::alphanumeric, 12);
    add_window("PAINT");
    for (const char* field : {"COLOUR", "SHADE"}) {
        add_control(std::string(field) + "-BOX",
                    {.kind = ControlKind::selection_box, .bound_field = name_handle(field)},
                    {.items = FieldFormat{}.encode()});
    }
    auto played = player();
    std::map<std::string, QString> typed;
    std::map<std::string, QString> mended;
    play(*played, [&](QMainWindow& first) {
        for (const char* name : {"COLOUR-BOX", "SHADE-BOX"}) {
            auto* box = first.findChild<QComboBox*>(name);
            ASSERT_NE(box, nullptr);
            ASSERT_NE(box->lineEdit(), nullptr);
            QTest::keyClicks(box->lineEdit(), "Dark blue");
            typed[name] = box->currentText();
            for (int i = 0; i < 4; ++i) QTest::keyClick(box->lineEdit(), Qt::Key_Left);
            QTest::keyClicks(box->lineEdit(), "sky ");
            mended[name] = box->currentText();
        }
    });
    EXPECT_EQ(typed["COLOUR-BOX"], "Dark blue");
    EXPECT_EQ(mended["COLOUR-BOX"], "Dark sky blue");
    EXPECT_EQ(played->data().text_of(1), "Dark sky blue");
    EXPECT_EQ(mended["SHADE-BOX"], "Dark skyblue");
    EXPECT_EQ(played->data().text_of(2), "Dark skyblue");
}

TEST_F(Player, AListAndASelectionBoxAreHeardByTheirOwnTexts) {
    const StoreHandle lines = add_field("LINES", FieldType::group, 4);
    add_field("ITEM", FieldType::alphanumeric, 7, lines);
    add_field("PAYMENT");
    const StoreHandle window = add_window("ORDER");
    // In quarter pixels. The payment's text stands above the order lines too, but is not theirs: their own text is at
    // the left of their first line.
    put_texts_at(*this, window, {{40, 100, "Payment method:"}, {40, 300, "Lines:"}});
    add_control("PAY",
                {.kind = ControlKind::selection_box,
                 .x = 520,
                 .y = 100,
                 .bound_field = name_handle("PAYMENT"),
                 .height = 400,
                 .width = 400,
                 .options = number_of(SelectionBoxType::drop_down)},
                {.items = FieldFormat{}.encode()});
    const StoreHandle list = add_list_with_columns("LINES-LIST", "LINES", {"ITEM"});
    ControlRecord placed = controls.read(list)->record;
    placed.x = 320;
    placed.y = 240;
    placed.width = 960;
    placed.height = 400;
    ASSERT_TRUE(controls.update(list, placed, "LINES-LIST"));
    ASSERT_TRUE(windows.store_controls());

    auto played = player();
    std::map<std::string, std::string> heard;
    play(*played, [&](QMainWindow& first) {
        for (const char* control : {"PAY", "LINES-LIST"}) {
            QAccessibleInterface* const read =
                QAccessible::queryAccessibleInterface(first.findChild<QWidget*>(control));
            ASSERT_NE(read, nullptr) << control;
            heard[control] = read->text(QAccessible::Name).toStdString();
        }
    });
    EXPECT_EQ(heard, (std::map<std::string, std::string>{{"PAY", "Payment method:"}, {"LINES-LIST", "Lines:"}}));
}

TEST_F(Player, ADropDownSelectionBoxPlaysAsOneLineAndASimpleOneWithItsList) {
    add_window("PARTS");
    // Painted at a base line of 40 pixels, 100 pixels high with the list.
    const auto box = [&](const DbName& name, SelectionBoxType type) {
        add_control(name,
                    {.kind = ControlKind::selection_box,
                     .x = 40,
                     .y = 160,
                     .height = 400,
                     .width = 400,
                     .options = number_of(type)},
                    {.items = FieldFormat{}.encode()});
    };
    box("DROPPED", SelectionBoxType::drop_down);
    box("LISTED", SelectionBoxType::drop_down_list);
    box("SIMPLE", SelectionBoxType::simple);

    auto played = player();
    std::map<std::string, QRect> places;
    play(*played, [&](QMainWindow& shown) {
        for (const char* name : {"DROPPED", "LISTED", "SIMPLE"}) {
            const QWidget* const played_box = shown.findChild<QComboBox*>(name);
            ASSERT_NE(played_box, nullptr) << name;
            places[name] = played_box->geometry();
        }
    });
    // As the painter draws it: a line of the character cell, 16 pixels, in a frame of 4 above and below, whose text
    // stands on the painted base line.
    EXPECT_EQ(places["DROPPED"], QRect(10, 40 - 12 - 4, 100, 16 + 2 * 4));
    EXPECT_EQ(places["LISTED"], places["DROPPED"]);
    EXPECT_EQ(places["SIMPLE"].height(), 100);
}

TEST_F(Player, AGroupBoxPlaysAsATitledFrameThatFillsNothing) {
    add_window("ORDER");
    // A group box keeps its right and bottom edges where other controls keep their size.
    add_control("DELIVERY", {.kind = ControlKind::user_control, .x = 40, .y = 160, .height = 800, .width = 1200},
                {.items = LabelItem{"~Delivery"}.encode()});

    auto played = player();
    QImage drawn;
    QString heard_role;
    QString heard_name;
    QColor background;
    play(*played, [&](QMainWindow& shown) {
        auto* const box = shown.findChild<QWidget*>("DELIVERY");
        ASSERT_NE(box, nullptr);
        drawn = box->grab().toImage();
        background = box->palette().color(QPalette::Window);
        QAccessibleInterface* const read = QAccessible::queryAccessibleInterface(box);
        heard_role = read->role() == QAccessible::Grouping ? "group" : QString::number(read->role());
        heard_name = read->text(QAccessible::Name);
    });
    ASSERT_FALSE(drawn.isNull());
    // The frame's top edge runs through the middle of the title, on past its end.
    const int title_middle = QFontMetrics(QApplication::font()).height() / 2;
    bool edge_beside_title = false;
    for (int y = title_middle - 2; y <= title_middle + 3; ++y) {
        edge_beside_title = edge_beside_title || drawn.pixelColor(drawn.width() - 20, y) != background;
    }
    EXPECT_TRUE(edge_beside_title);
    // Inside the frame, the window shows through.
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), background);
    EXPECT_EQ(heard_role, "group");
    EXPECT_EQ(heard_name, "Delivery");
}

/// Any other user control keeps its size where a group box keeps its edges, and plays as large as it was painted.
TEST_F(Player, AUserControlPlaysWhereAndAsLargeAsItWasPainted) {
    add_window("ORDER");
    add_control("LEVEL",
                {.kind = ControlKind::user_control, .x = 40, .y = 160, .style = 11, .height = 100, .width = 800},
                {.items = LabelItem{"Level"}.encode()});
    auto played = player();
    QRect place;
    play(*played, [&](QMainWindow& shown) {
        const auto* const control = shown.findChild<QWidget*>("LEVEL");
        ASSERT_NE(control, nullptr);
        place = control->geometry();
    });
    // Four units to a pixel.
    EXPECT_EQ(place, QRect(10, 40, 200, 25));
}

TEST_F(Player, AColumnOfNumbersHoldsTheWidestNumberOfItsPicture) {
    const StoreHandle lines = add_field("LINES", FieldType::group, 4);
    add_field("QTY", FieldType::numeric, 3, lines);
    const StoreHandle window = add_window("ORDER");
    const StoreHandle list = add_control("LINES-LIST", {ControlKind::list_box});
    const StoreHandle anchor = *controls.add_group({.bound_field = name_handle("LINES")}, list, list);
    PicParseBlock parsed{.string = "999"};
    picparse(parsed);
    const std::string descriptor(as_text(std::span(parsed.descriptor).first(parsed.descriptor_length)));
    // A gap of one character and room for three, as the column editor gives a 9(3) field.
    add_control({}, {.kind = ControlKind::group_field, .bound_field = name_handle("QTY"), .capacity = 1, .options = 3},
                {.blobs = {}, .items = ColumnFormat{"999", number_of(parsed.item_type), descriptor}.encode()}, anchor);
    put_dialog({DialogLevel::window, window}, {"WINDOW-SHOWN", "  ASSIGN 100 QTY(1)", "  REFRESH $WINDOW"});

    auto played = player();
    QString shown_text;
    int room = 0;
    int needed = 0;
    play(*played, [&](QMainWindow& shown) {
        auto* table = shown.findChild<QTreeWidget*>("LINES-LIST");
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->topLevelItemCount(), 1);
        shown_text = table->topLevelItem(0)->text(0);
        // What an item leaves for its text: the column after its gap, less the style's margin at either side.
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        room = table->columnWidth(0) - character_cell.width - 2 * margin;
        needed = table->fontMetrics().horizontalAdvance("999");
    });
    EXPECT_EQ(shown_text, "100");
    EXPECT_GE(room, needed);
}

TEST_F(Player, ARadioGroupsChoiceReachesTheDataBlockThroughItsDialogAsTheHelpShows) {
    add_field("PAY-METHOD", FieldType::numeric, 1);
    const StoreHandle window = add_window("ORDER");
    const StoreHandle cash = add_control("CASH", {ControlKind::radio_button}, {.items = LabelItem{"Cash"}.encode()});
    const StoreHandle card = add_control("CARD", {ControlKind::radio_button}, {.items = LabelItem{"Card"}.encode()});
    put_dialog({DialogLevel::control, window, cash}, {"BUTTON-PICKED", "  ASSIGN 1 PAY-METHOD"});
    put_dialog({DialogLevel::control, window, card}, {"BUTTON-PICKED", "  ASSIGN 2 PAY-METHOD"});
    put_dialog({DialogLevel::window, window},
               {"SCREENSET-STARTED", "  ASSIGN 2 PAY-METHOD", "WINDOW-SHOWN", "  IF-EQUAL PAY-METHOD 1 TICK-CASH",
                "  IF-EQUAL PAY-METHOD 2 TICK-CARD", "TICK-CASH", "  TICK CASH", "TICK-CARD", "  TICK CARD"});

    auto played = player();
    bool card_ticked_at_start = false;
    bool cash_ticked_after = false;
    bool card_ticked_after = true;
    play(*played, [&](QMainWindow& first) {
        auto* const cash_button = first.findChild<QAbstractButton*>("CASH");
        auto* const card_button = first.findChild<QAbstractButton*>("CARD");
        ASSERT_NE(cash_button, nullptr);
        ASSERT_NE(card_button, nullptr);
        card_ticked_at_start = card_button->isChecked();
        cash_button->click();
        cash_ticked_after = cash_button->isChecked();
        card_ticked_after = card_button->isChecked();
    });
    EXPECT_TRUE(card_ticked_at_start);
    EXPECT_TRUE(cash_ticked_after);
    EXPECT_FALSE(card_ticked_after);
    EXPECT_EQ(played->data().text_of(1), "1");
}

TEST_F(Playing, AWindowOpensWithItsFirstFieldFocusedUnlessTheDialogFocusesAnother) {
    auto played = player();
    std::string focused;
    play(*played, [&](QMainWindow& first) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&first));
        const QWidget* const now = QApplication::focusWidget();
        focused = now ? now->objectName().toStdString() : "";
        // What is typed first goes into it.
        QTest::keyClicks(QApplication::focusWidget(), "7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(focused, "QTY");
    EXPECT_EQ(played->data().text_of(1), "7");

    put_dialog({DialogLevel::window, orders}, {"WINDOW-SHOWN", "  FOCUS OK"});
    played = player();
    play(*played, [&](QMainWindow& first) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&first));
        const QWidget* const now = QApplication::focusWidget();
        focused = now ? now->objectName().toStdString() : "";
    });
    EXPECT_EQ(focused, "OK");
}

/// What a played message box showed, and the button that answered it.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString default_button;
};

/// Once the box is up: notes what it shows and picks the button labelled `pick`.
void answer_box(BoxSeen& seen, const QString& pick) {
    QTimer::singleShot(0, [&seen, pick] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->icon(), {}, box->defaultButton()->text()};
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
            if (button->text() == pick) button->click();
        }
    });
}

TEST_F(Playing, AMessageBoxShowsItsTitleTextIconAndButtonsAndTheDialogGetsTheButtonPicked) {
    add_field("ANSWER", FieldType::numeric, 1);
    add_message_box("SURE", {MessageButtons::yes_no_cancel, MessageIcon::warning, 1});
    put_dialog({DialogLevel::control, orders, ok}, {"BUTTON-PICKED", "  ASK SURE ANSWER"});

    auto played = player();
    BoxSeen asked;
    play(*played, [&](QMainWindow& first) {
        answer_box(asked, "&No");
        first.findChild<QPushButton*>("OK")->click();
    });
    EXPECT_EQ(asked.title, "Remove the order?");
    EXPECT_EQ(asked.text, "It goes for good.");
    EXPECT_EQ(asked.icon, QMessageBox::Warning);
    EXPECT_THAT(asked.buttons, testing::UnorderedElementsAre("&Yes", "&No", "Cancel"));
    EXPECT_EQ(asked.default_button, "&No");
    // The second of the three.
    EXPECT_EQ(played->data().text_of(3), "2");
}

TEST_F(Playing, AScreensetThatStartsWithAMessageBoxShowsItAndEndsWhenItIsAnswered) {
    add_message_box("SURE", {MessageButtons::ok, MessageIcon::information, 0});
    change_header([](DbHeadRecord& head) { head.first_window = "SURE"; });

    auto played = player();
    BoxSeen shown;
    answer_box(shown, "OK");
    EXPECT_TRUE(played->run());
    EXPECT_EQ(shown.title, "Remove the order?");
    EXPECT_EQ(shown.text, "It goes for good.");
    EXPECT_EQ(shown.icon, QMessageBox::Information);
    EXPECT_EQ(shown.buttons, QStringList({"OK"}));
    EXPECT_EQ(played->window(1), nullptr);
}

TEST_F(Player, APlayedWindowHasTheFrameThatWasPaintedAndAnUntitledOneStillCloses) {
    struct Case {
        const char* name;
        ObjectClass kind;
        std::uint32_t style;
        bool titled;
        QFrame::Shape border;
    };
    const Case cases[] = {
        {"BARE", ObjectClass::window, number_of(WindowStyle::system_menu), false, QFrame::NoFrame},
        {"EDGED", ObjectClass::window, number_of(WindowStyle::border), false, QFrame::Box},
        {"SIZED", ObjectClass::window, number_of(WindowStyle::size_border), false, QFrame::Panel},
        {"TITLED", ObjectClass::window, number_of(WindowStyle::title_bar) | number_of(WindowStyle::size_border), true,
         QFrame::NoFrame},
        {"ASKING", ObjectClass::dialog_box, number_of(DialogStyle::title_bar), true, QFrame::NoFrame},
        {"PLAIN-BOX", ObjectClass::dialog_box, number_of(DialogStyle::modeless), false, QFrame::Panel},
    };
    std::vector<std::string> shows{"WINDOW-SHOWN"};
    for (const Case& one : cases) {
        const StoreHandle window = add_window(one.name, one.kind);
        FsiObjectBlock painted = windows.read(window)->block;
        painted.style = one.style;
        ASSERT_TRUE(windows.update(window, painted, one.name));
        if (&one != cases) shows.push_back(std::string("  SHOW ") + one.name);
    }
    ASSERT_TRUE(windows.select(windows.find("BARE")->handle));
    put_dialog({DialogLevel::window, windows.find("BARE")->handle}, shows);

    auto played = player();
    std::vector<bool> titled;
    std::vector<QFrame::Shape> borders;
    bool closed_by_its_keys = false;
    play(*played, [&](QMainWindow& first) {
        for (std::size_t number = 1; number <= std::size(cases); ++number) {
            const QMainWindow* shown = played->window(number);
            ASSERT_NE(shown, nullptr) << number;
            titled.push_back(!shown->windowFlags().testFlag(Qt::FramelessWindowHint) &&
                             shown->windowFlags().testFlag(Qt::WindowTitleHint));
            borders.push_back(qobject_cast<const QFrame*>(shown->centralWidget())->frameShape());
        }
        QTest::keyClick(&first, Qt::Key_F4, Qt::AltModifier);
        closed_by_its_keys = !first.isVisible();
    });
    for (std::size_t i = 0; i < std::size(cases) && i < titled.size(); ++i) {
        EXPECT_EQ(titled[i], cases[i].titled) << cases[i].name;
        EXPECT_EQ(borders[i], cases[i].border) << cases[i].name;
    }
    EXPECT_TRUE(closed_by_its_keys);
}

TEST_F(Playing, AWindowOpensWhereItWasPaintedFromWhereThePainterShowsItsWindows) {
    FsiObjectBlock placed = windows.read(orders)->block;
    placed.x = 200;
    placed.y = 120;
    ASSERT_TRUE(windows.update(orders, placed, "ORDERS"));
    auto played = player({.origin = {300, 150}});
    QPoint at;
    play(*played, [&](QMainWindow& first) { at = first.pos(); });
    EXPECT_EQ(at, QPoint(350, 180));
}

TEST_F(Playing, AWindowThatWouldStickOutOfTheScreenOpensMovedBackOntoIt) {
    // In pixels, on the test screen of 1280 by 1024. Before a window is shown its frame is not known, so its bottom
    // edge is kept up to a title bar's height above the screen's.
    constexpr int title_bar = 40;
    const struct {
        std::string how;
        QPoint painted;
        QSize size;
        QPoint top_left;  ///< Or, where negative, the right or bottom edge meets the screen's.
    } cases[] = {
        {"out on the right and at the bottom", {1000, 800}, {400, 300}, {-1, -1}},
        {"wider than the screen", {100, 50}, {1500, 200}, {0, 50}},
        {"left of and above the screen", {-20, -30}, {300, 200}, {0, 0}},
    };
    for (const auto& [how, painted, size, top_left] : cases) {
        SCOPED_TRACE(how);
        FsiObjectBlock placed = windows.read(orders)->block;
        placed.x = painted.x() * 4;
        placed.y = painted.y() * 4;
        placed.width = static_cast<std::uint16_t>(size.width() * 4);
        placed.height = static_cast<std::uint16_t>(size.height() * 4);
        ASSERT_TRUE(windows.update(orders, placed, "ORDERS"));
        auto played = player();
        QRect frame;
        play(*played, [&](QMainWindow& first) { frame = first.frameGeometry(); });
        if (top_left.x() < 0) {
            EXPECT_EQ(frame.right(), 1279);
            EXPECT_LE(frame.bottom(), 1023);
            EXPECT_GE(frame.bottom(), 1023 - title_bar);
        } else {
            EXPECT_EQ(frame.topLeft(), top_left);
        }
    }
}

TEST_F(Playing, AWindowLargerThanTheScreenFitsOnItAndScrollsToEveryControlWhileOneThatFitsShowsAsPainted) {
    // In pixels, on the test screen of 1280 by 1024.
    const struct {
        std::string how;
        QSize size;
        bool scrolls;
    } cases[] = {{"larger than the screen", {1600, 1300}, true}, {"within the screen", {500, 400}, false}};
    ASSERT_TRUE(windows.select(orders));
    const StoreHandle far = add_control("FAR", {.kind = ControlKind::push_button, .height = 100, .width = 320},
                                        {.items = LabelItem{"Far"}.encode()});
    for (const auto& [how, size, scrolls] : cases) {
        SCOPED_TRACE(how);
        FsiObjectBlock placed = windows.read(orders)->block;
        placed.x = 100 * 4;
        placed.y = 50 * 4;
        placed.width = static_cast<std::uint16_t>(size.width() * 4);
        placed.height = static_cast<std::uint16_t>(size.height() * 4);
        ASSERT_TRUE(windows.update(orders, placed, "ORDERS"));
        // The button's lower right corner is 20 pixels inside the window's.
        ControlRecord corner = controls.read(far)->record;
        corner.x = (size.width() - 100) * 4;
        corner.y = (size.height() - 45) * 4;
        ASSERT_TRUE(controls.update(far, corner, "FAR"));
        auto played = player();
        QRect frame, free;
        QSize range, client;
        bool bars = false, far_reached = false;
        play(*played, [&](QMainWindow& first) {
            frame = first.frameGeometry();
            free = first.screen()->availableGeometry();
            QApplication::processEvents();
            auto* const area = first.findChild<QScrollArea*>();
            ASSERT_NE(area, nullptr);
            QScrollBar* const across = area->horizontalScrollBar();
            QScrollBar* const down = area->verticalScrollBar();
            bars = across->isVisible() || down->isVisible();
            client = area->viewport()->size();
            range = {across->maximum() + area->viewport()->width(), down->maximum() + area->viewport()->height()};
            across->setValue(across->maximum());
            down->setValue(down->maximum());
            const QWidget* const button = first.findChild<QPushButton*>("FAR");
            ASSERT_NE(button, nullptr);
            far_reached =
                area->viewport()->rect().contains(QRect(button->mapTo(area->viewport(), QPoint()), button->size()));
        });
        EXPECT_TRUE(free.contains(frame)) << testing::PrintToString(frame);
        EXPECT_EQ(bars, scrolls);
        EXPECT_EQ(range, size);
        if (!scrolls) {
            EXPECT_EQ(client, size);
            EXPECT_EQ(frame.topLeft(), QPoint(100, 50));
        }
        EXPECT_TRUE(far_reached);
    }
}

TEST_F(Playing, TheFollowedRunShowsEachEventAndStatementBesideThePlayedWindow) {
    put_dialog({DialogLevel::control, orders, ok}, {"BUTTON-PICKED", "  ADD 5 QUANTITY", "  IF-GREATER QUANTITY 4 BIG",
                                                    "BIG", "  ASSIGN \"big one\" NAME"});
    auto played = player({.followed = true, .name = "orders"});
    bool beside = false;
    std::string title;
    play(*played, [&](QMainWindow& first) {
        first.findChild<QPushButton*>("OK")->click();
        const QWidget* trace = played->trace()->window();
        beside = trace->isVisible() && trace->x() > first.frameGeometry().right();
        title = trace->windowTitle().toStdString();
    });
    EXPECT_TRUE(beside);
    EXPECT_EQ(title, "Dialog of orders");
    EXPECT_EQ(
        played->trace()->lines(),
        QStringList({"BUTTON-PICKED on OK", "ADD 5 QUANTITY", "IF-GREATER QUANTITY 4 BIG", "RUN BIG",
                     "ASSIGN \"big one\" NAME", "WINDOW-CLOSED of the screenset", "LEAVE", "The test run has ended."}));
}

/// A report is longer than the trace is wide: the person reads all of it without widening the window.
TEST_F(Playing, TheTraceShowsALongReportWholeWithinItsWidth) {
    put_dialog({DialogLevel::control, orders, ok}, {"BUTTON-PICKED", "  STATEMENT-2"});
    auto played = player({.followed = true});
    QRect report_place;
    QRect room;
    int line_height = 0;
    play(*played, [&](QMainWindow& first) {
        first.findChild<QPushButton*>("OK")->click();
        auto* lines = played->trace()->window()->findChild<QListWidget*>();
        ASSERT_NE(lines, nullptr);
        const QList<QListWidgetItem*> reports = lines->findItems("STATEMENT-2;", Qt::MatchContains);
        ASSERT_EQ(reports.size(), 1);
        ASSERT_GT(lines->fontMetrics().horizontalAdvance(reports.front()->text()), lines->viewport()->width());
        report_place = lines->visualItemRect(reports.front());
        room = lines->viewport()->rect();
        line_height = lines->fontMetrics().height();
    });
    EXPECT_LE(report_place.right(), room.right());
    EXPECT_GE(report_place.height(), 2 * line_height);
}

TEST_F(Player, TheTraceNamesTheOccurrenceOfAFieldOfAGroup) {
    const StoreHandle lines = add_field("LINES", FieldType::group, 4);
    add_field("ITEM", FieldType::alphanumeric, 7, lines);
    add_field("ROW", FieldType::numeric, 2);
    const StoreHandle window = add_window("ORDER");
    put_dialog({DialogLevel::window, window},
               {"WINDOW-SHOWN", "  ASSIGN \"Bolt\" ITEM(1)", "  ASSIGN 3 ROW", "  ASSIGN \"Nut\" ITEM(ROW)"});
    auto played = player({.followed = true});
    play(*played, [](QMainWindow&) {});
    EXPECT_THAT(played->trace()->lines(),
                testing::IsSupersetOf({"ASSIGN \"Bolt\" ITEM(1)", "ASSIGN \"Nut\" ITEM(ROW)"}));
}

/// Three rows of a group, of which the window shows the second and third: what is typed, ticked or assigned in one
/// row stays in that row.
TEST_F(Player, EachFieldOfAGroupShowsAndTakesTheOccurrenceItWasPaintedWith) {
    const StoreHandle rows = add_field("ROWS", FieldType::group, 3);
    add_field("CODE", FieldType::alphanumeric, 4, rows);
    add_field("QTY", FieldType::numeric, 3, rows);
    add_field("DONE", FieldType::numeric, 1, rows);
    const StoreHandle window = add_window("ROW-CODES");
    // The stored occurrence counts from 0: 1 is the second row.
    const auto row_control = [&](const DbName& name, ControlKind kind, const DbName& field, std::uint32_t row) {
        add_control(name, {.kind = kind, .bound_field = name_handle(field), .capacity = 4, .occurrence = row - 1});
    };
    row_control("CODE-2", ControlKind::entry_field, "CODE", 2);
    row_control("CODE-3", ControlKind::entry_field, "CODE", 3);
    row_control("QTY-2", ControlKind::entry_field, "QTY", 2);
    row_control("DONE-2", ControlKind::check_box, "DONE", 2);
    row_control("DONE-3", ControlKind::check_box, "DONE", 3);
    put_dialog({DialogLevel::window, window},
               {"SCREENSET-STARTED", "  ASSIGN \"one\" CODE(1)", "  ASSIGN \"two\" CODE(2)", "  ASSIGN 5 QTY(1)",
                "  ASSIGN 7 QTY(2)", "WINDOW-SHOWN", "  TICK DONE-3"});
    const std::size_t code = 2;
    const std::size_t qty = 3;
    const std::size_t done = 4;

    auto played = player();
    std::map<std::string, QString> shown;
    bool second_done = true;
    play(*played, [&](QMainWindow& first) {
        for (const char* name : {"CODE-2", "CODE-3", "QTY-2"}) {
            auto* field = first.findChild<QLineEdit*>(name);
            ASSERT_NE(field, nullptr) << name;
            shown[name] = field->text();
        }
        auto* third = first.findChild<QLineEdit*>("CODE-3");
        QTest::keyClicks(third, "abc");
        QTest::keyClick(third, Qt::Key_Return);
        auto* quantity = first.findChild<QLineEdit*>("QTY-2");
        quantity->selectAll();
        QTest::keyClicks(quantity, "12");
        QTest::keyClick(quantity, Qt::Key_Return);
        second_done = first.findChild<QCheckBox*>("DONE-2")->isChecked();
        first.findChild<QCheckBox*>("DONE-2")->click();
    });
    EXPECT_EQ(shown["CODE-2"], "two");
    EXPECT_EQ(shown["CODE-3"], "");
    EXPECT_EQ(shown["QTY-2"], "7");
    EXPECT_FALSE(second_done);

    const desktop::TestData& data = played->data();
    EXPECT_EQ(data.text_of(code, 1), "one");
    EXPECT_EQ(data.text_of(code, 2), "two");
    EXPECT_EQ(data.text_of(code, 3), "abc");
    EXPECT_EQ(data.text_of(qty, 1), "5");
    EXPECT_EQ(data.text_of(qty, 2), "12");
    EXPECT_EQ(data.text_of(done, 1), "0");
    EXPECT_EQ(data.text_of(done, 2), "1");
    EXPECT_EQ(data.text_of(done, 3), "1");
}

TEST_F(Player, AControlPaintedDisabledOrReadOnlyPlaysSoUntilTheDialogEnablesIt) {
    add_field("CODE", FieldType::alphanumeric, 6);
    add_field("LOCKED", FieldType::alphanumeric, 6);
    add_field("MEMO", FieldType::alphanumeric, 20);
    const StoreHandle window = add_window("ACCOUNT");
    const std::uint32_t disabled = number_of(ControlStyle::disabled);
    const std::uint32_t read_only = number_of(ControlStyle::field_read_only);
    add_control("CODE-FIELD",
                {.kind = ControlKind::entry_field, .style = disabled, .bound_field = name_handle("CODE")});
    add_control("LOCKED-FIELD",
                {.kind = ControlKind::entry_field, .style = read_only, .bound_field = name_handle("LOCKED")});
    add_control("MEMO-FIELD",
                {.kind = ControlKind::multi_line_entry_field, .style = read_only, .bound_field = name_handle("MEMO")});
    add_control("GO", {.kind = ControlKind::push_button, .style = disabled}, {.items = LabelItem{"~Go"}.encode()});
    add_control("LATER", {.kind = ControlKind::check_box, .style = disabled}, {.items = LabelItem{"Later"}.encode()});
    add_control("SIZES", {.kind = ControlKind::selection_box, .style = disabled}, {.items = FieldFormat{}.encode()});
    add_control("LINES", {.kind = ControlKind::list_box, .style = disabled});
    const StoreHandle unlock = add_button("UNLOCK", "~Unlock");
    put_dialog({DialogLevel::control, window, unlock}, {"BUTTON-PICKED", "  ENABLE CODE-FIELD", "  ENABLE GO",
                                                        "  ASSIGN \"set\" LOCKED", "  REFRESH LOCKED-FIELD"});

    auto played = player();
    std::map<std::string, bool> enabled_at_first;
    bool locked_read_only = false;
    bool memo_read_only = false;
    QString locked_after_typing;
    std::map<std::string, bool> enabled_after;
    QString locked_after_dialog;
    play(*played, [&](QMainWindow& first) {
        for (const char* name : {"CODE-FIELD", "LOCKED-FIELD", "GO", "LATER", "SIZES", "LINES", "UNLOCK"}) {
            QWidget* control = first.findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr) << name;
            enabled_at_first[name] = control->isEnabled();
        }
        auto* locked = first.findChild<QLineEdit*>("LOCKED-FIELD");
        locked_read_only = locked->isReadOnly();
        memo_read_only = first.findChild<QPlainTextEdit*>("MEMO-FIELD")->isReadOnly();
        QTest::keyClicks(locked, "typed");
        QTest::keyClick(locked, Qt::Key_Return);
        locked_after_typing = locked->text();
        first.findChild<QPushButton*>("UNLOCK")->click();
        for (const char* name : {"CODE-FIELD", "GO", "LATER"}) {
            enabled_after[name] = first.findChild<QWidget*>(name)->isEnabled();
        }
        locked_after_dialog = locked->text();
    });
    EXPECT_EQ(enabled_at_first, (std::map<std::string, bool>{{"CODE-FIELD", false},
                                                             {"GO", false},
                                                             {"LATER", false},
                                                             {"LINES", false},
                                                             {"LOCKED-FIELD", true},
                                                             {"SIZES", false},
                                                             {"UNLOCK", true}}));
    EXPECT_TRUE(locked_read_only);
    EXPECT_TRUE(memo_read_only);
    EXPECT_EQ(locked_after_typing, "");
    EXPECT_EQ(enabled_after, (std::map<std::string, bool>{{"CODE-FIELD", true}, {"GO", true}, {"LATER", false}}));
    EXPECT_EQ(locked_after_dialog, "set");
    EXPECT_EQ(played->data().text_of(2), "set");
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
        // Its picture, 999, shows every digit place.
        EXPECT_EQ(quantity->text(), "000");
        QTest::mouseClick(details, Qt::LeftButton);
        quantity_shown = quantity->text().toStdString();
        shown = details_shown();
    });
    EXPECT_EQ(quantity_shown, "001");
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
