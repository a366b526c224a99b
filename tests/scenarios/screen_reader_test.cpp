/*
 * Drives the painter through the Painting fixture and asks Qt's accessibility interfaces what a
 * screen reader would be told about the widgets on show. The tests put something on the screen
 * first, by opening a written screenset, drawing with the mouse, importing a text form or choosing
 * a menu item. They then look up the widget, query its interface and compare role, name, state,
 * children or rectangle with what is expected. Two helpers flatten a client's children and the
 * visible windows into strings of role and name, so that a failed check can print all that was
 * heard.
 */
#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "dialog_driver.h"
#include "painting.h"
#include "support/batch_run.h"

namespace qv::test {
namespace {

class ScreenReader : public Painting {
public:
    /// The tool of `bar` whose tool tip begins with `name`.
    QToolButton* tool(const QString& bar, const QString& name) {
        for (QToolBar* const each : main_window().findChildren<QToolBar*>()) {
            // The tool bars are told apart by window title, so a name is sought in the one bar
            // that the caller means.
            if (each->windowTitle() != bar) continue;
            for (QToolButton* const button : each->findChildren<QToolButton*>()) {
                // The match is on a prefix, so a tool tip may go on after the name. The first
                // button that fits is returned, so a name that begins two tool tips gives
                // whichever Qt lists first.
                if (button->toolTip().startsWith(name)) return button;
            }
        }
        // Callers must check for null before they query the button.
        return nullptr;
    }
};

TEST_F(ScreenReader, HearsCommandToolsAsButtonsAndPaletteToolsAsButtonsThatStayPressed) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    const struct {
        QString bar, name;
        bool stays_pressed;
    } cases[] = {{"Tool bar", "Save", false}, {"Tool bar", "Undo", false}, {"Palette", "Push button", true}};
    for (const auto& [bar, name, stays_pressed] : cases) {
        SCOPED_TRACE(name.toStdString());
        QToolButton* const button = tool(bar, name);
        ASSERT_NE(button, nullptr);
        QAccessibleInterface* const heard = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->role(), QAccessible::Button);
        EXPECT_EQ(heard->text(QAccessible::Name), name);
        // A tool that stays pressed is heard as checkable: false for Save and Undo, true for Push
        // button, while the role is Button for all three.
        EXPECT_EQ(bool(heard->state().checkable), stays_pressed);
    }
}

TEST_F(ScreenReader, HearsAPaintedRadioButtonAsARadioButtonAndACheckBoxAsACheckBox) {
    start();
    draw_window({20, 20, 420, 300});
    draw("Radio button", "WINDOW1", {40, 40});
    // Drawing may or may not bring up a dialog; if it does, it is confirmed as it stands, so the
    // control keeps the name that the painter proposed and that the table below looks up.
    if (dialog_is_up()) DialogDriver(*this).ok();
    draw("Check box", "WINDOW1", {40, 120});
    if (dialog_is_up()) DialogDriver(*this).ok();
    const struct {
        const char* name;
        QAccessible::Role role;
    } cases[] = {{"OPTION1", QAccessible::RadioButton}, {"CHECK1", QAccessible::CheckBox}};
    for (const auto& [name, role] : cases) {
        SCOPED_TRACE(name);
        QAccessibleInterface* const heard = QAccessible::queryAccessibleInterface(&widget(handle_of(name)));
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->role(), role);
        // The wording of the label is left open here; it must merely not be empty.
        EXPECT_FALSE(heard->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(heard->state().checkable);
    }
}

/// What a screen reader finds among the objects of a client, in the order in which it finds them: role and text.
QStringList read_children(QWidget& client) {
    QStringList read;
    QAccessibleInterface* const holder = QAccessible::queryAccessibleInterface(&client);
    // Without an interface the list is empty, which the caller's comparisons then report.
    if (!holder) return read;
    for (int i = 0; i < holder->childCount(); ++i) {
        QAccessibleInterface* const child = holder->child(i);
        if (!child) continue;
        // Parent and child must agree both ways: the child's index leads back to the place it was
        // taken from, and its parent is the holder. A mismatch is recorded and the reading goes
        // on.
        EXPECT_EQ(holder->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), holder);
        // Any other role is written as its number, so an unexpected object still lengthens the
        // list and shows in the failure message.
        const QString role = child->role() == QAccessible::StaticText     ? "text"
                             : child->role() == QAccessible::EditableText ? "field"
                                                                          : QString::number(child->role());
        read << role + " " + child->text(QAccessible::Name);
    }
    return read;
}

