// Menus, declared as lists of items.
#pragma once

#include <QMenu>

#include "desktop/screens/painter/painter_screens.h"

namespace qv::desktop {

struct MenuEntry {
    MenuEntry(Item one, std::vector<MenuEntry> inner = {}) : item(one), entries(std::move(inner)) {}

    Item item;
    std::vector<MenuEntry> entries;  ///< With some, `item` is the title of a menu.
};

/// Adds the entries to a menu or a menu bar. `Item::change_kind_menu` brings its own.
void add_entries(PainterScreens& screens, QWidget& menu, const std::vector<MenuEntry>& entries);

/// Hides the menus in `menu` that offer nothing, and greys those in which nothing can be chosen.
void refresh_submenus(QWidget& menu);

/// A text in which no character marks a mnemonic.
inline QString literally(QString text) {
    return text.replace('&', "&&");
}

}  // namespace qv::desktop
