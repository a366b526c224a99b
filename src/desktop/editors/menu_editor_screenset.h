// The screenset `qvmenudef`: a window's menus and items as a tree, each with its text and name, confirmed as a whole.
#pragma once

#include <QTreeWidget>

#include "desktop/editors/editor_window.h"

namespace qv::desktop {

class MenuEditorScreenset : public Screenset {
public:
    explicit MenuEditorScreenset(ScreensetRun& run);

private:
    QWidget* buttons();
    void refresh();
    void take_rows();
    QTreeWidgetItem* add_item(bool separator, bool below);
    void remove_item();
    void move(int step);
    void indent();
    void outdent();

    ScreensetRun& run_;
    MenuEditorData& data_;
    EditorWindow window_;
    QTreeWidget* tree_ = new QTreeWidget;
};

}  // namespace qv::desktop
