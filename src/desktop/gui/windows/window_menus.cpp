/*
 * Carries out a program's requests to add, set, remove and pop up menu items. The function table
 * leads each request to a free function, which passes it to the window's WindowMenus and turns a
 * false result into no_such_object. WindowMenus finds actions by id through guarded pointers, so
 * an action that Qt deletes along with its menu leaves a null entry and not a dangling one.
 */
#include "desktop/gui/windows/window_menus.h"

#include <QMenu>

#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

constexpr std::uint16_t menu_bar_id = 0;

// An action does not own the menu set on it, so the menu is deleted separately. If the action is
// the menu's own menuAction(), it dies with that menu; the guard is then null and the second
// delete does nothing.
void discard(QAction& item) {
    const QPointer<QAction> guard = &item;
    delete item.menu();
    delete guard.data();
}

Lat2Status add_menu_item(Parent window, const Lat2MenuItemRecord& item, Bytes text) {
    const bool added = window.object.menus().add(item, text_in(text, item.text_length));
    return added ? Lat2Status::ok : Lat2Status::no_such_object;
}

// An id that is already known gets only a new text; the record's flags count just when the item
// has to be added.
Lat2Status set_menu_item(Parent window, const Lat2MenuItemRecord& item, Bytes text) {
    if (window.object.menus().rename(item.id, text_in(text, item.text_length))) return Lat2Status::ok;
    return add_menu_item(window, item, text);
}

Lat2Status remove_menu_item(Parent window, const Lat2MenuItemRecord& item) {
    return window.object.menus().remove(item.id) ? Lat2Status::ok : Lat2Status::no_such_object;
}

Lat2Status pop_up_menu(const GuiObject& object, Parent window, const Lat2PopUpRecord& record) {
    auto* const menu = qobject_cast<QMenu*>(&object.widget());
    if (!menu) return Lat2Status::no_such_object;
    menu->popup(window.object.client().mapToGlobal(to_pixels(GuiPoint{record.x, record.y})));
    return Lat2Status::ok;
}

}  // namespace

bool WindowMenus::add(const Lat2MenuItemRecord& item, const QString& label) {
    QWidget* const menu = menu_of(item.parent);
    if (!menu) return false;

    auto* const action = new QAction(with_mnemonic(label.trimmed()), menu);
    action->setSeparator(item.flags.has(GuiMenuFlag::separator));
    action->setCheckable(item.flags.has(GuiMenuFlag::checked));
    action->setChecked(item.flags.has(GuiMenuFlag::checked));
    action->setEnabled(!item.flags.has(GuiMenuFlag::disabled));
    if (item.flags.has(GuiMenuFlag::submenu)) action->setMenu(new QMenu(menu));
    menu->addAction(action);
    adopt(item.id, *action);

    // The record is copied into the handler because the caller's may be gone by the time of a
    // click. With window_ as the context, the connection ends when the window does.
    QObject::connect(action, &QAction::triggered, &window_, [&window = window_, action, item] {
        // What an item shows is the program's to say, not the click's.
        action->setChecked(action->isCheckable());
        window.gui().events.post({window.handle(), window.handle(), {.type = EventType::menu, .position = item.id}});
    });
    window_.menus_changed();
    return true;
}

bool WindowMenus::rename(std::uint16_t id, const QString& label) {
    QAction* const item = find(id);
    if (!item) return false;
    item->setText(with_mnemonic(label.trimmed()));
    window_.menus_changed();
    return true;
}

bool WindowMenus::remove(std::uint16_t id) {
    // The bar itself stays; only its items go. In a window of another ownership, id 0 is looked up
    // like any other.
    if (id == menu_bar_id && window_.ownership() == Ownership::created && window_.menu_root()) {
        for (QAction* const item : window_.menu_root()->actions()) discard(*item);
    } else if (QAction* const item = find(id)) {
        discard(*item);
    } else {
        return false;
    }
    // Deleting a submenu also deletes the actions that it owns, at any depth, so one sweep for
    // null pointers drops the whole branch.
    std::erase_if(items_, [](const auto& entry) { return entry.second.isNull(); });
    window_.menus_changed();
    return true;
}

QAction* WindowMenus::find(std::uint16_t id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second.data();
}

QWidget* WindowMenus::menu_of(std::uint16_t id) {
    if (id == menu_bar_id) return window_.menu_root();
    QAction* const item = find(id);
    // A plain item becomes a submenu as soon as something is added below it: adding with parent 5
    // gives item 5 a menu if it has none.
    if (item && !item->menu()) item->setMenu(new QMenu(qobject_cast<QWidget*>(item->parent())));
    return item ? item->menu() : nullptr;
}

void add_menu_functions(FunctionTable& table) {
    table.add(Lat2Function::add_menu_item, add_menu_item);
    table.add(Lat2Function::set_menu_item, set_menu_item);
    table.add(Lat2Function::remove_menu_item, remove_menu_item);
    table.add(Lat2Function::pop_up_menu, pop_up_menu);
}

}  // namespace qv::desktop
