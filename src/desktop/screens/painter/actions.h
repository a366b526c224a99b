// The items as Qt actions, which menus, bars and buttons share, and the way from a choice to the painter's command.
#pragma once

#include <QAction>
#include <QShortcut>

#include "desktop/screens/painter/item_table.h"
#include "desktop/screens/runtime/screenset.h"

namespace qv::desktop {

class Actions {
public:
    /// `window` owns them, and their keys work while it is active.
    Actions(ScreensetRun& run, QWidget& window);

    QAction& operator[](Item item) const { return *entries_.at(item).action; }

    /// For an item that needs a screen of its own. With `open`, choosing the item calls that, when its turn comes in
    /// the queue, in place of sending its command.
    void offer(Item item, std::function<Reply()> open = {});

    /// What choosing the item does, for a request whose turn has come.
    Reply choose(Item item);

    /// Sends a command that no item stands for, after `prepare` has written what goes with it.
    void post(Command command, std::function<void()> prepare = {});

    /// While a dialog is open the painter serves only that, so whatever else was chosen is dropped.
    bool dialog_is_open() const;

    /// Brings the actions in line with the situation and the options.
    void refresh();

private:
    struct Entry {
        const ItemRow* row;
        QAction* action;
        std::function<Reply()> open;
    };

    void add(const ItemRow& row, QWidget& window);
    Reply send(const Effect& effect);

    ScreensetRun& run_;
    PntDataBlock& data_;
    Situation situation_;
    std::map<Item, Entry> entries_;
    /// The keys of Undo while it has nothing to take back, so that the painter can say so.
    QShortcut* nothing_to_undo_ = nullptr;
    QShortcut* texts_alone_ = nullptr;
    bool locked_ = false;
};

}  // namespace qv::desktop
