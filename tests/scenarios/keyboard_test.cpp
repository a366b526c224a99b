#include <fstream>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include "dialog_driver.h"
#include "painting.h"
#include "tab_stops.h"

namespace qv::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class ByKeyboard : public Painting {
public:
    /// What the status line's message says, without the fields beside it.
    std::string help() { return status(); }
    /// The field of the status line that begins so, such as "Position".
    /// The windows that the item brings up.
    QList<QWidget*> opened_by(const std::string& menu, const std::string& item) {
        const QWidgetList before = QApplication::topLevelWidgets();
        QList<QWidget*> visible_before;
        for (QWidget* const window : before) {
            if (window->isVisible()) visible_before << window;
        }
        choose(menu, item);
        QList<QWidget*> opened;
        for (QWidget* const window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !visible_before.contains(window) && !qobject_cast<QMenu*>(window))
                opened << window;
        }
        return opened;
    }

    /// "role name", such as "PushButton OK".
    static QString said(QAccessibleInterface& object) {
        const std::pair<QAccessible::Role, const char*> words[] = {{QAccessible::PushButton, "PushButton"},
                                                                   {QAccessible::EditableText, "EditableText"},
                                                                   {QAccessible::Window, "Window"}};
        QString role = QString::number(object.role());
        for (const auto& [each, word] : words) {
            if (object.role() == each) role = word;
        }
        return role + " " + object.text(QAccessible::Name);
    }

    QWidget* design_surface() {
        for (QWidget* const each : main_window().findChildren<QWidget*>()) {
            if (each->accessibleName() == "Design surface") return each;
        }
        return nullptr;
    }

    /// The design surface's focused child as a screen reader finds it, "role name", if it stands for an object of the
    /// design; it must have the focused state and be among the surface's children. "a widget" when the focus is
    /// simply on a widget of the surface.
    std::string focused_on_surface() {
        QAccessibleInterface* const surface = QAccessible::queryAccessibleInterface(design_surface());
        QAccessibleInterface* const child = surface ? surface->focusChild() : nullptr;
        if (!child) return "nothing";
        if (child->object()) return "a widget";
        EXPECT_TRUE(child->state().focused);
        EXPECT_EQ(child->parent(), surface);
        EXPECT_EQ(surface->child(surface->indexOfChild(child)), child);
        return said(*child).toStdString();
    }

    std::string field(const std::string& name) {
        for (const QLabel* const label : main_window().statusBar()->findChildren<QLabel*>()) {
            if (label->text().startsWith(QString::fromStdString(name))) return label->text().toStdString();
        }
        return {};
    }
};

/// While an object is placed, moved or sized, the status line says how to do it with the keys as well as the mouse.
TEST_F(ByKeyboard, TheStatusLineNamesTheKeysOfPlacingMovingAndSizing) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    const auto names_the_keys =
        AllOf(HasSubstr("arrow keys"), HasSubstr("Shift+arrow"), HasSubstr("Enter"), HasSubstr("Escape"));
    for (const auto& [menu, item] : {std::pair{"Create", "Push Button"}, {"Create", "Window"}}) {
        click("OK");
        choose(menu, item);
        EXPECT_THAT(help(), AllOf(HasSubstr("Click"), names_the_keys)) << item;
        type(Qt::Key_Escape);
    }
    for (const auto& [menu, item] : {std::pair{"Edit", "Move"}, {"Edit", "Size"}}) {
        click("OK");
        choose(menu, item);
        EXPECT_THAT(help(), AllOf(HasSubstr("Release the button"), names_the_keys)) << item;
        type(Qt::Key_Escape);
    }
}

/// The place on the status line is where the object is as it moves, and Shift makes each step eight steps long.
TEST_F(ByKeyboard, MovingByTheArrowKeysShowsThePlaceAsItGoes) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    click("OK");
    const QRect before = bounds_of("OK");
    const std::string place_before = field("Position");
    ASSERT_NE(place_before, "");

    choose("Edit", "Move");
    std::string place_on_the_way;
    person.hold(Qt::ShiftModifier).type(Qt::Key_Right).hold({}).type(Qt::Key_Down);
    person.then([&] { place_on_the_way = field("Position"); });
    type(Qt::Key_Return);

    const QRect after = bounds_of("OK");
    const QPoint moved = after.topLeft() - before.topLeft();
    EXPECT_GT(moved.y(), 0);
    EXPECT_EQ(moved.x(), 8 * moved.y());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NE(place_on_the_way, place_before);
    EXPECT_EQ(place_on_the_way, field("Position"));
    EXPECT_THAT(help(), Not(HasSubstr("arrow keys")));
}

