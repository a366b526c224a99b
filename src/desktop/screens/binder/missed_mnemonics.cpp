/*
 * An application-wide filter swallows, with a beep, a letter or digit pressed with Alt in the
 * given window.
 */
#include "desktop/screens/binder/missed_mnemonics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace qv::desktop {
namespace {

/// Qt offers a key to the shortcuts before it delivers it, so a press that arrives here took no mnemonic.
class MissedMnemonics : public QObject {
public:
    explicit MissedMnemonics(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        // Shift and the keypad make no difference, but Ctrl with Alt does not count. Alt+F4 or
        // Alt+Down has no letter or digit as its text and goes through.
        const Qt::KeyboardModifiers held = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (held != Qt::AltModifier || key.text().isEmpty() || !key.text().front().isLetterOrNumber()) return false;
        auto* const widget = static_cast<QWidget*>(watched);
        if (widget->window() != &window_ || qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget))
            return false;
        QApplication::beep();
        return true;
    }

private:
    QWidget& window_;
};

}  // namespace

void keep_missed_mnemonics_from_fields(QWidget& window) {
    // The filter sees the events of all windows, hence its check of `window()`. The window owns
    // it, so both end together.
    QApplication::instance()->installEventFilter(new MissedMnemonics(window));
}

}  // namespace qv::desktop
