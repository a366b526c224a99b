/*
 * Builds and queries menus by turning object references into Qt actions and their containers. Each
 * insertion first works out a Place, a container with an optional action to stand before, and
 * add() then creates the item there. Separators take the same path and are converted afterwards. A
 * reference that leads to no container yields ObjectRef::none, and the setters ignore an unknown
 * item.
 */
#include "desktop/classes/qt_menus.h"

#include <QMainWindow>
#include <QMenuBar>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/windows/window_frame.h"

namespace qv::desktop {
namespace {

QString label_of(std::string_view text) {
    return with_mnemonic(from_latin1(trim_right(before_nul(text))));
}

}  // namespace

ObjectRef QtMenus::add_item(ObjectRef menu, std::string_view label) {
    return add(at_end_of(menu), label, false);
}

ObjectRef QtMenus::add_submenu(ObjectRef menu, std::string_view label) {
    return add(at_end_of(menu), label, true);
}

// Adds an ordinary item with an empty label and then converts it. If the item could not be added,
// as_separator() finds no action and passes the reference back unchanged.
ObjectRef QtMenus::add_separator(ObjectRef menu) {
    return as_separator(add_item(menu, ""));
}

ObjectRef QtMenus::add_item_before(ObjectRef item, std::string_view label) {
    return add(in_front_of(item), label, false);
}

ObjectRef QtMenus::add_submenu_before(ObjectRef item, std::string_view label) {
    return add(in_front_of(item), label, true);
}

ObjectRef QtMenus::add_separator_before(ObjectRef item) {
    return as_separator(add_item_before(item, ""));
}

bool QtMenus::is_submenu(ObjectRef item) {
    const auto* const action = objects_.find<QAction>(item);
    return action && action->menu();
}

// A submenu is identified by its menuAction(), the form that container_of() accepts again. An item
// directly in a menu bar has no such action, so the window of the bar is given instead.
ObjectRef QtMenus::menu_of(ObjectRef item) {
    const auto* const action = objects_.find<QAction>(item);
    QWidget* const holder = action ? holder_of(action) : nullptr;
    if (auto* const menu = qobject_cast<QMenu*>(holder)) return objects_.reference_to(menu->menuAction());
    return objects_.reference_to(holder ? holder->window() : nullptr);
}

QtMenus::Place QtMenus::at_end_of(ObjectRef menu) const {
    return {container_of(menu), nullptr};
}

// An unknown item gives a null container, so add() creates nothing rather than appending
// somewhere.
QtMenus::Place QtMenus::in_front_of(ObjectRef item) const {
    auto* const before = objects_.find<QAction>(item);
    return {before ? holder_of(before) : nullptr, before};
}

/// A pull-down without a label is not shown.
ObjectRef QtMenus::add(Place place, std::string_view label, bool submenu) {
    if (!place.container) return ObjectRef::none;
    QAction* const item = submenu ? (new QMenu(label_of(label), place.container))->menuAction()
                                  : new QAction(label_of(label), place.container);
    if (submenu) item->setVisible(!item->text().isEmpty());
    // With a null before, insertAction() appends, which is how at_end_of() gets its effect.
    place.container->insertAction(place.before, item);
    return objects_.reference_to(item);
}

ObjectRef QtMenus::as_separator(ObjectRef item) {
    if (auto* const action = objects_.find<QAction>(item)) action->setSeparator(true);
    return item;
}

// Bit 0 is Shift, bit 1 Control and bit 2 Alt; other bits are ignored. Modifiers 3 with key 0x53
// give Ctrl+Shift+S, since Qt's key codes for capital letters equal their ASCII codes. A key of 0
// leaves the present shortcut alone.
void QtMenus::set_accelerator(ObjectRef item, std::uint8_t modifiers, std::uint8_t key) {
    auto* const action = objects_.find<QAction>(item);
    if (!action || key == 0) return;
    Qt::KeyboardModifiers held;
    if (modifiers & 1U) held |= Qt::ShiftModifier;
    if (modifiers & 2U) held |= Qt::ControlModifier;
    if (modifiers & 4U) held |= Qt::AltModifier;
    action->setShortcut(QKeySequence(held | static_cast<Qt::Key>(key)));
}

// Unlike add_item(), this needs a reference to the QMenu itself, not to a window or a submenu's
// action.
ObjectRef QtMenus::add_command(ObjectRef menu, std::string_view label, std::uint32_t command) {
    auto* const pop_up = objects_.find<QMenu>(menu);
    if (!pop_up) return ObjectRef::none;
    // A control writes its verbs with "&" before the mnemonic.
    QAction* const item = pop_up->addAction(from_latin1(label));
    item->setData(QVariant::fromValue(command));
    return objects_.reference_to(item);
}

void QtMenus::set_status_text(ObjectRef item, std::string_view text) {
    if (auto* const action = objects_.find<QAction>(item)) action->setStatusTip(from_latin1(text));
}

QWidget* QtMenus::holder_of(const QAction* item) const {
    for (QObject* const shown_in : item->associatedObjects()) {
        if (auto* const holder = qobject_cast<QMenu*>(shown_in)) return holder;
        if (auto* const holder = qobject_cast<QMenuBar*>(shown_in)) return holder;
    }
    return nullptr;
}

// QMainWindow::menuBar() creates the bar if there is none, so the first item added to such a
// window also gives it a menu bar. A plain item has no menu and yields null.
QWidget* QtMenus::container_of(ObjectRef menu) const {
    if (const auto* const window = objects_.find<QMainWindow>(menu)) return window->menuBar();
    if (auto* const frame = objects_.find<WindowFrame>(menu)) return &frame->menu();
    const auto* const item = objects_.find<QAction>(menu);
    return item ? item->menu() : nullptr;
}

}  // namespace qv::desktop