TEST_F(ScreenReader, HearsEachTextOfAWindowOnItsOwnWhereItStands) {
    start();
    for (const auto& [item, name] : {std::pair{"Window", "WINDOW1"}, {"Dialog box", "DIALOG1"}}) {
        SCOPED_TRACE(item);
        draw_window({20, 20, 420, 300}, item);
        const auto add_text = [&](QPoint place, const std::string& text) {
            draw("Text", name, place);
            // Either way a dialog is up before the driver below is made: the one that drawing
            // opened, or the properties asked for from the menu.
            if (!dialog_is_up()) choose("Edit", "Properties");
            DialogDriver dialog(*this);
            dialog.set("Text", text);
            dialog.ok();
        };
        add_text({40, 40}, "Customer:");
        add_text({40, 120}, "Quantity:");
        draw("Entry field", name, {160, 40});
        if (dialog_is_up()) DialogDriver(*this).ok();
        click(name, {300, 250});

        QWidget& client = widget(handle_of(name));
        const QStringList read = read_children(client);
        // The filter keeps the order of the children, so this also checks that Customer: is read
        // before Quantity:.
        EXPECT_EQ(read.filter("text ").join('|').toStdString(), "text Customer:|text Quantity:");
        // The entry field has no text of its own set here; it is heard by the text beside it, as
        // both were put at y 40, and not by Quantity: at y 120.
        EXPECT_EQ(read.filter("field ").join('|').toStdString(), "field Customer:");
        // Nothing else that the reader would stop at: no sheet of drawn texts or of selection handles.
        EXPECT_EQ(read.size(), 3) << read.join('|').toStdString();

        // Each text is found where it is drawn: its own line, from the place at which it was put.
        QAccessibleInterface* const holder = QAccessible::queryAccessibleInterface(&client);
        const QFontMetrics metrics(widget(handle_of(name)).font());
        std::vector<QRect> places;
        for (int i = 0; i < holder->childCount(); ++i) {
            if (holder->child(i)->role() == QAccessible::StaticText) places.push_back(holder->child(i)->rect());
        }
        EXPECT_EQ(places.size(), 2u);
        // The checks below index both places, so with another count this kind of window is left
        // and the next one is tried.
        if (places.size() != 2) continue;
        for (const QRect& place : places) {
            // An accessible rectangle is in screen coordinates, so its corner is mapped back
            // before it is compared with the client's own.
            EXPECT_TRUE(client.rect().contains(QRect(client.mapFromGlobal(place.topLeft()), place.size())))
                << testing::PrintToString(place);
            EXPECT_GE(place.height(), metrics.ascent());
            EXPECT_LE(place.height(), 3 * metrics.height());
        }
        // The texts were put at 40,40, so the left edge may lie from 32 to 48 and the top from 24
        // to 56.
        EXPECT_NEAR(client.mapFromGlobal(places[0].topLeft()).x(), 40, 8);
        EXPECT_NEAR(client.mapFromGlobal(places[0].topLeft()).y(), 40, 16);
        EXPECT_GT(places[1].top(), places[0].bottom());
        EXPECT_EQ(places[1].left(), places[0].left());
        // The window was drawn 420 wide, so a rectangle that spans the whole row would fail here.
        EXPECT_LT(places[0].width(), 200);
        // The way back, from a point to an object: childAt takes screen coordinates, as rect()
        // gives them, and the centre of the second text must lead to that text.
        QAccessibleInterface* const found = holder->childAt(places[1].center().x(), places[1].center().y());
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(QAccessible::Name).toStdString(), "Quantity:");
    }
}

/// How a screen reader names each window that is shown: its role and its name.
QStringList windows_heard() {
    QStringList heard;
    for (QWidget* const window : QApplication::topLevelWidgets()) {
        // Qt also lists top-level widgets that are hidden, and those are not heard.
        if (!window->isVisible()) continue;
        QAccessibleInterface* const read = QAccessible::queryAccessibleInterface(window);
        if (!read) continue;
        const QString role = read->role() == QAccessible::Window   ? "window"
                             : read->role() == QAccessible::Dialog ? "dialog"
                                                                   : QString::number(read->role());
        heard << role + " " + read->text(QAccessible::Name);
    }
    // Qt promises no order for its top-level widgets; sorting makes the printed list steady.
    heard.sort();
    return heard;
}

