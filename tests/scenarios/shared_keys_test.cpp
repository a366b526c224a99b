#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include "painting.h"

namespace qv::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Whichever of the painter's windows is active, its keys reach the painter, unless that window has a use of its own
/// for the key.
class SharedKeys : public Painting {
public:
    void press_in(QWidget& window, Qt::KeyboardModifiers modifiers, Qt::Key key) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        person.hold(modifiers).type(key).hold({});
        settle();
    }

    void change_something() {
        drag("OK", {10, 10}, {40, 0});
        ASSERT_THAT(status(), HasSubstr("Not saved"));
    }
};

TEST_F(SharedKeys, SavingWorksFromTheControlOrderAndTheDataBlockEditor) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    const struct {
        std::string menu, item;
        QString title;
    } windows[] = {{"Screenset", "Control Order", "Control Order"}, {"Screenset", "Data Block", "Data definition"}};
    for (const auto& [menu, item, title] : windows) {
        click("OK");
        change_something();
        choose(menu, item);
        QWidget* const window = shown_window(title);
        ASSERT_NE(window, nullptr) << item;
        press_in(*window, Qt::ControlModifier, Qt::Key_S);
        EXPECT_THAT(status(), Not(HasSubstr("Not saved"))) << item;
        window->close();
        settle();
    }
}

TEST_F(SharedKeys, TheDialogEditorStoresOnCtrlSAndTheTestRunStartsFromIt) {
    runtime.system.dynamic_memory = false;  // so that the run needs no program of its own
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    click("OK");
    change_something();
    choose("Screenset", "Global Dialog");
    QWidget* const editor = shown_window("Dialog");
    ASSERT_NE(editor, nullptr);
    auto* const text = editor->findChild<QPlainTextEdit*>("text");
    ASSERT_NE(text, nullptr);
    text->insertPlainText("ESC\n    FOCUS OK\n");
    ASSERT_TRUE(editor->isWindowModified());

    // The editor's own Store, not the painter's Save.
    press_in(*editor, Qt::ControlModifier, Qt::Key_S);
    EXPECT_FALSE(editor->isWindowModified());
    EXPECT_THAT(status(), HasSubstr("Not saved"));

    press_in(*editor, Qt::NoModifier, Qt::Key_F5);
    EXPECT_FALSE(main_window().isEnabled()) << "No test run";
    for (QWidget* const window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != editor && window != &main_window() && qobject_cast<QMainWindow*>(window))
            window->close();
    }
    settle();
    EXPECT_TRUE(main_window().isEnabled());
    editor->close();
    settle();
}

/// Exit's keys end the painter from the editors too.
class ExitKeys : public SharedKeys, public testing::WithParamInterface<QKeyCombination> {};

TEST_P(ExitKeys, EndThePainterFromTheDataBlockEditor) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    choose("Screenset", "Data Block");
    QWidget* const editor = shown_window("Data definition");
    ASSERT_NE(editor, nullptr);
    press_in(*editor, GetParam().keyboardModifiers(), GetParam().key());
    EXPECT_FALSE(running());
    EXPECT_TRUE(succeeded());
}

INSTANTIATE_TEST_SUITE_P(SharedKeys, ExitKeys, testing::Values(Qt::CTRL | Qt::Key_Q, QKeyCombination(Qt::Key_F3)),
                         [](const auto& test) { return test.param.key() == Qt::Key_Q ? "CtrlQ" : "F3"; });

