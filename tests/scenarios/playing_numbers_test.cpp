/*
 * Plays a window of number fields through real Qt key and focus events, and checks what each field
 * accepts, shows and stores. The fixture defines the data items and the fields bound to them; a
 * test may add more, then makes a player and acts inside the function it gives to play. Text typed
 * in a field reaches the data block on Return, on loss of focus or when a button is pressed by its
 * mnemonic. Results are mostly gathered in locals while the window plays, and compared afterwards
 * with the data block, which is read by item number.
 */
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gmock/gmock.h>

#include "player.h"

namespace qv::test {
namespace {

using testing::HasSubstr;

// The order of the data items matters: text_of finds AMOUNT as 1, BALANCE as 2 and COUNT as 3, and
// what a test adds follows from 4. An item put in before these would shift the numbers in the
// tests.
class PlayingNumbers : public Player {
public:
    PlayingNumbers() {
        add_decimal_field("AMOUNT", FieldType::numeric, 7, 2);
        add_decimal_field("BALANCE", FieldType::signed_numeric, 5, 2);
        add_decimal_field("COUNT", FieldType::numeric, 5, 0);
        window = add_window("ACCOUNT");
        add_number_field("AMOUNT-FIELD", "AMOUNT", "Z,ZZZ,ZZ9.99");
        add_number_field("BALANCE-FIELD", "BALANCE", "-ZZ,ZZ9.99");
        // Bound to BALANCE like the field before it, so both write the same item; only the place
        // of the sign differs.
        add_number_field("TRAILING-FIELD", "BALANCE", "ZZZZ9.99-");
        add_number_field("COUNT-FIELD", "COUNT", "ZZZZZ");
        ok_button = add_button("OK");
    }

    /// Types over the whole of the field, as a person who selects it all first.
    static QLineEdit& type_over(QMainWindow& shown, const char* field, const char* typed) {
        // Only the active window's fields hear of the focus.
        shown.activateWindow();
        // EXPECT is used here because the ASSERT macros return without a value, which a function
        // that returns a reference cannot do.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        auto* line = shown.findChild<QLineEdit*>(field);
        EXPECT_NE(line, nullptr) << field;
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, typed);
        return *line;
    }

    // Kept so that a test can select the window again before it adds controls, and attach dialog
    // lines to its button.
    StoreHandle window = 0;
    StoreHandle ok_button = 0;
};

// Keys are typed one by one, and a refused key does not stop the ones after it: "-5" in
// AMOUNT-FIELD loses its sign, keeps the 5 and stores 5.00. The tip raised by the sign must still
// be up after the 5 is taken.
TEST_F(PlayingNumbers, AFieldRefusesWhatItsPictureCannotHoldAndSaysWhy) {
    struct Case {
        const char* field;
        const char* typed;
        const char* kept;
        std::string note;  ///< In part; empty where the text is taken.
        std::size_t number;
        const char* stored;
    };
    const Case cases[] = {
        {"AMOUNT-FIELD", "12345678", "1234567", "7 digits before", 1, "1234567.00"},
        {"AMOUNT-FIELD", "99.999", "99.99", "2 digits after", 1, "99.99"},
        {"AMOUNT-FIELD", "-5", "5", "no sign", 1, "5.00"},
        {"BALANCE-FIELD", "-12.5", "-12.5", "", 2, "-12.50"},
        {"COUNT-FIELD", "42.", "42", "whole numbers", 3, "42"},
        {"AMOUNT-FIELD", "7x", "7", "digits, and a decimal point", 1, "7.00"},
        {"BALANCE-FIELD", "7x", "7", "digits, a sign \"-\" before them, and a decimal point", 2, "7.00"},
        // A field without decimals offers no decimal point, which it would refuse.
        {"COUNT-FIELD", "7x", "7", "a whole number: digits only.", 3, "7"},
        {"COUNT-FIELD", "123456", "12345", "at most 5 digits.", 3, "12345"},
    };
    auto played = player();
    std::vector<std::string> kept;
    std::vector<std::string> notes;
    std::vector<std::string> stored;
    play(*played, [&](QMainWindow& shown) {
        for (const Case& one : cases) {
            // All cases share one window, and the tip is one for the whole application, so the tip
            // of the case before is dismissed first.
            QToolTip::hideText();
            QLineEdit& line = type_over(shown, one.field, one.typed);
            kept.push_back(line.text().toStdString());
            notes.push_back(QToolTip::isVisible() ? QToolTip::text().toStdString() : "");
            // Return hands the text to the data block, so the item can be read at once while the
            // window still plays.
            QTest::keyClick(&line, Qt::Key_Return);
            stored.push_back(played->data().text_of(one.number));
        }
    });
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(kept[i], cases[i].kept) << cases[i].typed;
        // An empty note leaves the tip unchecked; it does not demand that there was none.
        if (!cases[i].note.empty()) {
            EXPECT_THAT(notes[i], HasSubstr(cases[i].note)) << cases[i].typed;
        }
        EXPECT_EQ(stored[i], cases[i].stored) << cases[i].typed;
    }
}