/// A group box that a text form brings in is a titled group to the ear on the design surface, as it is to the eye.
TEST_F(ScreenReader, HearsAGroupBoxOfTheTextFormAsAGroupByItsTitle) {
    directory.write("boxed.txt",
                    "quovant-screenset 1\n"
                    "screenset id=BOXED first-window=MAIN\n"
                    "window MAIN class=window title=Boxed x=400 y=400 width=1600 height=800 style=63 "
                    "blobs=1\n"
                    "control kind=user-control name=OPTIONS x=64 y=64 width=1200 height=500 style=0 "
                    "blobs=1 label=~Options\n");
    // The text form has to be turned into the screenset before start() opens it by name, so a
    // failed batch run ends the test here.
    ASSERT_EQ(BatchRun(directory.path(), {"-I", "boxed.txt", "boxed"}).wait(), 0);
    start({"boxed"});
    QAccessibleInterface* const heard = QAccessible::queryAccessibleInterface(&widget(handle_of("OPTIONS")));
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->role(), QAccessible::Grouping);
    // The label is written as ~Options, and the tilde is not part of what is heard.
    EXPECT_EQ(heard->text(QAccessible::Name).toStdString(), "Options");
    EXPECT_FALSE(bounds_of("OPTIONS").isEmpty());
}

/// The help's page is one text, read line by line as the page shows it, each list item after its marker; the pieces
/// that it is drawn in, and the window that holds them, are not read on their own.
TEST_F(ScreenReader, ReadsAHelpPageAsOneTextLineByLine) {
    start();
    // Finds the page through the focus of the help window, anew at each call, and gives null when
    // there is no help window or nothing in it has the focus.
    const auto page = [&]() -> QAccessibleInterface* {
        QWidget* const help = help_window();
        QWidget* const pane = help ? help->focusWidget() : nullptr;
        return pane ? QAccessible::queryAccessibleInterface(pane) : nullptr;
    };
    const auto lines_of = [](QAccessibleInterface& heard) {
        QAccessibleTextInterface* const text = heard.textInterface();
        // A page without a text interface yields this one line, so the checks on the lines fail
        // with it in their message instead of following a null pointer.
        return text ? text->text(0, text->characterCount()).split('\n') : QStringList{"no text"};
    };

    choose("Help", "Keys");
    QAccessibleInterface* heard = page();
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->text(QAccessible::Name).toStdString(), "Keyboard and mouse");
    EXPECT_EQ(heard->childCount(), 0);
    const QStringList keys = lines_of(*heard);
    // value(0) gives an empty string for an empty list, where an index would be out of range.
    EXPECT_EQ(keys.value(0).toStdString(), "Keyboard and mouse");
    EXPECT_TRUE(keys.contains("Mouse")) << keys.join('|').toStdString();
    EXPECT_TRUE(keys.contains("o Click an object to select it. Double-click it for its properties."))
        << keys.join('|').toStdString();
    EXPECT_TRUE(keys.contains("o Ctrl+Q, F3: exit")) << keys.join('|').toStdString();
    EXPECT_TRUE(keys.contains("o F1: help")) << keys.join('|').toStdString();

    choose("Help", "Contents");
    // Asked for again, since the pointer was obtained for the page shown before.
    heard = page();
    ASSERT_NE(heard, nullptr);
    // Joined again so that the breaks between paragraphs can be checked: an empty line shows as
    // two newlines in a row.
    const QString contents = lines_of(*heard).join('\n');
    // The word in bold is a piece of its own on the page, but not to the ear; paragraphs stand apart.
    EXPECT_TRUE(contents.startsWith("Quovant help\n\nQuovant's painter makes screensets: the windows of a COBOL"))
        << contents.toStdString();
    EXPECT_TRUE(contents.contains("\n\nChoose a page from the list on the left. First steps takes you"))
        << contents.toStdString();
    help_window()->close();
    settle();
}

TEST_F(ScreenReader, HearsTheHelpAndTheTraceOfATestRunAsWindowsByTheirTitles) {
    runtime.system.dynamic_memory = false;
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    choose("Help", "Subjects");
    ASSERT_NE(help_window(), nullptr);
    EXPECT_TRUE(windows_heard().contains("window Quovant Help")) << windows_heard().join('|').toStdString();
    help_window()->close();
    settle();

    choose("Screenset", "Test Run with Trace");
    QMainWindow* played = nullptr;
    for (QWidget* const window : QApplication::topLevelWidgets()) {
        auto* const shown = qobject_cast<QMainWindow*>(window);
        // The played window is recognised by the object name of its central widget, which is the
        // window's name in the screenset, as it has no title to go by.
        if (shown && shown->isVisible() && shown->centralWidget() && shown->centralWidget()->objectName() == "ORDERS") {
            played = shown;
        }
    }
    ASSERT_NE(played, nullptr);
    const QStringList heard = windows_heard();
    EXPECT_TRUE(heard.contains("window Dialog of a")) << heard.join('|').toStdString();
    // The played window, whose screenset gives it no title, and the painter are windows too.
    for (const QString& each : heard) {
        // windows_heard() writes any role but window and dialog as a number, so such a window
        // fails here.
        EXPECT_TRUE(each.startsWith("window ") || each.startsWith("dialog ")) << each.toStdString();
    }
    played->close();
    settle();
}

}  // namespace
}  // namespace qv::test
