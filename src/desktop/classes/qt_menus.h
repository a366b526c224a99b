// The class library's menus. Every item, separator and submenu is a `QAction`.
#pragma once

#include "desktop/classes/class_objects.h"

class QAction;

namespace qv::desktop {

class QtMenus : public MenuClasses {
public:
    explicit QtMenus(ClassObjects& objects) : objects_(objects) {}

    ObjectRef add_item(ObjectRef menu, std::string_view label) override;
    ObjectRef add_submenu(ObjectRef menu, std::string_view label) override;
    ObjectRef add_separator(ObjectRef menu) override;
    ObjectRef add_item_before(ObjectRef item, std::string_view label) override;
    ObjectRef add_submenu_before(ObjectRef item, std::string_view label) override;
    ObjectRef add_separator_before(ObjectRef item) override;
    bool is_submenu(ObjectRef item) override;
    ObjectRef menu_of(ObjectRef item) override;
    void set_status_text(ObjectRef item, std::string_view text) override;
    void set_accelerator(ObjectRef item, std::uint8_t modifiers, std::uint8_t key) override;
    /// The command is the item's data.
    ObjectRef add_command(ObjectRef menu, std::string_view label, std::uint32_t command) override;

private:
    /// Where a new item goes: into a menu or menu bar, in front of one of its items or at its end.
    struct Place {
        QWidget* container;
        QAction* before;
    };

    QWidget* container_of(ObjectRef menu) const;
    /// The menu or menu bar that shows the item.
    QWidget* holder_of(const QAction* item) const;
    Place at_end_of(ObjectRef menu) const;
    Place in_front_of(ObjectRef item) const;
    ObjectRef add(Place place, std::string_view label, bool submenu);
    ObjectRef as_separator(ObjectRef item);

    ClassObjects& objects_;
};

}  // namespace qv::desktop
