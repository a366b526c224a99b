/*
 * Drives the menu editor as a person would and checks what it stores. Each test first queues its
 * key presses and button clicks with person.then(), and only then calls run(), which opens the
 * editor through the program "qvactbar" on the window ORDERS. Afterwards items() reads the menus
 * back from the database as short strings. A second run() in the same test edits what the first
 * one stored.
 */
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include "database/client/action_bar_client.h"
#include "database/client/window_client.h"
#include "editors.h"
#include "interfaces/actbar_call_block.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The clients must be declared before the handles, because members are initialised in that order
// and the handles come from windows.add().
struct MenuEditing : Editors {
    void run() {
        ActbarCallBlock block{.window = window, .name = "ORDERS", .function = ActbarFunction::edit};
        runtime.programs.call("qvactbar", {bytes_of(block), bytes_of(tool)});
    }
    /// A key pressed in the widget, which must be there.
    static void key_in(QWidget* widget, Qt::Key pressed) {
        // A failed ASSERT leaves only this function, so it keeps the null widget from being used
        // but does not stop the steps queued after it.
        ASSERT_NE(widget, nullptr);
        QKeyEvent key(QEvent::KeyPress, pressed, Qt::NoModifier);
        QApplication::sendEvent(widget, &key);
    }
    /// Types the text into the editor that a new item opens, and Tab leads on to the name.
    void name_new_item(const char* text, const char* name) {
        // The focused field is looked up when the step runs, not when it is queued, because the
        // field does not exist until the editor has opened it.
        const auto type = [](const char* typed, Qt::Key last) {
            auto* const typing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(typing, nullptr);
            // Replaces the whole content, so nothing of the text that a new item starts with
            // remains.
            typing->setText(typed);
            key_in(typing, last);
        };
        // Text and name are separate steps, as Tab moves the focus to another field between them.
        // The steps keep only the pointers, so the strings must live until run() has ended;
        // literals do.
        person.then([=] { type(text, Qt::Key_Tab); });
        person.then([=] { type(name, Qt::Key_Return); });
    }
    void then_press(const char* label) {
        person.then([=] { press(label); });
    }
    std::vector<std::string> items() {
        std::vector<std::string> described;
        for (const MenuItem& item : *menus.items(window)) {
            // One dot for each level, then the text or "-" for a separator, then the name if there
            // is one: "~Open" named OPEN at level 1 becomes ".~Open OPEN".
            described.push_back(std::string(item.level, '.') +
                                (item.flags.has(MenuItemFlag::separator) ? "-" : item.text) +
                                (item.name.empty() ? "" : " " + item.name));
        }
        return described;
    }

    WindowClient windows{library.database()};
    ActionBarClient menus{library.database()};
    StoreHandle window = *windows.add({}, "ORDERS");
    StoreHandle other = *windows.add({}, "OTHER");
};

TEST_F(MenuEditing, MenusAndItemsAreStoredWithTheirTextsAndNames) {
    then_press("Add item");
    name_new_item("~File", "file");
    then_press("Add sub-item");
    name_new_item("~Open", "OPEN");
    then_press("Add item");
    name_new_item("E~xit", "EXIT");
    then_press("Add separator");
    // The separator was added behind "E~xit"; one step up puts it between the two items. The name
    // typed as "file" is expected back in capitals.
    then_press("Move up");
    then_press("OK");
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(items(), ElementsAre("~File FILE", ".~Open OPEN", ".-", ".E~xit EXIT"));
    EXPECT_TRUE(menus.find_name(window, "EXIT"));
    EXPECT_EQ(tool.screenset_changed, 1);

    person.then([] {
        auto& tree = part<QTreeWidget>("menus");
        tree.setCurrentItem(tree.topLevelItem(0)->child(0));
        tree.currentItem()->setText(1, "LOAD");
        // Delete acts on the current item, so the selection has to move from the renamed item to
        // "E~xit" first.
        tree.setCurrentItem(tree.topLevelItem(0)->child(2));
    });
    then_press("Delete");
    then_press("OK");
    run();
    EXPECT_THAT(items(), ElementsAre("~File FILE", ".~Open LOAD", ".-"));
    EXPECT_TRUE(menus.find_name(window, "LOAD"));
    EXPECT_FALSE(menus.find_name(window, "OPEN"));
    EXPECT_FALSE(menus.find_name(window, "EXIT"));
}

TEST_F(MenuEditing, EscapeLeavesTheItemsEditorFirstAndThenTheMenus) {
    const auto escape = [](QWidget* widget) { key_in(widget, Qt::Key_Escape); };
    then_press("Add item");
    // The first Escape may end only the typing; the next step proves that the editor is still open
    // before it sends the second one to the tree.
    person.then([=] { escape(qobject_cast<QLineEdit*>(QApplication::focusWidget())); });
    person.then([=] {
        ASSERT_NE(editor(), nullptr);
        escape(&part<QTreeWidget>("menus"));
    });
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(items(), IsEmpty());
}

/// As in a dialog: Enter ends the typing of a text first, then confirms the menus; on a button it presses that one.
TEST_F(MenuEditing, EnterLeavesTheItemsEditorFirstAndThenConfirmsTheMenus) {
    const auto enter = [](QWidget* widget) { key_in(widget, Qt::Key_Return); };
    then_press("Add item");
    name_new_item("~File", "FILE");
    person.then([=] {
        for (auto* const button : editor()->findChildren<QPushButton*>()) {
            // A button's text can contain the "&" that marks its shortcut key, so it is removed
            // before comparing.
            if (button->text().remove('&') != "Add item") continue;
            button->setFocus();
            enter(button);
        }
    });
    // Ends the typing without changing the text, which is why the second item is stored as "New
    // item".
    person.then([=] { enter(qobject_cast<QLineEdit*>(QApplication::focusWidget())); });
    person.then([=] {
        ASSERT_NE(editor(), nullptr);
        enter(&part<QTreeWidget>("menus"));
    });
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(items(), ElementsAre("~File FILE", "New item"));
}

TEST_F(MenuEditing, AnItemWithoutTextOrWithAUsedNameStoresNothing) {
    then_press("Add item");
    name_new_item("", "");
    then_press("OK");
    person.then([] { EXPECT_THAT(message(), HasSubstr("needs a text")); });
    person.then([] {
        // The refused OK has left the editor open with the empty item still current, so it can be
        // completed here. The next item's "same" then clashes with SAME, since capitals make no
        // difference between names.
        auto& tree = part<QTreeWidget>("menus");
        tree.currentItem()->setText(0, "One");
        tree.currentItem()->setText(1, "SAME");
    });
    then_press("Add item");
    name_new_item("Two", "same");
    then_press("OK");
    person.then([] { EXPECT_THAT(message(), HasSubstr("SAME is given to two items")); });
    then_press("Cancel");
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(items(), IsEmpty());
    EXPECT_EQ(tool.screenset_changed, 0);
}

}  // namespace
}  // namespace qv::test
