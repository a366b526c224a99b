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
    void set_status_text(ObjectRef item, std::string_view text) override;
    /// The command is the item's data.
    ObjectRef add_command(ObjectRef menu, std::string_view label, std::uint32_t command) override;

private:
    QWidget* container_of(ObjectRef menu) const;

    ClassObjects& objects_;
};

}  // namespace qv::desktop
