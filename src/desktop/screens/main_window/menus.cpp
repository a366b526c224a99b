/*
 * Turns declared entries into Qt menus by recursion, and later walks the same tree to hide or grey
 * what has nothing to offer. Ordinary items are shared actions, so their state is set elsewhere
 * and only read here. The menu of kinds is different: it rebuilds its own actions whenever the
 * painter's list or the current kind changes.
 */
#include "desktop/screens/main_window/menus.h"

#include "desktop/screens/binder/mnemonics.h"
#include "desktop/screens/painter/screen_text.h"
#include "interfaces/painter/data/status_line.h"

namespace qv::desktop {
namespace {

/// Lists the kinds that the current object can be changed to.
class KindMenu : public QMenu {
public:
    KindMenu(PainterScreens& screens, QWidget& parent) : QMenu(&parent), screens_(screens) {}

    void refresh() {
        const PntDataBlock& block = screens_.data;
        const QString choices = text_in(bytes_of(block[pnt::kind_choices]), block[pnt::kind_choices_length]);
        const QString current = text_in(bytes_of(block[pnt::kind_label]), Text<22>::width).trimmed();
        // Stores the new state and compares the old one in a single step, so an unchanged list
        // costs no rebuilding.
        if (std::exchange(shown_, choices + current) == choices + current) return;

        clear();
        Mnemonics mnemonics;
        const QStringList kinds = choices.split('\n', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < kinds.size(); ++i) {
            // The position counts from 1 in the full list, with the current kind included. Of
            // three kinds with the second current, the entries send 1 and 3.
            if (kinds[i] != current) add_kind(kinds[i], mnemonics.mark(kinds[i]), static_cast<std::uint16_t>(i + 1));
        }
    }

private:
    void add_kind(const QString& kind, const QString& label, std::uint16_t position) {
        // A rebuild can delete this action before the posted request runs, so the request carries
        // its own copies of the kind and position.
        addAction(label, this, [&screens = screens_, kind, position] {
            screens.actions.post(Command::change_kind, [&screens, kind, position] {
                screens.data[pnt::kind_label] = to_latin1(kind);
                screens.data[pnt::chosen_kind_position] = position;
            });
        });
    }

    PainterScreens& screens_;
    QString shown_;
};

// Separators do not count, as a menu with nothing else in it would otherwise seem to offer
// something.
bool holds(const QMenu& menu, bool (QAction::*property)() const) {
    return std::ranges::any_of(menu.actions(),
                               [&](const QAction* action) { return !action->isSeparator() && (action->*property)(); });
}

}  // namespace

void add_entries(PainterScreens& screens, QWidget& menu, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& entry : entries) {
        if (entry.item == Item::separator) {
            auto* const line = new QAction(&menu);
            line->setSeparator(true);
            menu.addAction(line);
        } else if (entry.item == Item::change_kind_menu || !entry.entries.empty()) {
            // An empty list gets this far only for change_kind_menu. The recursive call below then
            // adds nothing to it.
            QMenu* const inner = entry.entries.empty() ? new KindMenu(screens, menu) : new QMenu(&menu);
            inner->setTitle(item_text(screens.gui, entry.item).label);
            add_entries(screens, *inner, entry.entries);
            menu.addAction(inner->menuAction());
        } else {
            menu.addAction(&screens.actions[entry.item]);
        }
    }
}

void refresh_submenus(QWidget& menu) {
    for (QAction* const action : menu.actions()) {
        QMenu* const inner = action->menu();
        // A bar's pull-down has no title and is never shown.
        if (!inner || inner->title().isEmpty()) continue;
        auto* const kinds = dynamic_cast<KindMenu*>(inner);
        kinds ? kinds->refresh() : refresh_submenus(*inner);

        // The submenu has been refreshed first, so its actions are up to date. The menu of kinds
        // stays visible even when empty.
        action->setVisible(kinds || holds(*inner, &QAction::isVisible));
        // Only menus inside another menu are greyed; those directly on the bar are just shown or
        // hidden.
        if (qobject_cast<QMenu*>(&menu)) action->setEnabled(holds(*inner, &QAction::isEnabled));
    }
}

}  // namespace qv::desktop
