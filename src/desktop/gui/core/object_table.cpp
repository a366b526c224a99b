/*
 * Finds live objects by handle or by widget through two indexes that are filled and emptied
 * together. Teardown relies on an object calling `remove` as it goes: the destructor's loop ends
 * only because deleting the first object takes its entry out.
 */
#include "desktop/gui/core/object_table.h"

#include "desktop/gui/core/gui_object.h"

namespace qv::desktop {

ObjectTable::~ObjectTable() {
    destroy_created();
    while (!by_handle_.empty()) delete by_handle_.begin()->second;
}

GuiHandle ObjectTable::add(GuiObject& object, const QWidget& widget) {
    const GuiHandle handle{++last_handle_};
    by_handle_[handle] = &object;
    by_widget_[&widget] = &object;
    return handle;
}

void ObjectTable::remove(GuiHandle handle, const QWidget* widget) {
    by_handle_.erase(handle);
    by_widget_.erase(widget);
}

GuiObject* ObjectTable::find(GuiHandle handle) const {
    const auto found = by_handle_.find(handle);
    return found == by_handle_.end() ? nullptr : found->second;
}

GuiObject* ObjectTable::around(const QWidget* widget) const {
    for (; widget; widget = widget->parentWidget()) {
        if (const auto found = by_widget_.find(widget); found != by_widget_.end()) return found->second;
    }
    return nullptr;
}

void ObjectTable::destroy_created() {
    // Destroying one object takes those inside it along, so the place in the table is looked up afresh.
    for (auto next = by_handle_.begin(); next != by_handle_.end();) {
        const auto [handle, object] = *next;
        if (object->ownership() == Ownership::created) object->destroy();
        // If destroying 0x10001 also removes 0x10002, this goes on at 0x10003. A kept iterator
        // could point at an erased entry.
        next = by_handle_.upper_bound(handle);
    }
}

}  // namespace qv::desktop
