/*
 * Gives the editors a common window: its place on the screen, message line, menus, keys and way of
 * closing. What the person does becomes an event that post writes into the editor's data block
 * before control returns to the program, and the program acts on the window through the procedures
 * registered here. An editor joins in by setting may_close and confirm. Closing is a request too:
 * the window stays until the program has had the event.
 */
#include "desktop/editors/editor_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QWindow>

#include "desktop/editors/editor_text.h"
#include "desktop/gui/core/conversions.h"
#include "desktop/gui/core/spoken_refusal.h"
#include "desktop/screens/binder/missed_mnemonics.h"
#include "desktop/screens/screen_room.h"

namespace qv::desktop {

// Centres the window on the free part of the primary screen, shrunk to the room there if it is
// larger. Without a screen it keeps its size and place.
void place_beside_painter(QWidget& window) {
    const QScreen* const screen = QApplication::primaryScreen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    const QSize room = room_for(window);
    const QSize size = window.size().boundedTo(room);
    // A window is moved by its frame, which takes what the room lacks of the free part of the screen.
    QRect frame(QPoint(), size + (free.size() - room));
    // With 1920 by 1040 free and a room of 1904 by 1000, the frame adds 16 by 40, so a window of
    // 640 by 520 is centred as 656 by 560.
    frame.moveCenter(free.center());
    window.resize(size);
    window.move(frame.topLeft());
}

EditorWindow::EditorWindow(ScreensetRun& run, BigEndian<EditorEvent>& event, const QString& title)
    : run_(run), event_(event) {
    setWindowTitle(title);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message->hide();
    keep_missed_mnemonics_from_fields(*this);
}

// Nothing is written until the step gets its turn, and fill then runs after the event is set. The
// step holds this window's pointer, so the window must live until then.
void EditorWindow::post(EditorEvent event, std::function<void()> fill) {
    run_.post([this, event, fill = std::move(fill)](PntEventBlock&) {
        event_ = event;
        if (fill) fill();
        return Reply::to_program;
    });
}

void EditorWindow::show_message(std::string_view text, Tone tone) {
    put_message(from_latin1(text), tone);
}

void EditorWindow::show_refusal(const QString& text) {
    put_message(text, Tone::refusal);
}

void EditorWindow::put_message(const QString& text, Tone tone) {
    message->setStyleSheet(tone == Tone::refusal ? "QLabel { color: #a01010; }" : QString());
    message->setText(text);
    message->setVisible(!text.isEmpty());
    // The field that spoke the last refusal loses its description first, or it would go on saying
    // a message that is no longer shown.
    if (described_) described_->setAccessibleDescription({});
    described_ = nullptr;
    if (tone == Tone::refusal && !text.isEmpty()) announce_refusal();
}

/// A refusal is an alert, and the field that has the keyboard, which is where the person mends it, says it too.
void EditorWindow::announce_refusal() {
    // This is the window's own focus widget, so an editor must move the focus before it shows a
    // refusal, as mark_refusal does.
    described_ = focusWidget();
    speak_refusal(*message, described_, message->text());
}

QMenu* EditorWindow::add_editor_menu(EditorEvent other_editor, const QString& other_label) {
    QMenu* const menu = menuBar()->addMenu(editor_label(run_.gui, EditorText::editor_menu));
    menu->addAction(other_label, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), this,
                    [this, other_editor] { post(other_editor); });
    menu->addAction(editor_label(run_.gui, EditorText::back_to_painter), QKeySequence(Qt::Key_F12), this,
                    [this] { post(EditorEvent::for_painter); });
    menu->addSeparator();
    menu->addAction(editor_label(run_.gui, EditorText::close), QKeySequence::Close, this, [this] { close(); });
    return menu;
}

void EditorWindow::add_help_menu() {
    QMenu* const help = menuBar()->addMenu(editor_label(run_.gui, EditorText::help_menu));
    help->addAction(editor_label(run_.gui, EditorText::help_on_editor), QKeySequence::HelpContents, this,
                    [this] { post(EditorEvent::help); });
}

void EditorWindow::add_procedures(std::function<void()> refresh, std::function<void()> refused) {
    const auto add = [this](std::string_view name, std::function<void()> step) {
        run_.procedures.add({name}, std::move(step), Afterwards::waits);
    };
    add(editor_procedure::refresh, std::move(refresh));
    add(editor_procedure::refused, std::move(refused));
    add(editor_procedure::grab_focus, [this] {
        // A minimized window has to be restored before raising and activating it can bring it to
        // the person.
        showNormal();
        raise();
        activateWindow();
    });
    // The step is empty, so the event already in the block stays as it is.
    add(editor_procedure::repeat_event, [] {});
}

void EditorWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return void(close());
    // Enter on the keypad carries KeypadModifier, which is masked out so that both keys count.
    // Ctrl+Enter and the like go on to the base class.
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && confirm) {
        // Enter on a focused button presses that button: on a Close button it closes rather than
        // confirms.
        if (auto* const button = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) return button->click();
        return confirm();
    }
    QMainWindow::keyPressEvent(event);
}

void EditorWindow::showEvent(QShowEvent* event) {
    // An editor that holds the painter back until it is done, as the menu editor does, is not lent its keys: they would
    // act on the painter behind it, and take keys such as F2 from the editor's own list.
    if (!isModal()) run_.gui.shared_keys.lend_to(*this);
    QMainWindow::showEvent(event);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // Qt would hide the window on an accepted event. It is ignored even when may_close agrees,
    // because the program must first receive the close event.
    event->ignore();
    if (may_close()) post(EditorEvent::close);
}

}  // namespace qv::desktop