/// Tab reaches nothing that a screen reader cannot name: lists, texts and panes say what they hold.
TEST_F(ByKeyboard, EveryStopOfTheEditorsListsAndDialogsHasAName) {
    runtime.system.dynamic_memory = false;  // so that the test run needs no program of its own
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    const std::pair<std::string, std::string> items[] = {
        {"Screenset", "Data Block"}, {"Screenset", "Global Dialog"}, {"View", "Object List"},
        {"Help", "Subjects"},        {"Edit", "Properties"},         {"Screenset", "Test Run with Trace"},
        {"Create", "Window"}};
    for (const auto& [menu, item] : items) {
        click("OK");
        const QList<QWidget*> opened = opened_by(menu, item);
        if (item == "Window") {
            // The menu editor, for a window that has a menu bar.
            type(Qt::Key_Escape);
            draw_window();
            for (QWidget* const window : opened_by("Edit", "Edit Menus")) {
                EXPECT_EQ(nameless_stops(*window).join(", ").toStdString(), "") << "Menus";
                window->close();
            }
            settle();
            continue;
        }
        EXPECT_FALSE(opened.isEmpty()) << item;
        for (QWidget* const window : opened) {
            // Of a test run, the trace; the played window is the screenset's own.
            if (item.starts_with("Test Run") && window->objectName() != "dialog-trace") continue;
            EXPECT_EQ(nameless_stops(*window).join(", ").toStdString(), "") << item;
            if (QApplication::activeModalWidget() == window) {
                cancel_dialog();
            } else {
                window->close();
            }
        }
        for (QWidget* const window : opened) window->close();
        settle();
    }
}

/// At the start, and whenever a dialog or an editor has gone, the keys and the screen reader are somewhere in the
/// painter: on the design surface, or on what had them before.
TEST_F(ByKeyboard, TheFocusIsOnTheDesignSurfaceAtTheStartAndComesBack) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    const auto focused = [&] {
        QWidget* const focus = main_window().focusWidget();
        QAccessibleInterface* const heard = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
        return heard ? heard->text(QAccessible::Name).toStdString() : std::string("nothing");
    };
    EXPECT_EQ(focused(), "Design surface");

    choose("Edit", "Properties");
    cancel_dialog();
    EXPECT_NE(focused(), "nothing") << "after a dialog";
    choose("Screenset", "Data Block");
    shown_window("Data definition")->close();
    settle();
    EXPECT_NE(focused(), "nothing") << "after an editor";
    save_as("x");
    EXPECT_NE(focused(), "nothing") << "after Save As";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&main_window())->text(QAccessible::Name).toStdString(),
              "Quovant - x.gs");
}

/// The design surface is heard as holding the current object, by its kind and name, whichever way it became current.
TEST_F(ByKeyboard, TheDesignSurfaceSaysWhichObjectIsCurrent) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    const auto heard = [&] {
        for (QWidget* const each : main_window().findChildren<QWidget*>()) {
            if (each->accessibleName() != "Design surface") continue;
            return QAccessible::queryAccessibleInterface(each)->text(QAccessible::Description).toStdString();
        }
        return std::string("no surface");
    };
    click("OK");
    EXPECT_THAT(heard(), AllOf(HasSubstr("Push button"), HasSubstr("OK"))) << "clicked";
    choose("Edit", "Select Next Control");
    EXPECT_THAT(heard(), AllOf(HasSubstr("Push button"), HasSubstr("CANCEL"))) << "the next control";
    // From the last control, round to the first.
    choose("Edit", "Select Next Control");
    EXPECT_THAT(heard(), AllOf(HasSubstr("Push button"), HasSubstr("OK"))) << "round to the first";
    draw("Entry field", "ORDERS", {40, 120});
    EXPECT_THAT(heard(), HasSubstr("Entry field")) << "a new control";
    if (dialog_is_up()) cancel_dialog();
    choose("Edit", "Deselect");
    EXPECT_THAT(heard(), Not(HasSubstr("Push button"))) << "nothing";
}

