// A test run plays what was painted and defined: the checks of the data block, the painted options of each control,
// the keys that the dialog language names, and the frame of each window.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>
#include <gmock/gmock.h>

#include "database/client/validation_client.h"
#include "interfaces/lat2_control_records.h"
#include "player.h"

namespace qv::test {
namespace {

/// A value of a table of values as the data definition editor stores it: a number without its point, or text.
ValidationValue number_value(std::int64_t number) {
    ValidationValue value{};
    const BigEndian<std::int64_t> stored(number);
    std::ranges::copy(bytes_of(stored), value.begin());
    return value;
}

ValidationValue text_value(std::string_view text) {
    ValidationValue value;
    value.fill(' ');
    std::ranges::copy(text, value.begin());
    return value;
}

class CheckedFields : public Player {
public:
    CheckedFields() {
        const StoreHandle age = add_field("AGE", FieldType::numeric, 3);
        const StoreHandle price = add_decimal_field("PRICE", FieldType::signed_numeric, 4, 2);
        const StoreHandle code = add_field("CODE", FieldType::alphanumeric, 2);
        add_field("HEARD", FieldType::alphanumeric, 10);
        using Kind = ValueTableEntry::Kind;
        store(age, {{Kind::range, number_value(18), number_value(65)}});
        // 1.50 to 9.99, or -1.00
        store(price, {{Kind::single, number_value(-100), {}}, {Kind::range, number_value(150), number_value(999)}});
        store(code, {{Kind::range, text_value("AA"), text_value("CC")}, {Kind::single, text_value("ZZ"), {}}});

        const StoreHandle window = add_window("PERSON");
        for (const auto& [control, field] :
             {std::pair{"AGE-FIELD", "AGE"}, {"PRICE-FIELD", "PRICE"}, {"CODE-FIELD", "CODE"}}) {
            checked[control] = add_control(
                control, {.kind = ControlKind::entry_field, .bound_field = name_handle(field), .capacity = 6});
        }
        const StoreHandle ok = add_button("OK", "OK");
        person = window;
        put_dialog({DialogLevel::control, window, ok}, {"BUTTON-PICKED", "  ASSIGN \"picked\" HEARD"});
    }

    void store(StoreHandle field, const std::vector<ValueTableEntry>& entries) {
        DbPvaRecord values{.head = {.kind = ValidationKind::values}};
        values.head.value_count = static_cast<std::uint16_t>(entries.size());
        std::ranges::copy(entries, values.values.begin());
        ASSERT_TRUE(ValidationClient(library.database()).store(field, values));
    }

    /// Only the control `heard` tells of leaving it, in the field HEARD.
    void hear_focus_lost_of(const std::string& heard) {
        for (const auto& [name, control] : checked) {
            put_dialog({DialogLevel::control, person, control},
                       name == heard ? std::vector<std::string>{"FOCUS-LOST", "  ASSIGN \"lost\" HEARD"}
                                     : std::vector<std::string>{});
        }
    }