// The item holds 7 digits before the point but the picture only 5, so the assigned 1234567 is more
// than the person could type there. Showing it must raise no tip, and the refused "x" must leave
// the stored number whole.
TEST_F(PlayingNumbers, WhatTheDialogPutsInAFieldGetsNoTipOnlyWhatIsTypedDoes) {
    add_decimal_field("CUST-BAL", FieldType::signed_numeric, 7, 2);
    ASSERT_TRUE(windows.select(window));
    add_number_field("EF-BALANCE", "CUST-BAL", "-ZZ,ZZ9.99");
    put_dialog({DialogLevel::control, window, ok_button},
               {"BUTTON-PICKED", "  ASSIGN 1234567 CUST-BAL", "  REFRESH EF-BALANCE"});
    auto played = player();
    QToolTip::hideText();
    // Qt may take a moment to hide a tip, and one left by an earlier test would be mistaken for
    // one raised by the refresh.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    // Both start as the opposite of what is expected, so the test fails if the played function
    // never gets as far as setting them.
    bool tip_after_refresh = true;
    bool tip_after_typing = false;
    play(*played, [&](QMainWindow& shown) {
        shown.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        shown.findChild<QPushButton*>("OK")->click();
        QApplication::processEvents();
        tip_after_refresh = QToolTip::isVisible();
        type_over(shown, "EF-BALANCE", "x");
        tip_after_typing = QToolTip::isVisible();
    });
    EXPECT_FALSE(tip_after_refresh);
    EXPECT_TRUE(tip_after_typing);
    EXPECT_EQ(played->data().text_of(4), "1234567.00");
}

/// A refused key is said by the field, which keeps the focus, as what a screen reader reads of it; the field never
/// takes the letter in to give it up again, which a screen reader would have announced as typed; and the next key
/// that the field takes makes the refusal go.
TEST_F(PlayingNumbers, ARefusedKeyIsHeardWhereItIsTypedAndNeverReachesTheField) {
    auto played = player();
    std::string said_after_refusal = "not asked";
    std::string said_after_digit = "not asked";
    std::string kept;
    int taken_in_and_given_up = 0;
    QWidget* focus_after_refusal = nullptr;
    QLineEdit* count = nullptr;
    play(*played, [&](QMainWindow& shown) {
        QLineEdit& line = type_over(shown, "COUNT-FIELD", "7");
        count = &line;
        // Qt sends inputRejected when the line edit itself turns input down. A count of 0 shows
        // that the letter was stopped before the edit handled it.
        QObject::connect(&line, &QLineEdit::inputRejected, &line, [&] { ++taken_in_and_given_up; });
        QTest::keyClicks(&line, "x");
        kept = line.text().toStdString();
        said_after_refusal = QAccessible::queryAccessibleInterface(&line)->text(QAccessible::Description).toStdString();
        focus_after_refusal = QApplication::focusWidget();
        QTest::keyClicks(&line, "8");
        said_after_digit = QAccessible::queryAccessibleInterface(&line)->text(QAccessible::Description).toStdString();
        QTest::keyClick(&line, Qt::Key_Return);
    });
    EXPECT_EQ(kept, "7");
    // The field is only compared by address here, so it need not outlive the play.
    EXPECT_EQ(focus_after_refusal, count);
    EXPECT_THAT(said_after_refusal, HasSubstr("a whole number: digits only."));
    EXPECT_EQ(taken_in_and_given_up, 0);
    EXPECT_THAT(said_after_digit, testing::Not(HasSubstr("whole number")));
    EXPECT_EQ(played->data().text_of(3), "78");
}

