/*
 * Turns a flat list of menu records into a menu tree on a window. The number of items made so far
 * is also the index of the next record, which keeps the two lists in step. Submenus are filled by
 * recursion until a record of a "last" type closes the level.
 */
#include "controls/bars/pull_down.h"

#include <algorithm>

namespace qv::controls {
namespace {

bool is_submenu(MenuRecordType type) {
    return type == MenuRecordType::submenu || type == MenuRecordType::last_submenu;
}

bool is_separator(MenuRecordType type) {
    return type == MenuRecordType::separator || type == MenuRecordType::last_separator;
}

bool ends_menu(MenuRecordType type) {
    return type == MenuRecordType::last_item || type == MenuRecordType::last_submenu ||
           type == MenuRecordType::last_separator;
}

}  // namespace

void PullDown::build(ObjectRef window) {
    while (!complete()) build_level(window);
}

void PullDown::build_level(ObjectRef parent) {
    if (complete()) return;
    const bool opens = is_submenu(next_type());
    const ObjectRef first = add_next(parent);
    const ObjectRef menu = opens ? first : parent;

    while (!complete()) {
        // Read before the record is added, because adding it moves next_type on to the following
        // one.
        const MenuRecordType type = next_type();
        is_submenu(type) ? build_level(menu) : void(add_next(menu));
        // A last_submenu closes this level too, but after its own contents are built.
        if (ends_menu(type)) return;
    }
}

std::optional<std::uint16_t> PullDown::event_value_of(ObjectRef item) const {
    const auto found = std::ranges::find(items_, item);
    // Without the test for none, an item that could not be made would match it.
    if (item == ObjectRef::none || found == items_.end()) return std::nullopt;
    return records_[found - items_.begin()].event_value;
}

ObjectRef PullDown::add_next(ObjectRef menu) {
    const MenuItemRecord& record = records_[items_.size()];
    if (is_submenu(record.type)) {
        items_.push_back(menus_.add_submenu(menu, ""));
    } else {
        items_.push_back(is_separator(record.type) ? menus_.add_separator(menu) : menus_.add_item(menu, ""));
    }
    menus_.set_status_text(items_.back(), texts_[record.status_text]);
    return items_.back();
}

}  // namespace qv::controls