    std::map<std::string, StoreHandle> checked;
    StoreHandle person = 0;
};

/// A value outside the field's valid values is refused as the person leaves the field: the field keeps the focus and
/// what was typed, says why, and the data block and the dialog hear nothing of it. A value within them is taken.
TEST_F(CheckedFields, AFieldRefusesAValueOutsideItsValidValuesAndKeepsTheFocus) {
    struct Case {
        const char* control;
        const char* typed;
        bool taken;
        const char* held;  ///< What the field's data holds afterwards.
    };
    const Case cases[] = {
        {"AGE-FIELD", "99", false, "0"},        {"AGE-FIELD", "17", false, "0"},
        {"AGE-FIELD", "18", true, "18"},        {"AGE-FIELD", "65", true, "65"},
        {"PRICE-FIELD", "1.49", false, "0.00"}, {"PRICE-FIELD", "-1", true, "-1.00"},
        {"PRICE-FIELD", "9.99", true, "9.99"},  {"CODE-FIELD", "BX", true, "BX"},
        {"CODE-FIELD", "DA", false, ""},        {"CODE-FIELD", "ZZ", true, "ZZ"},
    };
    const std::map<std::string, std::size_t> field_of{{"AGE-FIELD", 1}, {"PRICE-FIELD", 2}, {"CODE-FIELD", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.typed);
        hear_focus_lost_of(c.control);
        auto played = player();
        QWidget* focused = nullptr;
        QString shown;
        QString said;
        play(*played, [&](QMainWindow& first) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
            auto* field = first.findChild<QLineEdit*>(c.control);
            ASSERT_NE(field, nullptr);
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, c.typed);
            first.findChild<QPushButton*>("OK")->setFocus();
            focused = QApplication::focusWidget();
            shown = field->text();
            said = field->accessibleDescription();
            if (!c.taken) {
                EXPECT_EQ(focused, field);
            }
        });
        EXPECT_EQ(played->data().text_of(field_of.at(c.control)), c.held);
        if (c.taken) {
            EXPECT_EQ(played->data().text_of(4), "lost");
            EXPECT_TRUE(said.isEmpty()) << said.toStdString();
        } else {
            EXPECT_EQ(shown, c.typed);
            EXPECT_EQ(played->data().text_of(4), "");
            EXPECT_FALSE(said.isEmpty());
        }
    }
}

/// A button that is picked while its field holds a refused value does nothing, and the message names what the field
/// takes.
TEST_F(CheckedFields, AButtonDoesNothingWhileTheFieldHoldsARefusedValue) {
    hear_focus_lost_of("AGE-FIELD");
    auto played = player();
    QString said;
    QString shown;
    play(*played, [&](QMainWindow& first) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
        auto* field = first.findChild<QLineEdit*>("AGE-FIELD");
        QTest::keyClicks(field, "99");
        QTest::mouseClick(first.findChild<QPushButton*>("OK"), Qt::LeftButton);
        said = field->accessibleDescription();
        QApplication::processEvents();
        shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    });
    EXPECT_EQ(played->data().text_of(4), "");
    EXPECT_EQ(played->data().text_of(1), "0");
    EXPECT_THAT(said.toStdString(), testing::HasSubstr("18 to 65"));
    EXPECT_EQ(shown, said);
}

constexpr auto border = static_cast<std::uint32_t>(ControlStyle::field_frame);
constexpr auto next_when_full = static_cast<std::uint32_t>(ControlStyle::field_auto_tab);