// Without the focus a field shows its edited form, and with it the plain number that can be typed
// over.
TEST_F(PlayingNumbers, AFieldShowsItsNumberThroughItsPictureWhenItHasNoFocus) {
    // A picture of nines shows every digit place, as an edited picture does.
    add_decimal_field("QUANTITY", FieldType::numeric, 3, 0);
    add_decimal_field("PRICE", FieldType::numeric, 5, 2);
    ASSERT_TRUE(windows.select(window));
    add_number_field("QUANTITY-FIELD", "QUANTITY", "999");
    add_number_field("PLAIN-PRICE-FIELD", "PRICE", "9(5)V99");
    add_number_field("PRICE-FIELD", "PRICE", "99999.99");
    struct Case {
        const char* field;
        const char* typed;
        const char* edited;
    };
    // A Z blanks a leading zero and the comma beside it: 1234.5 through Z,ZZZ,ZZ9.99 gives four
    // blanks and then 1,234.50. A sign keeps its fixed place and is blank for a positive number.
    // Zero through ZZZZZ is all blanks, as no 9 forces a digit. The V of 9(5)V99 is shown as a
    // point.
    const Case cases[] = {
        {"AMOUNT-FIELD", "1234.5", "    1,234.50"},
        {"BALANCE-FIELD", "-12", "-    12.00"},
        {"TRAILING-FIELD", "-3.5", "    3.50-"},
        {"TRAILING-FIELD", "3.5", "    3.50 "},
        {"COUNT-FIELD", "0", "     "},
        {"QUANTITY-FIELD", "0", "000"},
        {"QUANTITY-FIELD", "7", "007"},
        {"PRICE-FIELD", "0", "00000.00"},
        {"PLAIN-PRICE-FIELD", "12.5", "00012.50"},
    };
    auto played = player();
    std::vector<std::string> shown_unfocused;
    std::string shown_focused;
    play(*played, [&](QMainWindow& shown) {
        auto* ok = shown.findChild<QPushButton*>("OK");
        for (const Case& one : cases) {
            QLineEdit& line = type_over(shown, one.field, one.typed);
            // Moving the focus away makes the field store its number and change to the edited
            // form.
            ok->setFocus();
            QApplication::processEvents();
            shown_unfocused.push_back(line.text().toStdString());
        }
        // AMOUNT still holds 1234.5 from the first case; focused, it loses the blanks and the
        // comma but shows both decimals of its item.
        auto* amount = shown.findChild<QLineEdit*>("AMOUNT-FIELD");
        amount->setFocus();
        shown_focused = amount->text().toStdString();
    });
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(shown_unfocused[i], cases[i].edited) << i;
    EXPECT_EQ(shown_focused, "1234.50");
}

// Alt with the letter presses the button without moving the focus, so no loss of focus stores the
// text. It has to be stored before the lines of the button run, or they would copy the old values.
TEST_F(PlayingNumbers, AButtonPressedByItsMnemonicActsOnWhatWasJustTyped) {
    add_field("CUST-NAME", FieldType::alphanumeric, 10);
    add_field("COPIED", FieldType::alphanumeric, 10);
    ASSERT_TRUE(windows.select(window));
    add_control("NAME-FIELD", {.kind = ControlKind::entry_field, .bound_field = name_handle("CUST-NAME")});
    // The tilde marks the A as the mnemonic, which Alt+A presses below.
    const StoreHandle apply = add_button("APPLY", "~Apply");
    // What the dialog copies shows what had reached the data block when the button acted.
    put_dialog({DialogLevel::control, window, apply},
               {"BUTTON-PICKED", "  ASSIGN AMOUNT BALANCE", "  ASSIGN CUST-NAME COPIED", "  REFRESH $WINDOW"});
    auto played = player();
    std::vector<std::string> shown_after;
    play(*played, [&](QMainWindow& shown) {
        auto* button = shown.findChild<QPushButton*>("APPLY");
        // Each press runs all the lines, so the second one assigns AMOUNT to BALANCE again, and
        // both still hold 3.99 at the end.
        for (const auto& [field, typed] : {std::pair{"AMOUNT-FIELD", "3.99"}, {"NAME-FIELD", "Ames"}}) {
            QLineEdit& line = type_over(shown, field, typed);
            QTest::keyClick(&line, Qt::Key_A, Qt::AltModifier);
            // The button shows itself pressed for a moment, and acts when it comes up.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !button->isDown(); }));
            // Read after the dialog has refreshed the window: the focused field must still show
            // 3.99 without the leading blanks of its picture.
            shown_after.push_back(line.text().toStdString());
        }
    });
    EXPECT_EQ(played->data().text_of(1), "3.99");
    EXPECT_EQ(played->data().text_of(2), "3.99");
    // CUST-NAME and COPIED are items 4 and 5, added after the three of the fixture.
    EXPECT_EQ(played->data().text_of(4), "Ames");
    EXPECT_EQ(played->data().text_of(5), "Ames");
    // The field keeps the focus, and the value as typed.
    EXPECT_EQ(shown_after, (std::vector<std::string>{"3.99", "Ames"}));
}

}  // namespace
}  // namespace qv::test
