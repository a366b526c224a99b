#include "controls/bars/painter_bars.h"

#include "interfaces/bar_records.h"

namespace qv::controls {
namespace {

constexpr std::string_view message_set = "qvpaint";

struct Tool {
    std::uint16_t status_text;
    std::uint32_t bitmap;
    std::uint16_t tip;
};
using Group = std::initializer_list<Tool>;

/// In these bars every item has one tool, in the same order, and separators stand between the groups.
BarDefinition bar_of(std::string_view name, std::uint16_t event_value, std::initializer_list<Group> groups) {
    BarDefinition bar{name, message_set, {{MenuRecordType::submenu}}};
    for (const Group& group : groups) {
        if (!bar.buttons.empty()) bar.buttons.emplace_back();
        for (const Tool& tool : group) {
            bar.items.push_back({MenuRecordType::item, tool.status_text, event_value});
            bar.buttons.push_back({static_cast<unsigned>(bar.items.size()), tool.bitmap, tool.tip});
            event_value += bar_event::step;
        }
    }
    return bar;
}

}  // namespace

// clang-format off
BarDefinition main_tool_bar() {
    BarDefinition bar = bar_of(bar_name::tool_bar, bar_event::tool_bar, {
        {{281, 1703, 258}, {282, 1705, 259}, {185, 1091, 285}},
        {{186, 1097, 286}, {284, 1547, 283}, {187, 1094, 287}, {188, 1100, 288}},
        {{189, 1130, 289}, {190, 1133, 290}, {191, 1139, 291}},
        {{192, 1118, 292}, {193, 1121, 293}, {194, 1124, 294}, {195, 1127, 295}},
        {{196, 1115, 296}, {197, 1168, 297}},
        {{198, 1136, 298}, {199, 1171, 299}, {200, 1174, 300}},
    });
    bar.divider = true;
    bar.main_entry_registers = false;
    return bar;
}

BarDefinition action_bar() {
    return bar_of(bar_name::action_bar, bar_event::action_bar, {
        {{170, 1103, 301}, {171, 1106, 302}, {173, 1109, 304}, {172, 1112, 303}, {175, 1005, 306}, {174, 1007, 305}},
        {{176, 1003, 307}, {177, 1002, 308}},
        {{178, 1010, 309}, {179, 1012, 310}},
        {{180, 1016, 311}, {181, 1018, 312}},
        {{182, 1000, 313}, {183, 1001, 314}, {184, 1030, 315}},
    });
}

BarDefinition object_palette() {
    BarDefinition bar = bar_of(bar_name::palette, bar_event::palette, {
        {{260, 1033, 202}, {261, 1063, 203}, {262, 1065, 204}, {263, 1035, 205}, {264, 1037, 206}},
        {{265, 1042, 207}, {266, 1045, 208}, {267, 1039, 209}, {268, 1040, 210}, {269, 1041, 211}},
        {{270, 1043, 212}, {271, 1044, 213}, {272, 1047, 214}, {273, 1048, 215}},
        {{274, 1046, 216}, {275, 1049, 217}, {276, 1050, 218}, {277, 1067, 256}, {278, 1069, 257}, {279, 1557, 221},
         {280, 1700, 249}},
    });
    bar.shared = true;
    return bar;
}
// clang-format on

}  // namespace qv::controls
