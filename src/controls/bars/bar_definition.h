// What tells one bar of the template from another.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qv::controls {

/// A submenu takes the records that follow it, up to and including one that ends it.
enum class MenuRecordType : std::uint8_t {
    item = 0,
    submenu = 1,
    last_item = 2,
    last_submenu = 3,
    separator = 4,
    last_separator = 6,
};

struct MenuItemRecord {
    MenuRecordType type = MenuRecordType::item;
    std::uint16_t status_text = 0;
    std::uint16_t event_value = 0;
};

struct ToolButtonRecord {
    unsigned menu_index = 0;  ///< Counts from 1. 0 is a separator.
    std::uint32_t bitmap = 0;
    std::uint16_t tip = 0;
};

struct BarDefinition {
    std::string_view name;
    std::string_view message_set;
    std::vector<MenuItemRecord> items;  ///< The first is the pull-down itself.
    std::vector<ToolButtonRecord> buttons;
    bool divider = false;
    bool main_entry_registers = true;
    bool shared = false;  ///< A second user gets the first one's tool bar instead of none.
};

}  // namespace qv::controls
