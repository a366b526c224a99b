/*
 * Reads and writes a widget's text by trying the Qt classes one after another, with the window
 * title as the last resort. Reader and writer test the same classes, so a text is read from where
 * it was set; a class added to one belongs in the other too.
 */
#include "desktop/gui/core/widget_text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qv::desktop {

QString widget_text(const QWidget& widget) {
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) return field->text();
    if (const auto* field = qobject_cast<const QPlainTextEdit*>(&widget)) return field->toPlainText();
    if (const auto* box = qobject_cast<const QComboBox*>(&widget)) return box->currentText();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    return widget.windowTitle();
}

void set_widget_text(QWidget& widget, const QString& text) {
    if (auto* field = qobject_cast<QLineEdit*>(&widget)) {
        field->setText(text);
        // `setText` leaves the cursor at the end, which would scroll a long text out of sight at
        // its start.
        return field->setCursorPosition(0);
    }
    if (auto* field = qobject_cast<QPlainTextEdit*>(&widget)) return field->setPlainText(text);
    // A box that is not editable changes only if one of its items has this text.
    if (auto* box = qobject_cast<QComboBox*>(&widget)) return box->setCurrentText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->setText(text);
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->setText(text);
    widget.setWindowTitle(text);
}

bool shows_own_text(const QWidget& widget) {
    // Wider than the classes above: a table view counts here as a scroll area, though
    // `widget_text` would give its window title. The names are matched at run time, so the
    // compiler does not notice a misspelt one.
    const std::array kinds{"QLineEdit", "QAbstractScrollArea", "QComboBox", "QAbstractButton", "QLabel"};
    return std::any_of(kinds.begin(), kinds.end(), [&](const char* kind) { return widget.inherits(kind); });
}

}  // namespace qv::desktop
