/*
 * Tests the program qvdialog, which edits the dialog of a window or a control as text, by means of
 * a simulated person. A test first queues the person's steps with type(), person.then() and
 * person.answer(); run() then makes the call in which they happen. A call can end with the editor
 * closed or, after "Back to the painter", with the editor still up, and the next run() goes on
 * with that same text. The tool and object blocks carry requests in and results out, and stored()
 * shows what reached the database.
 */
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "database/client/control_client.h"
#include "database/client/dialog_client.h"
#include "database/client/window_client.h"
#include "database/dialog/line_text.h"
#include "editors.h"
#include "interfaces/painter/sibling_blocks.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct DialogEditing : Editors {
    DialogEditing() {
        // QTY is numeric and TITLE is not, and the tests rest on that difference: ADD 1 QTY can be
        // stored, while ADD 1 TITLE is refused at the word TITLE.
        EXPECT_TRUE(fields.add({FieldType::numeric, 3}, "QTY"));
        EXPECT_TRUE(fields.add({FieldType::alphanumeric, 10}, "TITLE"));
    }

    void run() { runtime.programs.call("qvdialog", {bytes_of(tool), bytes_of(object)}); }
    // Replaces the whole text by inserting over a selection, which is an edit like typing and
    // marks the document as modified. The pointer is copied into the queued step, so the text must
    // live until run(), as a literal does.
    void type(const char* text) {
        person.then([=] {
            auto& editor_text = part<QPlainTextEdit>("text");
            editor_text.selectAll();
            editor_text.insertPlainText(text);
        });
    }
    // Reads the window dialog of ORDERS from the database, whatever object points at and whatever
    // the editor shows. The lines come without their line ends.
    std::vector<std::string> stored() {
        std::vector<std::string> lines;
        for (const DbPdaRecord& line : *dialog.lines({DialogLevel::window, window})) {
            lines.push_back(dialog::text_of_line(line));
        }
        return lines;
    }

    WindowClient windows{library.database()};
    ControlClient controls{library.database()};
    DialogClient dialog{library.database()};
    // Members are initialized in the order of declaration: the clients have to stand above the
    // windows added through them, and object, which copies the handle of ORDERS, below both.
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
    // The first line takes 14 characters and the next five take 17 each, 99 in all, so the cut at
    // 100 falls after the first space of the line with ASSIGN 6. The ten line ends leave that
    // space on a line of its own and the statement with three. The store must therefore bring back
    // the indentation as well as drop the blank lines to return the same text as statements.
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
        int scrolled = 0;
        // The steps hold references to c and scrolled, so the run() at the end of the same pass
        // has to use them up before the two go out of scope.
        person.then([&] {
            auto& text = part<QPlainTextEdit>("text");
            text.setPlainText(QString::fromStdString(c.typed));
            QTextCursor caret(text.document()->findBlockByNumber(c.line));
            caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, c.column);
            text.setTextCursor(caret);
            text.ensureCursorVisible();
            scrolled = text.verticalScrollBar()->value();
            // At the top of the text an editor that loses its scroll position would look the same
            // as one that keeps it, so the caret must lie far enough down to have scrolled.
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
    // The answer is queued behind the step that closes, because the question arises from that
    // close. Cancel leaves the editor up for the next step; Yes stores and closes.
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
    object.request = DialogEditorRequest::end;
    // Nobody pressed Store, yet the refused word is already selected when this step runs. With the
    // request to end, the text has to be stored or dropped, so the refused text keeps the editor
    // up.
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
    // The request is still end from the run before and would otherwise go along with this call
    // too.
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
    object.request = DialogEditorRequest::settle;
    person.then([] { choose("Back to the painter"); });
    run();
    ASSERT_NE(editor(), nullptr);
    // The request is also the reply: it turns to ordinary when the person goes back with the text
    // unsettled, and stays at settle once the text has been dropped. It has to be set again before
    // the second try.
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

/// The editor then shows the text as stored, with the caret where the person left it, and has no change to ask about.
TEST_F(DialogEditing, BeforeASaveTheTextTypedMeanwhileIsStored) {
    type("WINDOW-CLOSED\n    LEAVE\n");
    person.then([] {
        auto& text = part<QPlainTextEdit>("text");
        QTextCursor caret(text.document()->findBlockByNumber(1));
        caret.movePosition(QTextCursor::EndOfBlock);
        text.setTextCursor(caret);
        choose("Back to the painter");
    });
    run();
    ASSERT_NE(editor(), nullptr);
    tool.tool_command = ToolCommand::flush;
    // No step is queued for this call: a flush has to store and return without the person, leaving
    // the editor up.
    run();
    EXPECT_THAT(stored(), ElementsAre("WINDOW-CLOSED", "    LEAVE"));
    const auto& text = part<QPlainTextEdit>("text");
    EXPECT_EQ(text.toPlainText().toStdString(), "WINDOW-CLOSED\n    LEAVE\n");
    EXPECT_FALSE(editor()->isWindowModified());
    EXPECT_EQ(text.textCursor().blockNumber(), 1);
    // The caret was put at the end of "    LEAVE", four spaces and five letters, hence column 9.
    EXPECT_EQ(text.textCursor().positionInBlock(), 9);
    tool.tool_command = ToolCommand::none;
    object.request = DialogEditorRequest::end;
    // No answer is queued either, so the editor must close without a question.
    run();
    EXPECT_EQ(editor(), nullptr);
}

/// The painter tells before it deletes. The text typed for the object that goes stays on the screen, but a store
/// refuses it instead of taking it to where nothing reads it; the dialog of another object is left alone.
TEST_F(DialogEditing, TextTypedForAnObjectThatIsDeletedStaysOnTheScreenAndIsNotTakenAsStored) {
    ASSERT_TRUE(windows.select(window));
    const StoreHandle cancel = *controls.add({ControlKind::push_button}, "CANCEL");
    const struct {
        ToolObjectBlock shown;
        std::function<bool()> remove;
        const char* said;
    } cases[] = {
        {{.record = other, .window_record = other, .name = "OTHER", .kind = ObjectKind::window},
         [&] { return static_cast<bool>(windows.remove(other)); },
         "OTHER was deleted"},
        {{.record = cancel, .window_record = window, .name = "CANCEL", .kind = ObjectKind::push_button},
         [&] { return windows.select(window) && controls.remove(cancel); },
         "CANCEL was deleted"},
    };
    for (const auto& deleted : cases) {
        SCOPED_TRACE(deleted.said);
        const char* const typed = "BUTTON-PICKED\n    LEAVE\n";
        object = deleted.shown;
        type(typed);
        person.then([] { choose("Back to the painter"); });
        run();

        ToolObjectBlock another{
            .record = window, .window_record = window, .name = "ORDERS", .kind = ObjectKind::window};
        // First another object is announced as deleted, which must not touch the text on the
        // screen. This is left out for CANCEL, since the other object here is ORDERS, the very
        // window that CANCEL belongs to.
        if (deleted.shown.kind == ObjectKind::window) {
            tool.tool_command = ToolCommand::object_deleted;
            runtime.programs.call("qvdialog", {bytes_of(tool), bytes_of(another)});
            EXPECT_THAT(message(), Not(HasSubstr("deleted")));
        }
        // The announcement comes while the record still exists, and the removal follows. The
        // command is then reset, so that the next run() is an ordinary call for the person.
        tool.tool_command = ToolCommand::object_deleted;
        run();
        tool.tool_command = ToolCommand::none;
        ASSERT_TRUE(deleted.remove());
        person.then([&] {
            EXPECT_THAT(message(), HasSubstr(deleted.said));
            EXPECT_EQ(part<QPlainTextEdit>("text").toPlainText().toStdString(), typed);
            press("Store");
        });
        person.then([&] {
            ASSERT_NE(editor(), nullptr);
            EXPECT_THAT(message(), HasSubstr(deleted.said));
            editor()->close();
        });
        // Yes asks for a store, which is refused, so the editor has to survive this close with its
        // text. No drops the text and lets the editor go.
        person.answer(QMessageBox::Yes);
        person.then([&] {
            ASSERT_NE(editor(), nullptr);
            EXPECT_EQ(part<QPlainTextEdit>("text").toPlainText().toStdString(), typed);
            editor()->close();
        });
        person.answer(QMessageBox::No);
        run();
        EXPECT_EQ(editor(), nullptr);
    }
}

TEST_F(DialogEditing, BeforeASaveTextThatIsRefusedStaysAsTypedAndSaysWhy) {
    const char* const refused = "BUTTON-PICKED\n    ADD 1 QTY\n    ADD 1 TITLE\n";
    type(refused);
    person.then([] { choose("Back to the painter"); });
    run();
    tool.tool_command = ToolCommand::flush;
    // A refusal must not hold up the call either: with no step queued it returns, and the reason
    // waits in the editor beside the unchanged text.
    run();
    EXPECT_THAT(stored(), IsEmpty());
    EXPECT_EQ(part<QPlainTextEdit>("text").toPlainText().toStdString(), refused);
    EXPECT_TRUE(editor()->isWindowModified());
    EXPECT_THAT(message(), HasSubstr("Line 3"));
}

}  // namespace
}  // namespace qv::test
