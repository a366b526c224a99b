/*
 * At each refresh, gives the focus to the visible design surface if the main window is shown, has
 * no focus widget and no modal dialog is open.
 */
#include "desktop/screens/main_window/keyboard_focus.h"

#include <QApplication>

namespace qv::desktop {

void KeyboardFocus::refresh() {
    MainWindow& window = screens_.window;
    if (!window.isVisible() || QApplication::activeModalWidget() || window.focusWidget()) return;
    QWidget* const surface = window.design_surface();
    if (!surface || !surface->isVisible()) return;
    if (surface->focusPolicy() == Qt::NoFocus) surface->setFocusPolicy(Qt::ClickFocus);
    surface->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv::desktop