/// The current object is the design surface's focused child, by its kind and name, however it became current: by a
/// click, by F2 and round from the last control to the first, and as a new control.
TEST_F(ByKeyboard, TheCurrentObjectIsTheFocusedChildOfTheDesignSurface) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    click("CANCEL");
    EXPECT_EQ(focused_on_surface(), "PushButton CANCEL") << "clicked";
    type(Qt::Key_F2);
    EXPECT_EQ(focused_on_surface(), "PushButton OK") << "round to the first";
    type(Qt::Key_F2);
    EXPECT_EQ(focused_on_surface(), "PushButton CANCEL") << "the next control";

    draw("Entry field", "ORDERS", {40, 120});
    if (dialog_is_up()) DialogDriver(*this).ok();
    EXPECT_EQ(focused_on_surface(), "EditableText ENTRY1") << "a new control";

    choose("Edit", "Deselect");
    EXPECT_EQ(focused_on_surface(), "a widget");
}

/// The status line's message is heard as a live status, which a screen reader says as it changes, and it says what the
/// line shows.
TEST_F(ByKeyboard, TheStatusLinesMessageIsALiveStatus) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    const auto statuses = [&] {
        QStringList heard;
        QAccessibleInterface* const bar = QAccessible::queryAccessibleInterface(main_window().statusBar());
        for (int i = 0; bar && i < bar->childCount(); ++i) {
            QAccessibleInterface* const child = bar->child(i);
            if (child && child->role() == QAccessible::StatusBar) heard << child->text(QAccessible::Name);
        }
        return heard.join('|').toStdString();
    };
    click("OK");
    EXPECT_EQ(statuses(), "Current: OK");
    type(Qt::Key_F2);
    EXPECT_EQ(statuses(), "Current: CANCEL");
}

/// A refusal in an editor is said by the field that has the keyboard, which is where it is mended.
TEST_F(ByKeyboard, AnEditorsRefusalIsHeardWhereItIsMended) {
    start();
    choose("Screenset", "Data Block");
    QWidget* const fields = shown_window("Data definition");
    ASSERT_NE(fields, nullptr);
    auto* const name = fields->findChild<QLineEdit*>("name");
    auto* const size = fields->findChild<QSpinBox*>("size");
    name->setText("AMOUNT");
    size->setValue(0);
    size->setFocus();
    person.type(Qt::Key_Insert);
    settle();
    const auto said_by_focus = [](QWidget& window) {
        QWidget* const focus = window.focusWidget();
        return focus ? QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Description).toStdString()
                     : std::string("nothing");
    };
    EXPECT_EQ(said_by_focus(*fields), "A field needs a size of at least 1.");
    person.then([fields] { fields->close(); }).answer(QMessageBox::Discard);
    settle();

    choose("Screenset", "Global Dialog");
    QWidget* const dialog = shown_window("Dialog");
    ASSERT_NE(dialog, nullptr);
    auto* const text = dialog->findChild<QPlainTextEdit*>("text");
    text->setPlainText("ESC\n    \"NOT CLOSED\n");
    dialog->findChild<QPushButton*>()->setFocus();
    dialog->activateWindow();
    person.hold(Qt::ControlModifier).type(Qt::Key_S).hold({});
    settle();
    EXPECT_EQ(dialog->focusWidget(), text);
    EXPECT_THAT(said_by_focus(*dialog), HasSubstr("Line 2"));
    text->clear();
    dialog->close();
    settle();
}

