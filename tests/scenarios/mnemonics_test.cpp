#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "mnemonic_check.h"
#include "painting.h"

namespace qv::test {
namespace {

class Mnemonics : public Painting {
public:
    /// The painter's windows that are shown, but not Qt's own choosers and message boxes.
    static QList<QWidget*> own_windows() {
        QList<QWidget*> shown;
        for (QWidget* const window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !qobject_cast<QFileDialog*>(window) && !qobject_cast<QMessageBox*>(window) &&
                !qobject_cast<QMenu*>(window))
                shown << window;
        }
        return shown;
    }

    /// Every window that the item brings up, with its problems.
    QStringList problems_after(QAction& item) {
        const QList<QWidget*> before = own_windows();
        item.trigger();
        settle();
        QStringList problems;
        for (QWidget* const window : own_windows()) {
            if (before.contains(window)) continue;
            for (const QString& problem : mnemonic_problems(*window))
                problems << window->windowTitle() + ": " + problem;
        }
        close_all_but(before);
        return problems;
    }

    void close_all_but(const QList<QWidget*>& kept) {
        for (int tries = 0; tries < 4; ++tries) {
            if (QApplication::activeModalWidget()) {
                cancel_dialog();
                continue;
            }
            for (QWidget* const window : own_windows()) {
                if (!kept.contains(window)) window->close();
            }
            settle();
        }
    }
};

/// Each item of a menu that opens a window of the painter's own, and the main window with its menus.
TEST_F(Mnemonics, NoWindowOfThePainterGivesOneLetterToTwoControls) {
    runtime.system.dynamic_memory = false;
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    click("OK");
    const QWidget* surface = nullptr;
    for (const QWidget* const each : main_window().findChildren<QWidget*>()) {
        if (each->accessibleName() == "Design surface") surface = each;
    }
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(mnemonic_problems(main_window(), surface).join('\n').toStdString(), "");

    QStringList problems;
    QList<QAction*> items;
    for (QMenu* const menu : main_window().findChildren<QMenu*>()) {
        Q_EMIT menu->aboutToShow();
        for (QAction* const item : menu->actions()) {
            const bool opens_a_window = item->text().contains("...") || item->text().contains("Data Block") ||
                                        item->text().contains("Dialog") || item->text().contains("Control Order");
            if (item->isVisible() && item->isEnabled() && !item->menu() && opens_a_window) items << item;
        }
    }
    ASSERT_GT(items.size(), 10);
    for (QAction* const item : items) {
        const QString words = item->text().remove('&').section('\t', 0, 0);
        if (words.startsWith("Open") || words.startsWith("Save As") || words.contains("Test Run")) continue;
        for (const QString& problem : problems_after(*item)) problems << words + " > " + problem;
        if (!running()) break;
        click("OK");
    }
    EXPECT_EQ(problems.join('\n').toStdString(), "");

    // The menu editor is offered for a window with a menu bar, as a new one has.
    draw_window();
    choose("Edit", "Edit Menus");
    QWidget* const menus = shown_window("Menus of");
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(mnemonic_problems(*menus).join('\n').toStdString(), "");
    // Its Help keeps F1 beside its letter.
    menus->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(menus));
    person.type(Qt::Key_F1);
    settle();
    QTest::qWait(200);  // a button that its key presses shows itself pressed for a moment first
    settle();
    EXPECT_NE(help_window(), nullptr);
    if (help_window()) help_window()->close();
    menus->close();
    settle();
}

/// A letter that no control of the window takes changes nothing: the field that has the keyboard keeps its value.
TEST_F(Mnemonics, AnAltLetterThatNoControlTakesChangesNoValue) {
    start();
    choose("Screenset", "Data Block");
    QWidget* const editor = shown_window("Data definition");
    ASSERT_NE(editor, nullptr);
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    auto* const type = editor->findChild<QComboBox*>("type");
    auto* const size = editor->findChild<QSpinBox*>("size");
    ASSERT_NE(type, nullptr);
    ASSERT_NE(size, nullptr);
    type->setCurrentIndex(type->findText("Numeric (9)"));
    type->setFocus();
    const QString chosen = type->currentText();
    for (const Qt::Key letter : {Qt::Key_S, Qt::Key_G, Qt::Key_B, Qt::Key_Q}) {
        const QList<QWidget*> had_focus{QApplication::focusWidget()};
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
        settle();
        EXPECT_EQ(type->currentText().toStdString(), chosen.toStdString())
            << QKeySequence(letter).toString().toStdString();
        if (QApplication::focusWidget() != had_focus.front()) type->setFocus();
    }
    editor->close();
    settle();
}

}  // namespace
}  // namespace qv::test
