// The main window of a definition editor. It stays open beside the painter's; closing it is a request to its program,
// which may first want to keep what the person wrote.
#pragma once

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>

#include "desktop/screens/runtime/screenset.h"
#include "interfaces/editor_data.h"

namespace qv::desktop {

/// Over the middle of the screen, where it is seen whole.
void place_beside_painter(QWidget& window);

class EditorWindow : public QMainWindow {
public:
    EditorWindow(ScreensetRun& run, BigEndian<EditorEvent>& event, const QString& title);

    /// Posts the event; `fill` writes the rest of the data block when the event's turn comes.
    void post(EditorEvent event, std::function<void()> fill = {});
    /// Whether a message reports what was done or what was refused.
    enum class Tone { note, refusal };
    /// Shows the program's message below the editor, or clears it with an empty text.
    void show_message(std::string_view text, Tone tone = Tone::note);
    /// A refusal that quotes what was typed, which may hold characters beyond Latin-1.
    void show_refusal(const QString& text);
    /// The menu with the other editor, the way back to the painter, help and close.
    QMenu* add_editor_menu(EditorEvent other_editor, const QString& other_label);
    void add_help_menu();
    void add_procedures(std::function<void()> refresh, std::function<void()> refused);

    QLabel* message = new QLabel;
    /// Of an editor that is confirmed as a whole, as a dialog is: what Enter does when nothing inside took it and no
    /// button has the focus.
    std::function<void()> confirm;
    /// Asked before a close is posted; false keeps the window open.
    std::function<bool()> may_close = [] { return true; };

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// Escape that nothing inside took, such as an item's editor, leaves as closing does. Enter presses the button that
    /// has the focus, or else confirms.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void put_message(const QString& text, Tone tone);
    void announce_refusal();

    ScreensetRun& run_;
    QPointer<QWidget> described_;  ///< The field that says the refusal.
    BigEndian<EditorEvent>& event_;
};

}  // namespace qv::desktop
