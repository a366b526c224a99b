// What a screen reader says at each stop of a window's Tab order.
#pragma once

#include <QAccessible>
#include <QWidget>

namespace qv::test {

/// The stops of the window that Tab reaches but that a screen reader could not name, by their class.
inline QStringList nameless_stops(QWidget& window) {
    QStringList nameless;
    for (QWidget* const widget : window.findChildren<QWidget*>()) {
        const bool stop = widget->isVisibleTo(&window) && widget->isEnabled() &&
                          (widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->focusProxy();
        if (!stop) continue;
        QAccessibleInterface* const heard = QAccessible::queryAccessibleInterface(widget);
        if (!heard || heard->text(QAccessible::Name).trimmed().isEmpty())
            nameless << QString(widget->metaObject()->className()) + " " + widget->objectName();
    }
    return nameless;
}

}  // namespace qv::test
