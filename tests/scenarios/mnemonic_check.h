// What a person who works with the Alt key finds wrong in a window: two of its controls, or two items of one menu,
// that answer the same letter, and a field whose label gives it no letter at all.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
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

/// One line for each problem, such as "Alt+D: Outdent, Decimal places".
inline QStringList mnemonic_problems(QWidget& window) {
    QMap<QChar, QStringList> owners;
    QStringList problems;
    const auto plain = [](QString text) { return text.remove('&').section('\t', 0, 0); };
    const auto take = [&](const QString& text) {
        if (const QChar letter = mnemonic_of(text); !letter.isNull()) owners[letter] << plain(text);
    };
    const auto shown = [&](const QWidget* widget) { return widget->isVisibleTo(&window); };

    if (auto* const main = qobject_cast<QMainWindow*>(&window); main && main->menuWidget()) {
        for (const QAction* const menu : main->menuBar()->actions()) {
            if (menu->isVisible()) take(menu->text());
        }
    }
    for (const QAbstractButton* const button : window.findChildren<QAbstractButton*>()) {
        if (shown(button) && !qobject_cast<const QTabBar*>(button->parentWidget())) take(button->text());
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
