// What a person who works with the Alt key finds wrong in a window: two of its controls, or two items of one menu,
// that answer the same letter, and a field whose label gives it no letter at all.
#pragma once

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

namespace qv::test {

/// The letter after the single "&" of a label, in lower case; none if it has no such letter.
inline QChar mnemonic_of(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

/// A tool is reached through its menu's item. In a dialog, Enter, Escape and F1 press the buttons that confirm, leave
/// and help; an editor's window is no dialog, and there each button has its letter.
inline bool needs_a_letter(const QAbstractButton& button) {
    const auto* const push = qobject_cast<const QPushButton*>(&button);
    if (!push || push->isDefault()) return false;
    const auto* const box = qobject_cast<const QDialogButtonBox*>(button.parentWidget());
    if (!box || qobject_cast<const QMainWindow*>(button.window())) return true;
    const QDialogButtonBox::ButtonRole role = box->buttonRole(const_cast<QAbstractButton*>(&button));
    return role != QDialogButtonBox::AcceptRole && role != QDialogButtonBox::RejectRole &&
           role != QDialogButtonBox::HelpRole;
}

/// One line for each problem, such as "Alt+D: Outdent, Decimal places". What lies in `left_out`, such as the design
/// surface, whose keys go to the painter, is not looked at.
inline QStringList mnemonic_problems(QWidget& window, const QWidget* left_out = nullptr) {
    QMap<QChar, QStringList> owners;
    QStringList problems;
    const auto plain = [](QString text) { return text.remove('&').section('\t', 0, 0); };
    const auto take = [&](const QString& text) {
        if (const QChar letter = mnemonic_of(text); !letter.isNull()) owners[letter] << plain(text);
    };
    const auto shown = [&](const QWidget* widget) {
        return widget->isVisibleTo(&window) && !(left_out && left_out->isAncestorOf(widget));
    };

    if (auto* const main = qobject_cast<QMainWindow*>(&window); main && main->menuWidget()) {
        for (const QAction* const menu : main->menuBar()->actions()) {
            if (menu->isVisible()) take(menu->text());
        }
    }
    QStringList buttons;
    for (const QAbstractButton* const button : window.findChildren<QAbstractButton*>()) {
        if (shown(button) && !qobject_cast<const QTabBar*>(button->parentWidget())) buttons << plain(button->text());
    }
    for (const QAbstractButton* const button : window.findChildren<QAbstractButton*>()) {
        if (!shown(button) || qobject_cast<const QTabBar*>(button->parentWidget()) || button->text().isEmpty())
            continue;
        // Of several buttons of one text, each beside its own field, the field's letter leads to it.
        const bool unique = buttons.count(plain(button->text())) == 1;
        if (mnemonic_of(button->text()).isNull() && unique && needs_a_letter(*button))
            problems << "No letter: " + button->text();
        take(button->text());
    }
    for (const QGroupBox* const group : window.findChildren<QGroupBox*>()) {
        if (shown(group) && group->isCheckable()) take(group->title());
    }
    for (const QTabBar* const tabs : window.findChildren<QTabBar*>()) {
        if (!shown(tabs)) continue;
        for (int i = 0; i < tabs->count(); ++i) take(tabs->tabText(i));
    }
    for (const QLabel* const label : window.findChildren<QLabel*>()) {
        // A label that ends in a colon stands before a field.
        const bool names_a_field = label->buddy() || label->text().trimmed().endsWith(':');
        if (!shown(label) || !names_a_field) continue;
        if (mnemonic_of(label->text()).isNull() || !label->buddy()) problems << "No letter: " + label->text();
        take(label->text());
    }
    for (auto each = owners.cbegin(); each != owners.cend(); ++each) {
        if (each.value().size() > 1)
            problems << QString("Alt+") + QString(each.key().toUpper()) + ": " + each.value().join(", ");
    }

    // Within a menu an item's letter chooses it; two of one letter would only move between them. An item that is hidden
    // counts too, since it is shown once the program that it starts is installed.
    for (QMenu* const menu : window.findChildren<QMenu*>()) {
        Q_EMIT menu->aboutToShow();
        QMap<QChar, QStringList> items;
        for (const QAction* const item : menu->actions()) {
            const QChar letter = mnemonic_of(item->text());
            if (!letter.isNull()) items[letter] << plain(item->text());
        }
        for (auto each = items.cbegin(); each != items.cend(); ++each) {
            if (each.value().size() > 1) {
                problems << plain(menu->title()) + " Alt+" + each.key().toUpper() + ": " + each.value().join(", ");
            }
        }
    }
    return problems;
}

}  // namespace qv::test