/// A field has a frame only when painted with a border, a justified one shows and keeps its text at the right, and one
/// painted to go to the next control when full does so once its last place is typed, a text or a number.
TEST_F(Player, AnEntryFieldPlaysItsBorderJustificationAndGoingOnWhenFull) {
    add_field("CODE", FieldType::alphanumeric, 3);
    add_field("AGE", FieldType::numeric, 3);
    add_field("TOWN", FieldType::alphanumeric, 6);
    add_field("NOTE", FieldType::alphanumeric, 6);
    add_window("PERSON");
    add_pictured_field("CODE-FIELD", "CODE", "XXX", border | next_when_full);
    add_pictured_field("AGE-FIELD", "AGE", "999", next_when_full);
    add_pictured_field("TOWN-FIELD", "TOWN", "XXXXXX", border, true);
    add_pictured_field("NOTE-FIELD", "NOTE", "XXXXXX", 0);

    auto played = player();
    std::map<std::string, bool> framed;
    Qt::Alignment town_alignment;
    QString reached_after_code;
    QString reached_after_age;
    play(*played, [&](QMainWindow& first) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
        for (const char* name : {"CODE-FIELD", "AGE-FIELD", "TOWN-FIELD", "NOTE-FIELD"}) {
            framed[name] = first.findChild<QLineEdit*>(name)->hasFrame();
        }
        auto* code = first.findChild<QLineEdit*>("CODE-FIELD");
        code->setFocus();
        QTest::keyClicks(code, "AB");
        EXPECT_EQ(QApplication::focusWidget(), code);  // not full yet
        QTest::keyClicks(code, "C");
        reached_after_code = QApplication::focusWidget()->objectName();
        auto* age = first.findChild<QLineEdit*>("AGE-FIELD");
        age->selectAll();
        QTest::keyClicks(age, "123");
        reached_after_age = QApplication::focusWidget()->objectName();
        auto* town = first.findChild<QLineEdit*>("TOWN-FIELD");
        town_alignment = town->alignment() & Qt::AlignHorizontal_Mask;
        QTest::keyClicks(town, "Ely");
        first.findChild<QLineEdit*>("NOTE-FIELD")->setFocus();
    });
    EXPECT_EQ(framed, (std::map<std::string, bool>{
                          {"CODE-FIELD", true}, {"AGE-FIELD", false}, {"TOWN-FIELD", true}, {"NOTE-FIELD", false}}));
    EXPECT_EQ(reached_after_code, "AGE-FIELD");
    EXPECT_EQ(reached_after_age, "TOWN-FIELD");
    EXPECT_EQ(town_alignment, Qt::AlignRight);
    EXPECT_EQ(played->data().text_of(1), "ABC");
    EXPECT_EQ(played->data().text_of(2), "123");
    EXPECT_EQ(played->data().text_of(3), "   Ely");
}

/// A bitmap with no name, or one whose picture is nowhere, shows the placeholder as the painter does, as large as the
/// placeholder; it is heard by the name of its picture, or else by its own.
TEST_F(Player, ABitmapWithoutAPictureShowsThePlaceholder) {
    add_window("PICTURES");
    for (const auto& [name, picture] : {std::pair{"UNNAMED", ""}, {"LOST", "NO-SUCH-PICTURE"}}) {
        add_control(name, {.kind = ControlKind::bitmap, .x = 40, .y = 40}, {.items = LabelItem{picture}.encode()});
    }
    auto played = player();
    std::map<std::string, std::tuple<bool, bool, QString>> shown;
    play(*played, [&](QMainWindow& first) {
        for (const char* name : {"UNNAMED", "LOST"}) {
            const auto* label = first.findChild<QLabel*>(name);
            ASSERT_NE(label, nullptr) << name;
            const QPixmap picture = label->pixmap();
            shown[name] = {!picture.isNull(), label->size() == picture.size(), label->accessibleName()};
        }
    });
    EXPECT_EQ(shown["UNNAMED"], std::make_tuple(true, true, QString("UNNAMED")));
    EXPECT_EQ(shown["LOST"], std::make_tuple(true, true, QString("NO-SUCH-PICTURE")));
}

/// A status bar plays as a status bar where it was painted, with its empty section for messages as the painter shows
/// it, not as a text of its name.
TEST_F(Player, AStatusBarPlaysAsAStatusBarWhereItWasPainted) {
    add_window("ORDER");
    add_control("STATUS",
                {.kind = ControlKind::user_control, .x = 0, .y = 400, .style = 7, .height = 60, .width = 800});
    auto played = player();
    QRect place;
    QString heard;
    QStringList texts;
    play(*played, [&](QMainWindow& shown) {
        const auto* const bar = shown.findChild<QStatusBar*>("STATUS");
        ASSERT_NE(bar, nullptr);
        place = bar->geometry();
        heard = bar->accessibleName();
        for (const QLabel* label : shown.findChildren<QLabel*>()) texts << label->text();
    });
    EXPECT_EQ(place, QRect(0, 100, 200, 15));
    EXPECT_EQ(heard, "STATUS");
    EXPECT_FALSE(texts.contains("STATUS"));
}