/// The first steps of the README's screenset with no mouse: a window, an entry field and a push button labelled
/// "~Save", each heard on the design surface as it becomes current.
TEST_F(ByKeyboard, TheFirstScreensetsWindowAndControlsTakeOnlyKeys) {
    start();
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers held = {}, int times = 1) {
        for (int i = 0; i < times; ++i) person.hold(held).type(key).hold({});
        settle();
    };
    const auto heard = [&] {
        for (QWidget* const each : main_window().findChildren<QWidget*>()) {
            if (each->accessibleName() == "Design surface")
                return QAccessible::queryAccessibleInterface(each)->text(QAccessible::Description).toStdString();
        }
        return std::string();
    };
    // Create > Window: the corner a little in, then the far corner 400 by 280 pixels away.
    press(Qt::Key_C, Qt::AltModifier);
    press(Qt::Key_W);
    press(Qt::Key_Right, Qt::ShiftModifier, 2);
    press(Qt::Key_Down, Qt::ShiftModifier, 2);
    press(Qt::Key_Return);
    press(Qt::Key_Right, Qt::ShiftModifier, 11);
    press(Qt::Key_Right, {}, 4);
    press(Qt::Key_Down, Qt::ShiftModifier, 7);
    press(Qt::Key_Down, {}, 6);
    press(Qt::Key_Return);
    if (dialog_is_up()) press(Qt::Key_Return);
    EXPECT_THAT(heard(), HasSubstr("WINDOW1"));
    // A new window is 32 pixels square; its size grows by 4 pixels a step, 32 with Shift.
    EXPECT_EQ(bounds_of("WINDOW1").size(), QSize(400, 280));

    // An entry field, placed, and a push button, placed and then sized, each where it first appears.
    for (const auto& [letter, name, enters] : {std::tuple{Qt::Key_E, "ENTRY1", 1}, {Qt::Key_P, "BUTTON1", 2}}) {
        press(Qt::Key_C, Qt::AltModifier);
        press(letter);
        press(Qt::Key_Down, Qt::ShiftModifier, 3);
        press(Qt::Key_Return, {}, enters);
        EXPECT_THAT(heard(), HasSubstr(name));
        EXPECT_NE(main_window().focusWidget(), nullptr) << name;
    }
    // Its properties, by Alt+Return, with the label typed into the field that Alt+L reaches.
    press(Qt::Key_Return, Qt::AltModifier);
    ASSERT_TRUE(dialog_is_up());
    press(Qt::Key_L, Qt::AltModifier);
    person.then([] { QTest::keyClicks(QApplication::focusWidget(), "~Save"); });
    settle();
    press(Qt::Key_Return);
    EXPECT_FALSE(dialog_is_up());
    EXPECT_NE(main_window().focusWidget(), nullptr) << "after the properties";

    choose("Edit", "Properties");
    EXPECT_EQ(DialogDriver(*this).value("Label"), "~Save");
    cancel_dialog();
}

/// The README's first screenset, by keys alone, with what a screen reader hears checked after every step. It counts
/// the keys that it takes.
class FirstScreenset : public ByKeyboard {
public:
    void press(Qt::Key key, Qt::KeyboardModifiers held = {}, int times = 1) {
        for (int i = 0; i < times; ++i) person.hold(held).type(key).hold({});
        keys += times;
        settle();
    }
    /// Into whatever has the keys, a key for each character.
    void write(const QString& text) {
        person.then([text] {
            for (const QChar character : text) {
                QWidget* const focus = QApplication::focusWidget();
                if (character == '\n') {
                    QTest::keyClick(focus, Qt::Key_Return);
                } else {
                    QTest::keyClicks(focus, QString(character));
                }
            }
        });
        keys += static_cast<int>(text.size());
        settle();
    }
    /// Alt and the letter that the label of that text underlines, in the window that has the keys.
    void alt(const QString& label) {
        QWidget* const window =
            QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
        ASSERT_NE(window, nullptr) << label.toStdString();
        std::optional<char> letter;
        const auto look = [&](const QString& text) {
            const qsizetype at = text.indexOf('&');
            if (letter || at < 0 || at + 1 >= text.size() || QString(text).remove('&') != label) return;
            letter = text[at + 1].toUpper().toLatin1();
        };
        for (const QLabel* const each : window->findChildren<QLabel*>()) {
            if (each->isVisible()) look(each->text());
        }
        for (const QAbstractButton* const each : window->findChildren<QAbstractButton*>()) {
            if (each->isVisible()) look(each->text());
        }
        ASSERT_TRUE(letter) << "no mnemonic for " << label.toStdString();
        // To the widget that has the keys, which offers them to the window's shortcuts first.
        const auto key = static_cast<Qt::Key>(Qt::Key_A + (*letter - 'A'));
        person.then([key] { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); });
        ++keys;
        settle();
    }

    /// What a screen reader says has the keys: on the design surface, the object that is current; elsewhere, the
    /// focused widget by its name.
    std::string heard_focus() {
        QWidget* const focus = QApplication::focusWidget();
        if (!focus) return "nothing";
        QWidget* const surface = design_surface();
        if (surface && (focus == surface || surface->isAncestorOf(focus))) return focused_on_surface();
        return QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name).toStdString();
    }
    /// What the widget that has the keys says of itself besides its name, such as why a value was refused.
    static std::string said_by_focus() {
        QWidget* const focus = QApplication::focusWidget();
        return focus ? QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Description).toStdString()
                     : std::string();
    }

    int keys = 0;
};

