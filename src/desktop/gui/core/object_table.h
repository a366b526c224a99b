// The live GUI objects by their handles. An object enters and leaves the table by itself.
#pragma once

#include <map>
#include <unordered_map>

#include "interfaces/gui_handle.h"

class QWidget;

namespace qv::desktop {

class GuiObject;

class ObjectTable {
public:
    ObjectTable() = default;
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;
    ~ObjectTable();

    GuiHandle add(GuiObject& object, const QWidget& widget);
    void remove(GuiHandle handle, const QWidget* widget);

    /// Null for a dead or made-up handle.
    GuiObject* find(GuiHandle handle) const;
    template <typename Kind>
    Kind* find_as(GuiHandle handle) const {
        return dynamic_cast<Kind*>(find(handle));
    }
    /// The innermost object that is or contains the widget.
    GuiObject* around(const QWidget* widget) const;

    /// Destroys all that the back end created. Adopted widgets keep their handles.
    void destroy_created();

private:
    std::map<GuiHandle, GuiObject*> by_handle_;
    std::unordered_map<const QWidget*, GuiObject*> by_widget_;
    std::uint32_t last_handle_ = 0x10000;  ///< Well above the small numbers that callers keep in the same fields.
};

}  // namespace qv::desktop
