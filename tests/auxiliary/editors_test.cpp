/*
 * Drives three editor programs, qvdatdef, qvdialog and qvactbar, through their windows and checks
 * what they leave in the screenset. A test queues the person's actions with person.then and
 * person.answer, then calls the fixture's run(), which calls the program; the queued steps act on
 * the window while that call is under way. Steps therefore have to be queued before run(), in the
 * order the person would take them. Results are read back through the database clients and from
 * the call blocks, which the programs update in place.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QTreeWidget>
#include <gmock/gmock.h>

#include "database/client/action_bar_client.h"
#include "database/client/dialog_client.h"
#include "database/client/field_client.h"
#include "database/client/header_client.h"
#include "database/client/screenset_client.h"
#include "database/client/validation_client.h"
#include "database/client/window_client.h"
#include "database/dialog/line_text.h"
#include "database/header/screenset_data_block.h"
#include "desktop_support/test_desktop.h"
#include "interfaces/actbar_call_block.h"
#include "interfaces/painter/sibling_blocks.h"
#include "interfaces/painter/tool_block.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Editors : ::testing::Test, TestDesktop {
    // The members below are built before this body runs, so the clients exist while the screenset
    // is still closed. Members of a derived fixture come after it and can add records in their
    // initialisers.
    Editors() { EXPECT_TRUE(screenset.open({}, "3.0.01")); }

    // The first visible main window, or null when none is shown, which the tests take as the sign
    // that the editor has closed. A window that is kept but hidden counts as closed as well.
    static QMainWindow* editor() {
        for (QWidget* const window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && qobject_cast<QMainWindow*>(window)) return static_cast<QMainWindow*>(window);
        }
        return nullptr;
    }
    // Finds a child of the editor by object name and type, at any depth. A missing part throws
    // with its name, so callers use the reference without a check of their own. An editor has to
    // be open.
    template <typename W>
    static W& part(const char* name) {
        W* const found = editor()->findChild<W*>(name);
        if (!found) throw std::runtime_error(std::string("no ") + name);
        return *found;
    }
    // Clicks the first button whose text matches once its shortcut marks are gone, so "&Add"
    // answers to "Add". The handlers have run when press returns. A disabled button ignores the
    // click and gives no failure here, so a test has to check the effect.
    static void press(const char* label) {
        for (auto* const button : editor()->findChildren<QPushButton*>()) {
            if (button->text().remove('&') == label) return button->click();
        }
        ADD_FAILURE() << "no button " << label;
    }
    static void choose(const char* label) {
        for (auto* const action : editor()->findChildren<QAction*>()) {
            if (action->text().remove('&') == label) return action->trigger();
        }
        ADD_FAILURE() << "no menu item " << label;
    }
    // The message is taken to be the first visible label that wraps its words. The result is empty
    // when there is no such label, so a check for a part of the message then fails.
    static std::string message() {
        for (auto* const label : editor()->findChildren<QLabel*>()) {
            if (label->isVisible() && label->wordWrap()) return label->text().toStdString();
        }
        return {};
    }

    ScreensetClient screenset{library.database()};
    StoreClient store{library.store()};
    HeaderClient header{library.database()};
    FieldClient fields{library.database()};
    PntToolBlock tool;
};

struct DataDefinition : Editors {
    /// As the painter does: it catches up after each change and calls again.
    void run() {
        // At least one call is made, and the block that the program updates decides on another, so
        // the steps queued by one test can be spread over several calls.
        do {
            runtime.programs.call("qvdatdef", {bytes_of(tool), bytes_of(request), bytes_of(options)});
        } while (tool.definitions_changed == 1);
    }

    // Fills the entry fields and leaves the storing to a later press. The arguments are captured
    // by value because the step runs after this method has returned. Of the strings only the
    // pointers are copied, so the texts have to live until run() is done, as literals do.
    void type_field(const char* name, FieldType type, int size, int decimals = 0, const char* values = "") {
        person.then([=] {
            part<QLineEdit>("name").setText(name);
            auto& types = part<QComboBox>("type");
            types.setCurrentIndex(types.findData(number_of(type)));
            part<QSpinBox>("size").setValue(size);
            part<QSpinBox>("decimals").setValue(decimals);
            part<QLineEdit>("values").setText(values);
        });
    }
    void select_row(const char* name) {
        person.then([=] {
            auto& tree = part<QTreeWidget>("fields");
            const auto found = tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(found.size(), 1);
            tree.setCurrentItem(found.front());
        });
    }
    void then_press(const char* label) {
        person.then([=] { press(label); });
    }

    /// Each field as "name type size.decimals in-group".
    std::vector<std::string> data_block() {
        std::vector<std::string> described;
        // The order of the fields is part of the result, which is how the tests see moves. A
        // parent of 0 means no group; otherwise the parent is read for its name, as in "CODE 1 2.0
        // in ITEMS".
        for (const MasterField& field : *fields.all()) {
            described.push_back(field.name.str() + " " + std::to_string(number_of(field.record.type)) + " " +
                                std::to_string(field.record.size) + "." + std::to_string(field.record.decimals) +
                                (field.parent != 0 ? " in " + fields.read(field.parent)->name.str() : ""));
        }
        return described;
    }

    DataDefinitionRequest request;
    CopybookOptionFlags options;
};

// The presses build on the selection left by the step before: a field just added is the one that
// Move up, Move down and Outdent act on, and it decides where the next Add goes. PRICE follows
// CODE into ITEMS, and Outdent brings it back to the outer level.
TEST_F(DataDefinition, FieldsAndGroupsAreStoredAsTheyAreTypedAndTheStampMovesOn) {
    const std::uint8_t stamp = header.read()->data_block_stamp;
    type_field("customer", FieldType::alphanumeric, 10);
    then_press("Add");
    type_field("QTY", FieldType::numeric, 3, 0, "1 to 100, 999");
    then_press("Add");
    then_press("Move up");  // QTY before CUSTOMER, and back down again
    then_press("Move down");
    type_field("ITEMS", FieldType::group, 5);
    then_press("Add");
    type_field("CODE", FieldType::alphanumeric, 2, 0, "AB, CD");
    then_press("Add");  // into the group that is selected
    type_field("PRICE", FieldType::signed_numeric, 5, 2, "0 to 99.5");
    then_press("Add");
    then_press("Outdent");
    select_row("CUSTOMER");
    type_field("CUSTOMER", FieldType::alphanumeric, 12);
    then_press("Change");
    person.then([] { editor()->close(); });
    run();

    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(data_block(),
                ElementsAre("CUSTOMER 1 12.0", "QTY 3 3.0", "ITEMS 254 5.0", "CODE 1 2.0 in ITEMS", "PRICE 5 5.2"));
    EXPECT_EQ(tool.screenset_changed, 1);
    // Nine steps changed the data block: five Adds, Move up, Move down, Outdent and Change. The
    // sum is an int and does not wrap as the stored byte does, so the check needs a starting stamp
    // of at most 246.
    EXPECT_EQ(header.read()->data_block_stamp, stamp + 9);

    ValidationClient checks(library.database());
    // A range counts as one value with a first and a last, so PRICE has 1 and QTY, with "1 to 100,
    // 999", has 2. Bounds are stored as whole numbers scaled by the field's decimals: 99.5 with
    // two decimals is 9950.
    const auto values = *checks.read(fields.find("PRICE")->handle, ValidationKind::values);
    ASSERT_EQ(values.head.value_count, 1U);
    EXPECT_EQ(load_padded<BigEndian<std::int64_t>>(values.values[0].last).value(), 9950);
    EXPECT_EQ(checks.read(fields.find("QTY")->handle, ValidationKind::values)->head.value_count, 2U);
}

/// With short names, every column is in sight in the editor's starting size, with its heading and what it shows whole.
TEST_F(DataDefinition, EveryColumnIsInSightWhenTheNamesAreShort) {
    type_field("CUSTOMER", FieldType::alphanumeric, 10);
    then_press("Add");
    type_field("PRICE", FieldType::signed_numeric, 7, 2, "0 to 99.5");
    then_press("Add");
    type_field("ITEMS", FieldType::group, 12);
    then_press("Add");
    type_field("ORDER-CODE", FieldType::alphanumeric, 2, 0, "AB, CD");
    then_press("Add");
    person.then([] {
        const auto& tree = part<QTreeWidget>("fields");
        const QHeaderView& headings = *tree.header();
        ASSERT_EQ(tree.topLevelItemCount(), 3);
        EXPECT_FALSE(tree.horizontalScrollBar()->isVisible());
        for (int column = 0; column < headings.count(); ++column) {
            const QString heading = tree.headerItem()->text(column);
            SCOPED_TRACE(heading.toStdString());
            // Positions count from the left edge of the visible area, so a column scrolled off to
            // the left would be negative and one off to the right would end beyond the viewport's
            // width.
            const int left = headings.sectionViewportPosition(column);
            EXPECT_GE(left, 0);
            EXPECT_LE(left + headings.sectionSize(column), tree.viewport()->width());
            EXPECT_GT(headings.sectionSize(column), headings.fontMetrics().horizontalAdvance(heading));
            for (QTreeWidgetItemIterator item(const_cast<QTreeWidget*>(&tree)); *item; ++item) {
                const QString shown = (*item)->text(column);
                // An item inside a collapsed group has an empty rectangle of width 0, so this also
                // requires ITEMS to be open for ORDER-CODE to pass.
                EXPECT_GT(tree.visualRect(tree.indexFromItem(*item, column)).width(),
                          tree.fontMetrics().horizontalAdvance(shown))
                    << shown.toStdString();
            }
        }
        editor()->close();
    });
    run();
    EXPECT_EQ(editor(), nullptr);
}

TEST_F(DataDefinition, ARefusalIsShownBesideWhatWasTypedAndStoresNothing) {
    // One rule is broken per row, and the last column is a part of the message expected for it. A
    // group's size is its number of repeats, so LIST fails at 0. COUNT shows that one bad value
    // refuses the list, though 1 is good. CENTS has one decimal, and 1.25 times 10 is 12.5, which
    // is not whole.
    const struct {
        const char* name;
        FieldType type;
        int size;
        int decimals;
        const char* values;
        const char* message;
    } cases[] = {
        {"EMPTY", FieldType::alphanumeric, 0, 0, "", "size of at least 1"},
        {"BAD NAME", FieldType::alphanumeric, 4, 0, "", "blank"},
        {"COUNT", FieldType::numeric, 4, 0, "1, two", "two is not a whole number"},
        {"CODE", FieldType::alphanumeric, 2, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "longer than 20"},
        {"LIST", FieldType::group, 0, 0, "", "repeat at least once"},
        {"RANGE", FieldType::numeric, 3, 0, "9 to 1", "greater than the last"},
        {"CENTS", FieldType::numeric, 3, 1, "1.25", "not a whole number"},
    };
    for (const auto& each : cases) {
        type_field(each.name, each.type, each.size, each.decimals, each.values);
        then_press("Add");
        // The reference is to an element of cases, which lives until after run(). The editor stays
        // open throughout, so a row is typed over the refused one before it.
        person.then([&each] {
            EXPECT_THAT(message(), HasSubstr(each.message)) << each.name;
            EXPECT_EQ(part<QLineEdit>("name").text(), each.name);
        });
    }
    person.then([] { editor()->close(); });
    run();
    EXPECT_THAT(data_block(), IsEmpty());
    EXPECT_EQ(tool.screenset_changed, 0);
}

TEST_F(DataDefinition, AChangeThatTheStampCannotRecordIsStoredAndThePersonIsTold) {
    const StoreHandle stored_header = database::read_screenset_data(store)->header;
    // Puts a text in place of the stored header, so that the stamp in it cannot be moved on. The
    // blob has to keep its handle, as the assertion checks; otherwise the screenset would still
    // point to the good header.
    ASSERT_EQ(*store.write_blob(stored_header, as_bytes("?")), stored_header);
    type_field("ONE", FieldType::alphanumeric, 1);
    then_press("Add");
    person.then([this] {
        EXPECT_THAT(message(), HasSubstr("generate the copybook again"));
        editor()->close();
    });
    run();
    EXPECT_THAT(data_block(), ElementsAre("ONE 1 1.0"));
}

TEST_F(DataDefinition, TheStampSkipsZeroWhenItComesRound) {
    DbHeadRecord record = *header.read();
    // The stamp is one byte: 255 plus 1 wraps to 0, which is passed over, and 1 is stored.
    record.data_block_stamp = 255;
    ASSERT_TRUE(header.write(record));
    type_field("ONE", FieldType::alphanumeric, 1);
    then_press("Add");
    person.then([] { editor()->close(); });
    run();
    EXPECT_EQ(header.read()->data_block_stamp, 1);
}

/// A number's size is the count of its digits before the point, and its labels say so: 7 and 2 make S9(7)V9(2).
TEST_F(DataDefinition, ANumbersSizeIsLabelledAsTheDigitsBeforeItsPoint) {
    const auto label_of = [](const char* part_name) {
        for (const QLabel* label : editor()->findChildren<QLabel*>()) {
            if (label->buddy() == &part<QSpinBox>(part_name)) return label->text().remove('&').toStdString();
        }
        return std::string();
    };
    // Filled by the steps through references, so they are declared in the scope that calls run()
    // and are read only after it.
    std::vector<std::string> labels, headings, tips;
    type_field("PRICE", FieldType::signed_numeric, 7, 2);
    person.then([&] {
        labels = {label_of("size"), label_of("decimals")};
        const QTreeWidgetItem& titles = *part<QTreeWidget>("fields").headerItem();
        for (const int column : {2, 3}) {
            headings.push_back(titles.text(column).toStdString());
            tips.push_back(titles.toolTip(column).toStdString());
        }
    });
    then_press("Add");
    // Choosing a text type is enough to change the label of the size. CODE is never added, which
    // is why the stored list at the end has only PRICE.
    type_field("CODE", FieldType::alphanumeric, 4);
    person.then([&] {
        labels.push_back(label_of("size"));
        editor()->close();
    });
    run();

    EXPECT_THAT(labels, ElementsAre("Digits before the point:", "Digits after the point:", "Size:"));
    // The list's columns hold the same two counts for every type, and their headings say which.
    EXPECT_THAT(headings, ElementsAre("Size / before point", "After point"));
    EXPECT_THAT(tips, ElementsAre(AllOf(HasSubstr("characters of a text"), HasSubstr("digits before the point")),
                                  HasSubstr("digits after the point")));
    EXPECT_THAT(data_block(), ElementsAre("PRICE 5 7.2"));
}

TEST_F(DataDefinition, ItsLabelsAndTitlesAreTextsOfTheEditorsMessageSet) {
    // The tilde marks the shortcut letter, which press() meets as Qt's own mark and removes before
    // it compares. %1 is filled in by the editor: a size of 5 gives "5 repeats".
    directory.write("override/messages/editors.msg",
                    "122 Called\n135 Fields of %1\n136 %1 repeats\n140 ~Append\n169 Set of fields\n");
    // Set before run(), with the override folder ahead of the installed one, so that its
    // editors.msg comes first.
    runtime.environment.set("QVGDIR", directory.path() + "/override;" + installation_directory() + "/share/quovant");
    type_field("ITEMS", FieldType::group, 5);
    then_press("Append");
    QString title, heading, type, size;
    person.then([&] {
        const QTreeWidget& tree = part<QTreeWidget>("fields");
        title = editor()->windowTitle();
        heading = tree.headerItem()->text(0);
        type = tree.topLevelItem(0)->text(1);
        size = tree.topLevelItem(0)->text(2);
        editor()->close();
    });
    run();

    EXPECT_THAT(data_block(), ElementsAre("ITEMS 254 5.0"));
    EXPECT_TRUE(title.startsWith("Fields of ")) << title.toStdString();
    EXPECT_EQ(heading, "Called");
    EXPECT_EQ(type, "Set of fields");
    EXPECT_EQ(size, "5 repeats");
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// Fixture for the dialog editor, with one numeric and one text field in the data block: ADD 1 QTY
// is accepted and ADD 1 TITLE refused, which gives the tests a valid and an invalid statement of
// the same form.
struct DialogEditing : Editors {
    DialogEditing() {
        EXPECT_TRUE(fields.add({FieldType::numeric, 3}, "QTY"));
        EXPECT_TRUE(fields.add({FieldType::alphanumeric, 10}, "TITLE"));
    }

    // Choosing "Back to the painter" ends the call but can leave the window open, so a test may
    // call run() again and find the same editor with its text. The object block carries the
    // request in and the answer out.
    void run() { runtime.programs.call("qvdialog", {bytes_of(tool), bytes_of(object)}); }
    void type(const char* text) {
        person.then([=] {
            auto& editor_text = part<QPlainTextEdit>("text");
            editor_text.selectAll();
            editor_text.insertPlainText(text);
        });
    }
    // Reads the dialog of the ORDERS window whatever object names at the time, and from the
    // database, so text that is only in the editor does not show up.
    std::vector<std::string> stored() {
        std::vector<std::string> lines;
        for (const DbPdaRecord& line : *dialog.lines({DialogLevel::window, window})) {
            lines.push_back(dialog::text_of_line(line));
        }
        return lines;
    }

    WindowClient windows{library.database()};
    DialogClient dialog{library.database()};
    // Declaration order matters here: windows has to exist before the two handles are made, and
    // window before object, which takes its handle.
    StoreHandle window = *windows.add({}, "ORDERS");
    StoreHandle other = *windows.add({}, "OTHER");
    ToolObjectBlock object{.record = window, .window_record = window, .name = "ORDERS", .kind = ObjectKind::window};
};

TEST_F(DialogEditing, ARefusedLineIsMarkedAtItsWordAndTheTextStaysAsTyped) {
    const char* const refused = "BUTTON-PICKED\n    ADD 1 QTY\n    ADD 1 TITLE\n";
    type(refused);
    person.then([] { press("Store"); });
    person.then([&] {
        auto& text = part<QPlainTextEdit>("text");
        EXPECT_EQ(text.toPlainText().toStdString(), refused);
        EXPECT_EQ(text.textCursor().blockNumber(), 2);
        EXPECT_EQ(text.textCursor().selectedText(), "TITLE");
        EXPECT_THAT(message(), HasSubstr("Line 3"));
        // Storing takes all the lines or none: the two good ones before the bad one are not stored
        // either.
        EXPECT_THAT(stored(), IsEmpty());
    });
    type("BUTTON-PICKED\n    ADD 1 QTY\n");
    person.then([] { press("Store"); });
    person.then([&] {
        EXPECT_THAT(stored(), ElementsAre("BUTTON-PICKED", "    ADD 1 QTY"));
        editor()->close();
    });
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(tool.screenset_changed, 1);
}

/// Storing is a pause in the typing: the caret stays on its line and column and the text stays scrolled where it was,
/// as far as the text that comes back, without its blank lines, still has them. Another owner's dialog starts at its
/// top.
TEST_F(DialogEditing, AfterAStoreTheCaretAndTheScrollStayWhereTheyWere) {
    std::string statements = "BUTTON-PICKED\n";
    for (int n = 1; n < 60; ++n) statements += "    ASSIGN " + std::to_string(n) + " QTY\n";
    // The cut at 100 falls inside an indentation: the heading takes 14 characters and five
    // statements 17 each, which makes 99, so one space is left before the ten line ends. That
    // gives ten blank lines, one with a space in it, and then a statement indented by three, which
    // is expected to come back indented by four.
    const std::string spaced = statements.substr(0, 100) + std::string(10, '\n') + statements.substr(100);
    const struct {
        std::string how;
        std::string typed;
        int line, column;                ///< From 0, where the person leaves the caret.
        int stored_line, stored_column;  ///< Where it is after the store.
        bool same_scroll;
    } cases[] = {{"stored as typed", statements, 39, 10, 39, 10, true},
                 {"without its blank lines", spaced, 45, 12, 45, 12, true},
                 // The stored text has 60 lines and an empty one after them.
                 {"beyond its last line", spaced, 68, 9, 60, 0, false}};
    // The first store brings its message below the text, which then has less room.
    type("BUTTON-PICKED\n");
    person.then([] { press("Store"); });
    for (const auto& c : cases) {
        // Both steps below refer to this variable, so run() has to come within the same pass,
        // while it still exists.
        int scrolled = 0;
        person.then([&] {
            auto& text = part<QPlainTextEdit>("text");
            text.setPlainText(QString::fromStdString(c.typed));
            QTextCursor caret(text.document()->findBlockByNumber(c.line));
            caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, c.column);
            text.setTextCursor(caret);
            text.ensureCursorVisible();
            scrolled = text.verticalScrollBar()->value();
            // At 0 the later comparison would hold even for an editor that jumps to the top.
            ASSERT_GT(scrolled, 0);
            press("Store");
        });
        person.then([&] {
            SCOPED_TRACE(c.how);
            auto& text = part<QPlainTextEdit>("text");
            EXPECT_EQ(text.toPlainText().toStdString(), statements);
            EXPECT_FALSE(text.document()->isModified());
            EXPECT_EQ(text.textCursor().blockNumber(), c.stored_line);
            EXPECT_EQ(text.textCursor().positionInBlock(), c.stored_column);
            if (c.same_scroll) {
                EXPECT_EQ(text.verticalScrollBar()->value(), scrolled);
            }
            EXPECT_TRUE(text.viewport()->rect().contains(text.cursorRect()));
            choose("Back to the painter");
        });
        run();
    }

    // OTHER has no dialog yet, so an empty text with caret and scroll at 0 shows that nothing of
    // the place in ORDERS is carried over.
    object = {.record = other, .window_record = other, .name = "OTHER", .kind = ObjectKind::window};
    person.then([&] {
        auto& text = part<QPlainTextEdit>("text");
        EXPECT_EQ(text.toPlainText().toStdString(), "");
        EXPECT_EQ(text.textCursor().position(), 0);
        EXPECT_EQ(text.verticalScrollBar()->value(), 0);
        editor()->close();
    });
    run();
    EXPECT_EQ(editor(), nullptr);
}

TEST_F(DialogEditing, ClosingWithTextThatIsNotStoredAsksFirst) {
    type("WINDOW-CLOSED\n    LEAVE\n");
    person.then([] { editor()->close(); });
    // An answer is queued right after the close that raises the question. Cancel keeps the editor,
    // which the next step checks before it closes again; Yes stores the text and closes.
    person.answer(QMessageBox::Cancel);
    person.then([] {
        ASSERT_NE(editor(), nullptr);
        editor()->close();
    });
    person.answer(QMessageBox::Yes);
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(stored(), ElementsAre("WINDOW-CLOSED", "    LEAVE"));

    type("WINDOW-CLOSED\n");
    person.then([] { editor()->close(); });
    person.answer(QMessageBox::No);
    run();
    EXPECT_THAT(stored(), ElementsAre("WINDOW-CLOSED", "    LEAVE"));
}

TEST_F(DialogEditing, TextRefusedWhenThePainterEndsStaysUntilThePersonMendsOrDropsIt) {
    type("BUTTON-PICKED\n    ADD 1 TITLE\n");
    person.then([] { choose("Back to the painter"); });
    run();
    // The refused text is still in the open editor when the first call returns. With this request
    // the next call brings the person back to it, with the word at fault selected, instead of
    // closing.
    object.request = DialogEditorRequest::end;
    person.then([&] {
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(part<QPlainTextEdit>("text").textCursor().selectedText(), "TITLE");
    });
    type("BUTTON-PICKED\n    ADD 1 QTY\n");
    person.then([] { press("Store"); });
    person.then([] { editor()->close(); });
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(stored(), ElementsAre("BUTTON-PICKED", "    ADD 1 QTY"));

    type("BUTTON-PICKED\n    ADD 1 TITLE\n");
    person.then([] { choose("Back to the painter"); });
    object.request = DialogEditorRequest::ordinary;
    run();
    object.request = DialogEditorRequest::end;
    person.then([] { editor()->close(); });
    person.answer(QMessageBox::No);
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(stored(), ElementsAre("BUTTON-PICKED", "    ADD 1 QTY"));
}

TEST_F(DialogEditing, BeforeThePainterAsksAboutSavingRefusedTextIsMendedKeptOrDropped) {
    type("BUTTON-PICKED\n    ADD 1 TITLE\n");
    person.then([] { choose("Back to the painter"); });
    run();
    // The request field answers the caller as well: it comes back as ordinary when the person
    // leaves the refused text in the editor, and stays settle once the text has been dropped. It
    // has to be set again before the second call.
    object.request = DialogEditorRequest::settle;
    person.then([] { choose("Back to the painter"); });
    run();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(object.request, DialogEditorRequest::ordinary);
    EXPECT_EQ(tool.handing_over, 0);

    object.request = DialogEditorRequest::settle;
    person.then([] { editor()->close(); });
    person.answer(QMessageBox::No);
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(object.request, DialogEditorRequest::settle);
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(DialogEditing, BeforeASaveTheTextTypedMeanwhileIsStored) {
    type("WINDOW-CLOSED\n    LEAVE\n");
    person.then([] { choose("Back to the painter"); });
    run();
    ASSERT_NE(editor(), nullptr);
    // No step is queued for this call: flush stores the text of the open editor and returns
    // without waiting for the person.
    tool.tool_command = ToolCommand::flush;
    run();
    EXPECT_THAT(stored(), ElementsAre("WINDOW-CLOSED", "    LEAVE"));
    tool.tool_command = ToolCommand::none;
    object.request = DialogEditorRequest::end;
    run();
    EXPECT_EQ(editor(), nullptr);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

struct MenuEditing : Editors {
    void run() {
        ActbarCallBlock block{.window = window, .name = "ORDERS", .function = ActbarFunction::edit};
        runtime.programs.call("qvactbar", {bytes_of(block), bytes_of(tool)});
    }
    /// Types the text into the editor that a new item opens, and Tab leads on to the name.
    void name_new_item(const char* text, const char* name) {
        const auto type = [](const char* typed, Qt::Key last) {
            // The focus is looked up in each step, because after Tab the line edit of the name is
            // to have it, no longer that of the text.
            auto* const typing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(typing, nullptr);
            typing->setText(typed);
            QKeyEvent key(QEvent::KeyPress, last, Qt::NoModifier);
            QApplication::sendEvent(typing, &key);
        };
        person.then([=] { type(text, Qt::Key_Tab); });
        person.then([=] { type(name, Qt::Key_Return); });
    }
    void then_press(const char* label) {
        person.then([=] { press(label); });
    }
    std::vector<std::string> items() {
        std::vector<std::string> described;
        // Dots show the level and a minus stands for a separator: ".~Open OPEN" is an item one
        // level down, with its text and then its name.
        for (const MenuItem& item : *menus.items(window)) {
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

// Add item puts the new one beside the selected item and Add sub-item below it, so EXIT becomes a
// neighbour of OPEN inside File. The separator comes after EXIT, and Move up brings it between the
// two. Names are stored in capitals, as "file" shows.
TEST_F(MenuEditing, MenusAndItemsAreStoredWithTheirTextsAndNames) {
    then_press("Add item");
    name_new_item("~File", "file");
    then_press("Add sub-item");
    name_new_item("~Open", "OPEN");
    then_press("Add item");
    name_new_item("E~xit", "EXIT");
    then_press("Add separator");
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
        tree.setCurrentItem(tree.topLevelItem(0)->child(2));
    });
    then_press("Delete");
    then_press("OK");
    run();
    EXPECT_THAT(items(), ElementsAre("~File FILE", ".~Open LOAD", ".-"));
    EXPECT_TRUE(menus.find_name(window, "LOAD"));
    // Renaming and deleting must also take the former names out of the lookup, not just change the
    // list of items.
    EXPECT_FALSE(menus.find_name(window, "OPEN"));
    EXPECT_FALSE(menus.find_name(window, "EXIT"));
}

TEST_F(MenuEditing, EscapeLeavesTheItemsEditorFirstAndThenTheMenus) {
    const auto escape = [](QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(widget, &key);
    };
    then_press("Add item");
    // The first Escape goes to the line edit and closes only that. The second goes to the tree and
    // closes the window without storing, so the item just added is lost.
    person.then([=] { escape(qobject_cast<QLineEdit*>(QApplication::focusWidget())); });
    person.then([=] {
        ASSERT_NE(editor(), nullptr);
        escape(&part<QTreeWidget>("menus"));
    });
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(items(), IsEmpty());
}

TEST_F(MenuEditing, AnItemWithoutTextOrWithAUsedNameStoresNothing) {
    then_press("Add item");
    name_new_item("", "");
    // The empty item is refused at OK, not while it is typed, and stays the current one, so a
    // later step can mend it in place.
    then_press("OK");
    person.then([] { EXPECT_THAT(message(), HasSubstr("needs a text")); });
    person.then([] {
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
    // The first item is complete by now, but the clash of "same" with SAME held back both, and
    // Cancel drops them.
    EXPECT_THAT(items(), IsEmpty());
    EXPECT_EQ(tool.screenset_changed, 0);
}

}  // namespace
}  // namespace qv::test
