// The menu that a bar adds to its window. Its items have no labels: they are there for the tools to pick.
#pragma once

#include <optional>

#include "controls/bars/bar_definition.h"
#include "controls/bars/bar_texts.h"
#include "interfaces/class_library.h"

namespace qv::controls {

class PullDown {
public:
    PullDown(MenuClasses& menus, BarTexts texts, std::vector<MenuItemRecord> records)
        : menus_(menus), texts_(texts), records_(std::move(records)) {}

    void build(ObjectRef window);
    /// Adds the next record to `parent` and, when it is a submenu, those that belong in it.
    void build_level(ObjectRef parent);

    /// In the order of the records.
    std::span<const ObjectRef> items() const { return items_; }
    /// `index` counts from 1.
    ObjectRef item(unsigned index) const { return index - 1 < items_.size() ? items_[index - 1] : ObjectRef::none; }
    std::optional<std::uint16_t> event_value_of(ObjectRef item) const;

private:
    bool complete() const { return items_.size() == records_.size(); }
    MenuRecordType next_type() const { return records_[items_.size()].type; }
    ObjectRef add_next(ObjectRef menu);

    MenuClasses& menus_;
    BarTexts texts_;
    std::vector<MenuItemRecord> records_;
    std::vector<ObjectRef> items_;
};

/// The window that a bar template serves: its pull-down, and its tool bar once that is made.
struct ServedWindow {
    ClassLibrary& classes;
    ObjectRef window;
    std::uint32_t control_id;
    PullDown pull_down;
    ObjectRef tool_bar = ObjectRef::none;
};

}  // namespace qv::controls
