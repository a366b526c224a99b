// The screenset `qvdialog`: the dialog of one owner as plain text, with the refused line and word marked.
#pragma once

#include <QPlainTextEdit>

#include "desktop/editors/editor_window.h"

namespace qv::desktop {

class DialogEditorScreenset : public Screenset {
public:
    explicit DialogEditorScreenset(ScreensetRun& run);

    void hand_over() override { data_.event = EditorEvent::for_other_program; }

private:
    void refresh();
    void mark_refusal();
    void take_text();
    bool may_close();

    ScreensetRun& run_;
    DialogEditorData& data_;
    EditorWindow window_;
    QPlainTextEdit* text_ = new QPlainTextEdit;
};

}  // namespace qv::desktop