TEST_F(FirstScreenset, IsMadeByKeysAloneAndEveryStepIsHeard) {
    runtime.system.dynamic_memory = false;  // so that the test run needs no program of its own
    start();
    // 1. A window: its corner a little in, then the far corner, in steps of 32 pixels.
    press(Qt::Key_C, Qt::AltModifier);
    press(Qt::Key_W);
    press(Qt::Key_Right, Qt::ShiftModifier, 2);
    press(Qt::Key_Down, Qt::ShiftModifier, 2);
    press(Qt::Key_Return);
    press(Qt::Key_Right, Qt::ShiftModifier, 12);
    press(Qt::Key_Down, Qt::ShiftModifier, 8);
    press(Qt::Key_Return);
    if (dialog_is_up()) press(Qt::Key_Return);
    EXPECT_EQ(heard_focus(), "Window WINDOW1");

    // 2. An entry field and a push button, each placed where it first appears, a little lower each time.
    press(Qt::Key_C, Qt::AltModifier);
    press(Qt::Key_E);
    press(Qt::Key_Down, Qt::ShiftModifier, 3);
    press(Qt::Key_Return);
    EXPECT_EQ(heard_focus(), "EditableText ENTRY1");
    press(Qt::Key_C, Qt::AltModifier);
    press(Qt::Key_P);
    press(Qt::Key_Down, Qt::ShiftModifier, 5);
    press(Qt::Key_Return, {}, 2);
    EXPECT_EQ(heard_focus(), "PushButton BUTTON1");
    press(Qt::Key_Return, Qt::AltModifier);
    ASSERT_TRUE(dialog_is_up());
    alt("Label:");
    write("~Save");
    press(Qt::Key_Return);
    EXPECT_FALSE(dialog_is_up());
    EXPECT_EQ(heard_focus(), "PushButton BUTTON1") << "after the button's properties";

    // 3. The data block, with a size refused on the way; then the entry field's master field.
    press(Qt::Key_D, Qt::ControlModifier);
    QWidget* const fields = shown_window("Data definition");
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(heard_focus(), "Fields of the data block") << "the data definition";
    alt("Name:");
    write("CUSTOMER");
    // A field reached by its letter has its text selected, which what is typed replaces.
    alt("Size:");
    write("0");
    alt("Name:");
    press(Qt::Key_Insert);
    EXPECT_THAT(heard_focus(), HasSubstr("Size")) << "the refused size";
    EXPECT_EQ(said_by_focus(), "A field needs a size of at least 1.");
    press(Qt::Key_Backspace);
    write("10");
    press(Qt::Key_Insert);
    press(Qt::Key_Escape);
    EXPECT_EQ(shown_window("Data definition"), nullptr);
    EXPECT_EQ(heard_focus(), "PushButton BUTTON1") << "after the data definition";

    press(Qt::Key_F2);
    EXPECT_EQ(heard_focus(), "EditableText ENTRY1") << "round to the first control";
    press(Qt::Key_Return, Qt::AltModifier);
    ASSERT_TRUE(dialog_is_up());
    alt("Master field:");
    write("CUSTOMER");
    EXPECT_EQ(DialogDriver(*this).value("Picture"), "X(10)");
    press(Qt::Key_Return);
    EXPECT_FALSE(dialog_is_up());
    EXPECT_EQ(heard_focus(), "EditableText ENTRY1") << "after the field's properties";

    // 4. The button's dialog, stored.
    press(Qt::Key_F2);
    EXPECT_EQ(heard_focus(), "PushButton BUTTON1");
    press(Qt::Key_E, Qt::ControlModifier);
    QWidget* const dialog = shown_window("Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), dialog->findChild<QPlainTextEdit*>("text"));
    EXPECT_NE(heard_focus(), "") << "the dialog's text";
    // A word mistyped is refused, and the refusal is heard where the keys are.
    write("BUTTON-PICKED\n    LEAV\n");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog->findChild<QPlainTextEdit*>("text"));
    EXPECT_THAT(said_by_focus(), HasSubstr("Line 2")) << "the refused line";
    // The keys are at the start of the line at fault.
    press(Qt::Key_End);
    write("E");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("text")->toPlainText().toStdString(), "BUTTON-PICKED\n    LEAVE\n");
    EXPECT_THAT(said_by_focus(), Not(HasSubstr("Line 2"))) << "stored";
    press(Qt::Key_Escape);
    EXPECT_EQ(shown_window("Dialog"), nullptr);
    EXPECT_EQ(heard_focus(), "PushButton BUTTON1") << "after the dialog";

    // 5. A test run: a name typed into the field, and the button pressed, which ends the run.
    press(Qt::Key_F5);
    write("SMITH");
    press(Qt::Key_Tab);
    EXPECT_EQ(heard_focus(), "Save") << "the played button, by its label";
    press(Qt::Key_Space);
    EXPECT_EQ(QApplication::activeWindow(), &main_window()) << "the run has ended";
    EXPECT_EQ(heard_focus(), "PushButton BUTTON1") << "after the test run";

    // 6. Saved, and the copybook generated, each under the name that its chooser is given or offers.
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(heard_focus(), HasSubstr("File name")) << "the file chooser";
    write("first");
    press(Qt::Key_Return);
    EXPECT_EQ(title(), "Quovant - first.gs");
    EXPECT_EQ(heard_focus(), "PushButton BUTTON1") << "after the save";
    press(Qt::Key_G, Qt::ControlModifier);
    EXPECT_THAT(heard_focus(), HasSubstr("File name")) << "the copybook's chooser";
    press(Qt::Key_Return);
    std::ifstream copybook(directory / "first.cpb");
    const std::string generated{std::istreambuf_iterator<char>(copybook), {}};
    EXPECT_THAT(generated, AllOf(HasSubstr("CUSTOMER"), HasSubstr("X(10)")));
    EXPECT_EQ(heard_focus(), "PushButton BUTTON1") << "after the copybook";

    RecordProperty("keys", keys);
}

