#include "desktop/classes/qt_menus.h"

#include <QMainWindow>
#include <QMenuBar>

#include "desktop/gui/core/conversions.h"

namespace qv::desktop {
namespace {

QString label_of(std::string_view text) {
    return with_mnemonic(from_latin1(trim_right(before_nul(text))));
}

}  // namespace

ObjectRef QtMenus::add_item(ObjectRef menu, std::string_view label) {
    QWidget* const container = container_of(menu);
    return objects_.reference_to(container ? container->addAction(label_of(label)) : nullptr);
}

ObjectRef QtMenus::add_submenu(ObjectRef menu, std::string_view label) {
    QWidget* const container = container_of(menu);
    if (!container) return ObjectRef::none;
    QAction* const item = (new QMenu(label_of(label), container))->menuAction();
    item->setVisible(!item->text().isEmpty());
    container->addAction(item);
    return objects_.reference_to(item);
}

ObjectRef QtMenus::add_separator(ObjectRef menu) {
    const ObjectRef item = add_item(menu, "");
    if (auto* const action = objects_.find<QAction>(item)) action->setSeparator(true);
    return item;
}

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

QWidget* QtMenus::container_of(ObjectRef menu) const {
    if (const auto* const window = objects_.find<QMainWindow>(menu)) return window->menuBar();
    const auto* const item = objects_.find<QAction>(menu);
    return item ? item->menu() : nullptr;
}

}  // namespace qv::desktop