/// The keys that the dialog language names reach the window's dialog when no control has used them: those that the
/// page of the window would scroll by too, and Alt with a letter even from a field, which would type the letter.
TEST_F(Player, TheKeysThatTheDialogNamesReachItWhenNoControlUsesThem) {
    add_field("LAST", FieldType::numeric, 3);
    add_field("NAME", FieldType::alphanumeric, 10);
    const StoreHandle window = add_window("KEYS");
    add_control("NAME-FIELD", {.kind = ControlKind::entry_field, .bound_field = name_handle("NAME"), .capacity = 10});
    add_button("OK", "OK");
    const std::pair<const char*, int> events[] = {
        {"KEY-HOME", 1}, {"KEY-END", 2},  {"KEY-INSERT", 3}, {"KEY-DELETE", 4},  {"KEY-UP", 5},
        {"KEY-DOWN", 6}, {"KEY-LEFT", 7}, {"KEY-RIGHT", 8},  {"KEY-PAGE-UP", 9}, {"KEY-PAGE-DOWN", 10},
        {"ATX", 11},     {"AT-", 12},     {"X", 13}};
    std::vector<std::string> lines;
    for (const auto& [event, number] : events) {
        lines.push_back(event);
        lines.push_back("  ASSIGN " + std::to_string(number) + " LAST");
    }
    put_dialog({DialogLevel::window, window}, lines);

    struct Case {
        const char* from;
        Qt::Key key;
        Qt::KeyboardModifiers held;
        const char* heard;  ///< What LAST holds afterwards: 0 when the control used the key.
    };
    const Case cases[] = {
        {"OK", Qt::Key_Home, Qt::NoModifier, "1"},
        {"OK", Qt::Key_End, Qt::NoModifier, "2"},
        {"OK", Qt::Key_Insert, Qt::NoModifier, "3"},
        {"OK", Qt::Key_Delete, Qt::NoModifier, "4"},
        {"NAME-FIELD", Qt::Key_Up, Qt::NoModifier, "5"},
        {"NAME-FIELD", Qt::Key_Down, Qt::NoModifier, "6"},
        {"OK", Qt::Key_PageUp, Qt::NoModifier, "9"},
        {"NAME-FIELD", Qt::Key_PageDown, Qt::NoModifier, "10"},
        {"OK", Qt::Key_X, Qt::AltModifier, "11"},
        {"NAME-FIELD", Qt::Key_X, Qt::AltModifier, "11"},
        {"NAME-FIELD", Qt::Key_Minus, Qt::AltModifier, "12"},
        {"OK", Qt::Key_X, Qt::ShiftModifier, "13"},
        {"NAME-FIELD", Qt::Key_Insert, Qt::NoModifier, "3"},
        // A field uses these itself, and a button moves on by an arrow.
        {"NAME-FIELD", Qt::Key_Left, Qt::NoModifier, "0"},
        {"NAME-FIELD", Qt::Key_Home, Qt::NoModifier, "0"},
        {"NAME-FIELD", Qt::Key_Delete, Qt::NoModifier, "0"},
        {"NAME-FIELD", Qt::Key_X, Qt::ShiftModifier, "0"},
        {"OK", Qt::Key_Down, Qt::NoModifier, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + QKeySequence(c.key | c.held).toString().toStdString());
        auto played = player();
        QString typed;
        play(*played, [&](QMainWindow& first) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
            auto* from = first.findChild<QWidget*>(c.from);
            from->setFocus();
            // Shift with a letter types the capital, as a keyboard does.
            if (c.held == Qt::ShiftModifier) {
                QTest::keyClick(from, static_cast<char>(c.key), c.held);
            } else {
                QTest::keyClick(from, c.key, c.held);
            }
            typed = first.findChild<QLineEdit*>("NAME-FIELD")->text();
        });
        EXPECT_EQ(played->data().text_of(1), c.heard);
        // Alt with a letter types nothing.
        if (c.held == Qt::AltModifier) {
            EXPECT_EQ(typed, "");
        }
    }
}

}  // namespace
}  // namespace qv::test
