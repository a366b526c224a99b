/*
 * Edits one dialog as plain text and carries it between the text widget and the program's data
 * block. The program drives it through procedures: a refresh loads the block's heap into the
 * widget, a refusal marks a line and word, and another procedure writes the typed text back. A
 * store goes the other way, as a posted event that takes the text just before the program gets
 * control. What a refresh may replace hangs on the document's own modified flag, on data_.modified
 * in the block and on storing_.
 */
#include "desktop/editors/dialog_editor_screenset.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include "desktop/editors/editor_text.h"
#include "desktop/gui/core/conversions.h"

namespace qv::desktop {

DialogEditorScreenset::DialogEditorScreenset(ScreensetRun& run)
    : run_(run),
      data_(run.data_as<DialogEditorData>()),
      window_(run, data_.event, editor_text(run.gui, EditorText::dialog)) {
    add_menus();
    set_up_text();
    window_.setCentralWidget(centre());
    window_.resize(640, 520);
    place_beside_painter(window_);
    // closeEvent asks this before it posts the close, so a false answer keeps the window open.
    window_.may_close = [this] { return may_close(); };

    window_.add_procedures([this] { refresh(); }, [this] { mark_refusal(); });
    run_.procedures.add({editor_procedure::take_text}, [this] { take_text(); });
    window_.show();
    text_->setFocus();
}

void DialogEditorScreenset::ask_to_store() {
    // The step runs when the event gets its turn, not at the click, so what is typed until then is
    // stored too. storing_ is set there as well, so that a refresh which comes earlier is not
    // taken for the answer to this store.
    window_.post(EditorEvent::store, [this] {
        take_text();
        storing_ = true;
    });
}

void DialogEditorScreenset::add_menus() {
    Gui& gui = run_.gui;
    window_.add_editor_menu(EditorEvent::to_data_definition, editor_label(gui, EditorText::to_data_definition));
    QMenu* const edit = window_.menuBar()->addMenu(editor_label(gui, EditorText::dialog_menu));
    edit->addAction(editor_label(gui, EditorText::store), QKeySequence::Save, &window_, [this] { ask_to_store(); });
    window_.add_help_menu();
}

void DialogEditorScreenset::set_up_text() {
    text_->setObjectName("text");
    text_->setAccessibleName(editor_text(run_.gui, EditorText::dialog_text));
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The Tab key types a tab into the text instead of moving on to the buttons.
    text_->setTabChangesFocus(false);
    text_->setPlaceholderText(editor_text(run_.gui, EditorText::dialog_placeholder));
    // The document's own state, as the signal can come late with one that no longer holds.
    QObject::connect(text_->document(), &QTextDocument::modificationChanged, &window_,
                     [this] { window_.setWindowModified(text_->document()->isModified()); });
}

QWidget* DialogEditorScreenset::buttons() {
    auto* const buttons = new QDialogButtonBox;
    QPushButton* const store_button =
        buttons->addButton(editor_label(run_.gui, EditorText::store), QDialogButtonBox::AcceptRole);
    store_button->setToolTip(editor_text(run_.gui, EditorText::store_tip));
    QObject::connect(store_button, &QPushButton::clicked, &window_, [this] { ask_to_store(); });
    QPushButton* const close_button =
        buttons->addButton(editor_label(run_.gui, EditorText::close), QDialogButtonBox::RejectRole);
    // Goes through closeEvent like Escape and the menu's item, so text that is not stored is asked
    // about here too.
    QObject::connect(close_button, &QPushButton::clicked, &window_, &QWidget::close);
    return buttons;
}

/// The text above the message and the buttons.
QWidget* DialogEditorScreenset::centre() {
    auto* const centre = new QWidget;
    auto* const layout = new QVBoxLayout(centre);
    layout->addWidget(text_, 1);
    layout->addWidget(window_.message);
    layout->addWidget(buttons());
    return centre;
}

// With data_.modified set, the typed text stays in the widget and only the title, marks and
// message are renewed. Otherwise the heap's text replaces it.
void DialogEditorScreenset::refresh() {
    // "[*]" is where Qt marks the window as changed.
    const QString title = editor_text(run_.gui, EditorText::dialog_of).arg(from_latin1(data_.title.view())) + "[*]";
    // What was just stored comes back as the database keeps it: the person goes on where they were. So they do when
    // the painter stored what they typed, before a save or a test run.
    const bool stored_by_painter = text_->document()->isModified() && window_.windowTitle() == title;
    // Taken before setPlainText, which sends the caret back to the start. Without a pending store,
    // a changed title means another dialog, which opens at its top.
    const std::optional<Place> kept =
        (storing_ || stored_by_painter) && !data_.modified ? std::optional(place()) : std::nullopt;
    window_.setWindowTitle(title);
    storing_ = false;
    if (!data_.modified) {
        // text_length, not the heap, says how much is text. If the handle finds no heap, the
        // spaces stay.
        std::string all(data_.text_length.value(), ' ');
        if (const VirtualHeap* const heap = run_.gui.runtime.heaps.find(data_.text)) {
            heap->read(0, {reinterpret_cast<std::uint8_t*>(all.data()), all.size()});
        }
        text_->setPlainText(from_latin1(all));
        text_->document()->setModified(false);
    }
    window_.setWindowModified(text_->document()->isModified());
    text_->setExtraSelections({});
    window_.show_message(data_.message.view());
    if (kept) {
        // The message below the text may have taken some of its height.
        window_.centralWidget()->layout()->activate();
        go_back_to(*kept);
    }
}

// Line and column are kept rather than one position in the whole text, so that a change of length
// in an earlier line does not shift the caret.
DialogEditorScreenset::Place DialogEditorScreenset::place() const {
    const QTextCursor caret = text_->textCursor();
    return {caret.blockNumber(), caret.positionInBlock(), text_->horizontalScrollBar()->value(),
            text_->verticalScrollBar()->value()};
}

/// A line or column that the stored text no longer has gives way to the last one there is.
void DialogEditorScreenset::go_back_to(const Place& kept) {
    const QTextDocument& document = *text_->document();
    const QTextBlock line = document.findBlockByNumber(std::min(kept.line, document.blockCount() - 1));
    QTextCursor caret(line);
    // A block's length counts its line end: "ab" has length 3, so a kept column 5 becomes 2, just
    // after the "b".
    caret.setPosition(line.position() + std::min(kept.column, line.length() - 1));
    text_->setTextCursor(caret);
    // The scroll bars follow the caret because setTextCursor may scroll by itself.
    // ensureCursorVisible comes last and moves the view only if the caret would be out of sight.
    text_->verticalScrollBar()->setValue(kept.top);
    text_->horizontalScrollBar()->setValue(kept.left);
    text_->ensureCursorVisible();
}

void DialogEditorScreenset::mark_refusal() {
    // A refusal also answers the store. Left set, storing_ would make a later refresh for another
    // dialog keep the old place.
    storing_ = false;
    QList<QTextEdit::ExtraSelection> marks;
    // The block counts lines from 1 and Qt from 0. A refused_line of 0 gives -1, which finds no
    // block, so nothing is marked and the caret stays.
    const QTextBlock line = text_->document()->findBlockByNumber(static_cast<int>(data_.refused_line.value()) - 1);
    if (line.isValid()) {
        QTextEdit::ExtraSelection whole;
        whole.cursor = QTextCursor(line);
        whole.format.setBackground(QColor(255, 228, 228));
        // Qt draws a full-width selection across the whole view only for a cursor that has nothing
        // selected, as this one has.
        whole.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(whole);

        QTextCursor at(line);
        if (data_.refused_length > 0) {
            QTextEdit::ExtraSelection word;
            word.cursor = QTextCursor(line);
            // The first call sets the anchor and the second drags the caret. Columns count from 0:
            // column 4 with length 3 selects the characters 4 to 6.
            word.cursor.setPosition(line.position() + data_.refused_column.value());
            word.cursor.setPosition(line.position() + data_.refused_column.value() + data_.refused_length.value(),
                                    QTextCursor::KeepAnchor);
            word.format.setBackground(QColor(240, 150, 150));
            word.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            word.format.setUnderlineColor(Qt::darkRed);
            marks.append(word);
            // The caret takes over the selection, so typing replaces the refused word. With a
            // length of 0 it goes to the start of the line.
            at = word.cursor;
        }
        text_->setTextCursor(at);
        text_->ensureCursorVisible();
    }
    text_->setExtraSelections(marks);
    text_->setFocus();
    // Once the text has the keyboard, so that it says the refusal.
    window_.show_message(data_.message.view(), EditorWindow::Tone::refusal);
}

void DialogEditorScreenset::take_text() {
    const std::string all = to_latin1(text_->toPlainText());
    // Text that is not empty ends in a line end: "ab" becomes "ab\n", while an empty text stays
    // empty with length 0.
    std::string ended = all.empty() || all.back() == '\n' ? all : all + '\n';
    // The length changes only when the write succeeded, so that it does not describe text the heap
    // did not take.
    if (run_.gui.runtime.heaps.write(data_.text, 0, as_bytes(ended))) {
        data_.text_length = static_cast<std::uint32_t>(ended.size());
    }
    // The document's own flag is left alone, since the text counts as stored only once a refresh
    // loads it back.
    data_.modified = text_->document()->isModified();
}

bool DialogEditorScreenset::may_close() {
    if (!text_->document()->isModified()) return true;
    const auto answer =
        QMessageBox::question(&window_, editor_text(run_.gui, EditorText::dialog),
                              editor_text(run_.gui, EditorText::dialog_not_stored).arg(from_latin1(data_.title.view())),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Yes returns false as well, so that closeEvent posts no close ahead of the store. The wish to
    // close travels in the block with the store event.
    if (answer == QMessageBox::Yes) {
        window_.post(EditorEvent::store, [this] {
            take_text();
            data_.close_after_store = true;
        });
    } else if (answer == QMessageBox::No) {
        // With the flag cleared, a further attempt to close does not ask again.
        text_->document()->setModified(false);
        return true;
    }
    return false;
}

}  // namespace qv::desktop
