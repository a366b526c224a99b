// The painter's main window lends its shortcuts to the windows that stay open beside it, such as the editors and the
// control order, so that Ctrl+S or F5 work wherever the person is. A key that such a window uses itself keeps its own
// meaning there.
#pragma once

#include <QPointer>
#include <QWidget>

namespace qv::desktop {

class SharedKeys {
public:
    /// The window whose actions are lent.
    void lend_from(QWidget& window) { owner_ = &window; }
    /// Called as the window is shown, once its own menus and shortcuts are in place.
    void lend_to(QWidget& window) const;

private:
    QPointer<QWidget> owner_;
};

}  // namespace qv::desktop
