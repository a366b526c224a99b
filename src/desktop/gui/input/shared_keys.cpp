/*
 * Adds the owner's actions to another window, except those whose keys that window uses itself.
 * Each call takes back what an earlier one lent and decides anew, so it can be repeated. The
 * actions still belong to the owner, as addAction only lists them.
 */
#include "desktop/gui/input/shared_keys.h"

#include <set>

#include <QAbstractButton>
#include <QAction>
#include <QShortcut>

namespace qv::desktop {
namespace {

using Keys = std::set<QKeySequence>;

void add_keys(Keys& keys, const QList<QKeySequence>& more) {
    for (const QKeySequence& key : more) {
        // A button without a shortcut gives an empty sequence, which is no key.
        if (!key.isEmpty()) keys.insert(key);
    }
}

/// Of the window itself: its actions, its shortcuts and its buttons' keys, leaving out those that it was lent.
Keys own_keys(const QWidget& window, const QList<QAction*>& lent) {
    Keys keys;
    for (const QAction* const action : window.findChildren<QAction*>()) {
        if (!lent.contains(action)) add_keys(keys, action->shortcuts());
    }
    // The search above finds actions by parentage; this one also finds those that a widget lists
    // but something else owns.
    for (const QWidget* const widget : window.findChildren<QWidget*>()) {
        for (const QAction* const action : widget->actions()) {
            if (!lent.contains(action)) add_keys(keys, action->shortcuts());
        }
    }
    for (const QShortcut* const shortcut : window.findChildren<QShortcut*>()) add_keys(keys, shortcut->keys());
    for (const QAbstractButton* const button : window.findChildren<QAbstractButton*>()) {
        add_keys(keys, {button->shortcut()});
    }
    return keys;
}

}  // namespace

void SharedKeys::lend_to(QWidget& window) const {
    // The pointer becomes null when the owner is deleted. The owner itself is left out because the
    // removal below would strip it of its own actions.
    if (!owner_ || owner_ == &window) return;
    QList<QAction*> lent;
    for (QAction* const action : owner_->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        if (!action->shortcuts().isEmpty()) lent.push_back(action);
    }
    // An action lent earlier whose key the window has since come to use is thus not left behind.
    for (QAction* const action : lent) window.removeAction(action);

    const Keys own = own_keys(window, lent);
    for (QAction* const action : lent) {
        // One key in common holds back the whole action: with Ctrl+S and F5, a window that uses F5
        // gets neither from it.
        const bool taken =
            std::ranges::any_of(action->shortcuts(), [&](const QKeySequence& key) { return own.contains(key); });
        if (!taken) window.addAction(action);
    }
}

}  // namespace qv::desktop