/// What a screen reader hears of each row of a list or a tree in a window.
QStringList rows_heard(QAbstractItemView& view) {
    QStringList heard;
    view.doItemsLayout();
    QAccessibleInterface* const list = QAccessible::queryAccessibleInterface(&view);
    for (int i = 0; list && i < list->childCount(); ++i) {
        QAccessibleInterface* const row = list->child(i);
        if (row && (row->role() == QAccessible::ListItem || row->role() == QAccessible::TreeItem ||
                    row->role() == QAccessible::Cell))
            heard << row->text(QAccessible::Name);
    }
    return heard;
}

/// The object list and the menu editor read their rows as words, without the lines of a tree or a mnemonic's mark.
TEST_F(ByKeyboard, RowsAreHeardAsWords) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}, {"CUSTOMERS", {}}});
    start({"a"});
    QList<QWidget*> opened = opened_by("View", "Object List");
    ASSERT_EQ(opened.size(), 1);
    auto* const objects = opened.front()->findChild<QListWidget*>();
    ASSERT_NE(objects, nullptr);
    // Drawn as a tree.
    for (QRadioButton* const view : opened.front()->findChildren<QRadioButton*>()) {
        if (view->text().remove('&') == "Under their parents") view->click();
    }
    settle();
    ASSERT_EQ(objects->count(), 2);
    ASSERT_TRUE(objects->item(0)->text().startsWith("+-"));
    const QStringList heard = rows_heard(*objects);
    EXPECT_EQ(heard.filter(QRegularExpression("^\\w")).size(), heard.size()) << heard.join('|').toStdString();
    EXPECT_FALSE(heard.filter("ORDERS").isEmpty()) << heard.join('|').toStdString();
    opened.front()->close();
    settle();

    draw_window();
    opened = opened_by("Edit", "Edit Menus");
    ASSERT_EQ(opened.size(), 1);
    auto* const menus = opened.front()->findChild<QTreeWidget*>("menus");
    ASSERT_NE(menus, nullptr);
    auto* const item = new QTreeWidgetItem(menus);
    item->setText(0, "~Save");
    EXPECT_TRUE(rows_heard(*menus).contains("Save")) << rows_heard(*menus).join('|').toStdString();
    opened.front()->close();
    settle();
}

}  // namespace
}  // namespace qv::test
