// What tells one bar of the template from another.
#pragma once

#include <cstdint>
#include <initializer_list>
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

/// An item of a bar's pull-down and its button. The item's line of help in the status line and the button's tip are
/// texts of the bar's message set; the picture is a number of the bitmap library.
struct BarTool {
    std::uint16_t status_text;
    std::uint32_t bitmap;
    std::uint16_t tip;
};
using ToolGroups = std::initializer_list<std::initializer_list<BarTool>>;

/// Appends an item and a button for each tool, with a separator between the groups. A button names its item by its
/// place among `items`, counted from 1; the items' event values count on from `event_value` by `step`.
inline void add_tools(std::vector<MenuItemRecord>& items, std::vector<ToolButtonRecord>& buttons, ToolGroups groups,
                      std::uint16_t event_value = 0, std::uint16_t step = 0) {
    for (const auto& group : groups) {
        if (!buttons.empty()) buttons.emplace_back();
        for (const BarTool& tool : group) {
            items.push_back({MenuRecordType::item, tool.status_text, event_value});
            buttons.push_back({static_cast<unsigned>(items.size()), tool.bitmap, tool.tip});
            event_value = static_cast<std::uint16_t>(event_value + step);
        }
    }
}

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
