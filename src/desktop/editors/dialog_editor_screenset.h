// The screenset `qvdialog`: the dialog of one owner as plain text, with the refused line and word marked.
#pragma once

#include <optional>

#include <QPlainTextEdit>

#include "desktop/editors/editor_window.h"

namespace qv::desktop {

class DialogEditorScreenset : public Screenset {
public:
    explicit DialogEditorScreenset(ScreensetRun& run);

    void hand_over() override { data_.event = EditorEvent::for_other_program; }

private:
    /// Where the person is in the text, and how far it is scrolled.
    struct Place {
        int line = 0;
        int column = 0;
        int left = 0;
        int top = 0;
    };

    void add_menus();
    void set_up_text();
    QWidget* buttons();
    QWidget* centre();
    /// Asks the program to store the text, once it has taken what was typed.
    void ask_to_store();
    void refresh();
    Place place() const;
    void go_back_to(const Place& kept);
    void mark_refusal();
    void take_text();
    bool may_close();

    ScreensetRun& run_;
    DialogEditorData& data_;
    EditorWindow window_;
    QPlainTextEdit* text_ = new QPlainTextEdit;
    bool storing_ = false;  ///< The person has asked to store, and the program has not yet answered.
};

}  // namespace qv::desktop