/// Copy, Delete and Undo in a text field act on the text, not on the painter's current object.
TEST_F(SharedKeys, AKeyThatAFieldUsesStaysWithTheField) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    click("OK");
    choose("Screenset", "Data Block");
    QWidget* const editor = shown_window("Data definition");
    ASSERT_NE(editor, nullptr);
    auto* const name = editor->findChild<QLineEdit*>("name");
    ASSERT_NE(name, nullptr);
    press_in(*editor, Qt::NoModifier, Qt::Key_Tab);  // only to have the editor active
    name->setFocus();
    name->setText("CUSTOMER");
    name->selectAll();
    QApplication::clipboard()->clear();

    press_in(*editor, Qt::ControlModifier, Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), "CUSTOMER");
    press_in(*editor, Qt::NoModifier, Qt::Key_Delete);
    EXPECT_EQ(name->text(), "");
    press_in(*editor, Qt::ControlModifier, Qt::Key_Z);
    EXPECT_EQ(name->text(), "CUSTOMER");
    EXPECT_NE(handle_of("OK"), GuiHandle::none);
    EXPECT_THAT(status(), Not(HasSubstr("Not saved")));
    name->clear();
    editor->close();
    settle();
}

/// Turning the open dialog editor to an object without dialog is no edit.
TEST_F(SharedKeys, TheDialogEditorMarksOnlyAnEditAsNotStored) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}, {{"CANCEL", {"BUTTON-PICKED", "  FOCUS OK"}}}}});
    start({"a"});
    for (const std::string button : {"CANCEL", "OK", "CANCEL"}) {
        click(button);
        choose("Edit", "Object Dialog");
        QWidget* const editor = shown_window("Dialog of " + QString::fromStdString(button));
        ASSERT_NE(editor, nullptr) << button;
        EXPECT_FALSE(editor->isWindowModified()) << button;
    }
    QWidget* const editor = shown_window("Dialog of CANCEL");
    auto* const text = editor->findChild<QPlainTextEdit*>("text");
    text->moveCursor(QTextCursor::End);
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_TRUE(editor->isWindowModified());
    text->undo();
    EXPECT_FALSE(editor->isWindowModified());
    editor->close();
    settle();
}
/// Back to the painter gives the keys to the painter again, as clicking its window would.
TEST_F(SharedKeys, BackToThePainterMakesThePainterTheActiveWindow) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    for (const auto& [item, title] : {std::pair{"Data Block", "Data definition"}, {"Global Dialog", "Dialog"}}) {
        choose("Screenset", item);
        QWidget* const editor = shown_window(title);
        ASSERT_NE(editor, nullptr) << item;
        press_in(*editor, Qt::NoModifier, Qt::Key_F12);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main_window(), 1000)) << item;
        EXPECT_TRUE(editor->isVisible()) << item;
        editor->close();
        settle();
    }
}

/// The menu editor holds the painter back until it is done, so the painter's keys do not reach through it: F2
/// changes the item's text there, as the list's tip says, and F5 starts no test run.
TEST_F(SharedKeys, TheMenuEditorKeepsItsKeysToItself) {
    start();
    draw_window();
    choose("Edit", "Edit Menus");
    // The editor's window goes with the editor once it is closed.
    const QPointer<QWidget> editor = shown_window("Menus of");
    ASSERT_NE(editor, nullptr);
    auto* const tree = editor->findChild<QTreeWidget*>("menus");
    ASSERT_NE(tree, nullptr);
    auto* const item = new QTreeWidgetItem(tree, {"~File", "FILE"});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    tree->setCurrentItem(item);
    tree->setFocus();

    press_in(*editor, Qt::NoModifier, Qt::Key_F2);
    auto* const typing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    EXPECT_NE(typing, nullptr) << "No item's text to change";
    if (typing) {
        EXPECT_TRUE(tree->isAncestorOf(typing));
        EXPECT_EQ(typing->text(), "~File");
    }
    press_in(*editor, Qt::NoModifier, Qt::Key_Escape);
    press_in(*editor, Qt::NoModifier, Qt::Key_F5);
    EXPECT_TRUE(main_window().isEnabled()) << "A test run";
    EXPECT_TRUE(editor->isVisible());
    editor->close();
    settle();
    EXPECT_TRUE(!editor || !editor->isVisible());
    EXPECT_FALSE(dialog_is_up());
}
}  // namespace
}  // namespace qv::test
