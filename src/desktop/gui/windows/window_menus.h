// The menu items of one window, by their ids. Item 0 is the menu bar.
#pragma once

#include <map>

#include <QAction>
#include <QPointer>

#include "interfaces/lat2_window_records.h"

namespace qv::desktop {

class GuiObject;

class WindowMenus {
public:
    explicit WindowMenus(GuiObject& window) : window_(window) {}

    void adopt(std::uint16_t id, QAction& action) { items_[id] = &action; }
    /// False when there is no such parent. A chosen item posts a menu event.
    bool add(const Lat2MenuItemRecord& item, const QString& label);
    bool rename(std::uint16_t id, const QString& label);
    /// With the items below it.
    bool remove(std::uint16_t id);

private:
    QAction* find(std::uint16_t id) const;
    QWidget* menu_of(std::uint16_t id);

    GuiObject& window_;
    std::map<std::uint16_t, QPointer<QAction>> items_;
};

}  // namespace qv::desktop
