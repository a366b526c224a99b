/*
 * Puts a window's stored menus on its real window, takes them away, or hands them to the menu
 * editor. Building, adding and a completed edit all end in the same rebuild, which removes the bar
 * and adds the items again from the record.
 */
#include "formeditor/menu_bars.h"

#include "interfaces/action_bar_data.h"

namespace qv {
namespace {

NativeFlags<GuiMenuFlag> flags_for(const MenuItem& item, bool has_items) {
    NativeFlags<GuiMenuFlag> flags;
    flags.set(GuiMenuFlag::separator, item.flags.has(MenuItemFlag::separator));
    flags.set(GuiMenuFlag::disabled, item.flags.has(MenuItemFlag::disabled));
    flags.set(GuiMenuFlag::checked, item.flags.has(MenuItemFlag::checked));
    flags.set(GuiMenuFlag::submenu, has_items);
    return flags;
}

}  // namespace

CallOutcome MenuBars::call(ActbarCallBlock& block, Bytes tool_block) {
    const GuiHandle window{block.real_window.value()};
    switch (block.function) {
    case ActbarFunction::build:
    case ActbarFunction::add: show(window, block.window); return CallOutcome::called;
    case ActbarFunction::remove: gui_.menus.remove(window, GuiMenus::bar); return CallOutcome::called;
    case ActbarFunction::edit: {
        const CallOutcome outcome = gui_.caller.programs().call(menu_editor_program, {bytes_of(block), tool_block});
        // The real window shows what the person made of its menus.
        if (outcome == CallOutcome::called && window != GuiHandle::none) show(window, block.window);
        return outcome;
    }
    default: return CallOutcome::no_such_program;
    }
}

void MenuBars::show(GuiHandle window, StoreHandle record) {
    gui_.menus.remove(window, GuiMenus::bar);
    // A record that is absent or cannot be read gives no items, so the window is left without its
    // old bar.
    const auto items = read_action_bar(store_.object_blob(record).value_or({})).value_or(std::vector<MenuItem>{});
    std::vector<std::uint16_t> open_menus{GuiMenus::bar};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        const auto id = static_cast<std::uint16_t>(i + 1);
        const bool has_items = i + 1 < items.size() && items[i + 1].level > item.level;
        // The stack holds the bar and then the latest item of each open level, so cutting it to
        // level + 1 entries leaves the parent at the back. With levels 0, 1, 1, 0, ids 2 and 3 go
        // under id 1, and id 4 goes on the bar. An item that skips a level goes under the item
        // before it.
        open_menus.resize(std::min<std::size_t>(open_menus.size(), item.level + 1U));
        gui_.menus.add(window, open_menus.back(), id,
                       item.shortcut.empty() ? item.text : item.text + '\t' + item.shortcut,
                       flags_for(item, has_items));
        open_menus.push_back(id);
    }
}

}  // namespace qv
